/*
 * Begins a crossing once the cutscene reaches the key. A trigger looks up the crossing, puts the
 * character on the way's start marker, switches the view mode and then asks for a camera cut, each
 * of the last three steps depending on a flag or on what can be found. Only a missing crossing or
 * a failed placement makes it answer false. The same flags that steer the trigger are copied,
 * serialized and offered to the editor by the code around it.
 */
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

// The initialiser runs at program start and ties the name, the object size and the factory to the
// class definition. Adding fields needs no change here, as the size comes from sizeof.
[[maybe_unused]] static const bool s_keyActCrossObjectStartRegistered =
    pciKeyActCrossObjectStart::s_classDefinition.initWithFactory(
        &gciKeyAction::s_classDefinition, sizeof(pciKeyActCrossObjectStart),
        &pciKeyActCrossObjectStart::getRegisteredName, &pciKeyActCrossObjectStart::create);

bool pciKeyActCrossObjectStart::copyInto(gcoGameObject* target) const
{
    // copyCrossingInto deals with the inherited part, so only the flag declared by this class is
    // left to copy. If the target is of another class, that flag is skipped and the answer is
    // still true.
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
        // A section read with stored version 1 leaves all three flags at their present values,
        // which in a fresh key means CameraCutsceneControl stays true. Writing always stores them.
        if (!archive.isReading() || version.getStoredVersion() >= 2)
        {
            archive.serializeBool("TeleportPlayer", TeleportPlayer);
            archive.serializeBool("CameraCutsceneControl", CameraCutsceneControl);
            archive.serializeBool("CameraSmooth", CameraSmooth);
        }
    }
    // Goes straight to the action key's part, because the inherited TeleportPlayer and
    // CameraSmooth were already handled in the section above.
    return gciKeyAction::serialize(archive);
}

bool pciKeyActCrossObjectStart::trigger(gciGAcCutscenePlayer* player, gciBoundObject)
{
    // Editing must not move characters or take the camera, so the key reports success and does
    // nothing. A null player isn't caught here but is passed on to findCrossing.
    if (player && player->isInEditionMode())
        return true;
    Crossing crossing;
    // Fills in the character and the way that the steps below use without further tests.
    if (!findCrossing(player, crossing))
        return false;
    if (TeleportPlayer)
    {
        // A failed placement ends the trigger before the view mode or the camera is changed, so
        // the cutscene doesn't take over the view for a character that isn't on its marker.
        if (!placeOnMarker(crossing.character, *crossing.way, pliLibEInteractionMarkerType_CROSS_START, true))
            return false;
        // Listed only after the placement has succeeded. A missing post-processor is no failure.
        if (pciChaPositionPostProcessor* positions = findPositionProcessor(player))
            positions->addSnappedObject(crossing.character->getHandle());
    }
    // The counterpart in pciKeyActCrossObjectEnd sets mode 3, so the two values have to be kept in
    // step with each other.
    if (CameraCutsceneControl)
        setCinematicViewMode(1);
    if (gciCamPostProcessor* cuts = findCutProcessor(player))
    {
        // The actor is included before the cut is requested. Companions aren't included here,
        // unlike at the end of the crossing.
        cuts->includeActor(crossing.character);
        cuts->requestCut(getTrack(), false);
    }
    return true;
}

// --- the property table: the key's flags for the editor.
namespace
{
using KeyActCrossObjectStartKey = pciKeyActCrossObjectStart;
// The second template argument is the class that declares the field: pciKeyActCrossObject for the
// two inherited flags, the key itself for CameraCutsceneControl. A flag moved between the two
// classes needs its entry changed as well.
gcoPropertyDescriptor s_keyActCrossObjectStartDescriptors[] = {
    gcoDescribeProperty("CROSSOBJECTSTART\\TeleportPlayer", gcoPropertyType::BOOL,
                        &gciGetKeyField<KeyActCrossObjectStartKey, pciKeyActCrossObject, bool,
                                        &KeyActCrossObjectStartKey::TeleportPlayer>,
                        &gciSetKeyField<KeyActCrossObjectStartKey, pciKeyActCrossObject, bool,
                                        &KeyActCrossObjectStartKey::TeleportPlayer>),
    gcoDescribeProperty("CROSSOBJECTSTART\\CameraCutsceneControl", gcoPropertyType::BOOL,
                        &gciGetKeyField<KeyActCrossObjectStartKey, KeyActCrossObjectStartKey, bool,
                                        &KeyActCrossObjectStartKey::CameraCutsceneControl>,
                        &gciSetKeyField<KeyActCrossObjectStartKey, KeyActCrossObjectStartKey, bool,
                                        &KeyActCrossObjectStartKey::CameraCutsceneControl>),
    gcoDescribeProperty("CROSSOBJECTSTART\\CameraSmooth", gcoPropertyType::BOOL,
                        &gciGetKeyField<KeyActCrossObjectStartKey, pciKeyActCrossObject, bool,
                                        &KeyActCrossObjectStartKey::CameraSmooth>,
                        &gciSetKeyField<KeyActCrossObjectStartKey, pciKeyActCrossObject, bool,
                                        &KeyActCrossObjectStartKey::CameraSmooth>),
};
// Taken from the array, three entries at present, so a new descriptor is counted without any other
// edit.
constexpr uint32_t kKeyActCrossObjectStartPropertyCount =
    sizeof(s_keyActCrossObjectStartDescriptors) / sizeof(s_keyActCrossObjectStartDescriptors[0]);
// Built from the array above and read by the table below, so the three definitions can't change
// places.
gcoDescriptorPointers<kKeyActCrossObjectStartPropertyCount>
    s_keyActCrossObjectStartDescriptorList(s_keyActCrossObjectStartDescriptors);
gcoPropertyTable s_keyActCrossObjectStartPropertyTable("KeyActCrossObjectStart",
                                                       &KeyActCrossObjectStartKey::s_classDefinition,
                                                       s_keyActCrossObjectStartDescriptorList.items,
                                                       kKeyActCrossObjectStartPropertyCount);
} // namespace
} // namespace ZendelGame
