#include "Play/PlayCinematic/pciKeyActCrossObjectStart.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciCamPostProcessor.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayCinematic/pciChaPositionPostProcessor.h"

namespace ZendelGame
{
gcoGameObjectDefinition pciKeyActCrossObjectStart::s_classDefinition;

const char* pciKeyActCrossObjectStart::getRegisteredName() { return "KeyActCrossObjectStart"; }

gcoGameObject* pciKeyActCrossObjectStart::create()
{
    return CommonCore::create<pciKeyActCrossObjectStart>("PlayCinematic\\pciKeyActCrossObjectStart", __LINE__);
}

[[maybe_unused]] static const bool s_registered = pciKeyActCrossObjectStart::s_classDefinition.initWithFactory(
    &gciKeyAction::s_classDefinition, sizeof(pciKeyActCrossObjectStart), &pciKeyActCrossObjectStart::getRegisteredName,
    &pciKeyActCrossObjectStart::create);

bool pciKeyActCrossObjectStart::copyInto(gcoGameObject* target) const
{
    if (!copyCrossingInto(target))
        return false;
    if (pciKeyActCrossObjectStart* copy = gcoInstanceAs<pciKeyActCrossObjectStart>(target))
        copy->CameraCutsceneControl = CameraCutsceneControl;
    return true;
}

bool pciKeyActCrossObjectStart::serialize(Zendel::zdiArchive& archive)
{
    {
        gcoArchiveVersion version(archive, 2, "KeyActCrossObjectStart");
        if (!archive.isReading() || version.getStoredVersion() >= 2)
        {
            archive.serializeBool("TeleportPlayer", TeleportPlayer);
            archive.serializeBool("CameraCutsceneControl", CameraCutsceneControl);
            archive.serializeBool("CameraSmooth", CameraSmooth);
        }
    }
    return gciKeyAction::serialize(archive);
}

bool pciKeyActCrossObjectStart::trigger(gciGAcCutscenePlayer* player, gciBoundObject)
{
    if (player && player->isInEditionMode())
        return true;
    Crossing crossing;
    if (!findCrossing(player, crossing))
        return false;
    if (TeleportPlayer)
    {
        if (!placeOnMarker(crossing.character, *crossing.way, pliLibEInteractionMarkerType_CROSS_START, true))
            return false;
        if (pciChaPositionPostProcessor* positions = findPositionProcessor(player))
            positions->addSnappedObject(crossing.character->getHandle());
    }
    if (CameraCutsceneControl)
        setCinematicViewMode(1);
    if (gciCamPostProcessor* cuts = findCutProcessor(player))
    {
        cuts->includeActor(crossing.character);
        cuts->requestCut(getTrack(), false);
    }
    return true;
}

// --- the property table: the key's flags for the editor.
namespace
{
using Key = pciKeyActCrossObjectStart;
gcoPropertyDescriptor s_descriptors[] = {
    gcoDescribeProperty("CROSSOBJECTSTART\\TeleportPlayer", gcoPropertyType::BOOL,
                        &gciGetKeyField<Key, pciKeyActCrossObject, bool, &Key::TeleportPlayer>,
                        &gciSetKeyField<Key, pciKeyActCrossObject, bool, &Key::TeleportPlayer>),
    gcoDescribeProperty("CROSSOBJECTSTART\\CameraCutsceneControl", gcoPropertyType::BOOL,
                        &gciGetKeyField<Key, Key, bool, &Key::CameraCutsceneControl>,
                        &gciSetKeyField<Key, Key, bool, &Key::CameraCutsceneControl>),
    gcoDescribeProperty("CROSSOBJECTSTART\\CameraSmooth", gcoPropertyType::BOOL,
                        &gciGetKeyField<Key, pciKeyActCrossObject, bool, &Key::CameraSmooth>,
                        &gciSetKeyField<Key, pciKeyActCrossObject, bool, &Key::CameraSmooth>),
};
constexpr uint32_t kPropertyCount = sizeof(s_descriptors) / sizeof(s_descriptors[0]);
gcoDescriptorPointers<kPropertyCount> s_descriptorList(s_descriptors);
gcoPropertyTable s_propertyTable("KeyActCrossObjectStart", &Key::s_classDefinition, s_descriptorList.items,
                                 kPropertyCount);
} // namespace
} // namespace ZendelGame
