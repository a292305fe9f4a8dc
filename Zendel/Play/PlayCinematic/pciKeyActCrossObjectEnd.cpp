/*
 * Ends a crossing once the cutscene reaches the key. A trigger looks up the crossing, puts the
 * character and then the companions on the way's end markers, switches the view mode, recentres
 * the game camera and last of all asks for a cut. An early return leaves the later steps undone
 * but doesn't take back the earlier ones. The remaining code registers the class, copies and
 * serializes its flags, and describes them to the editor.
 */
#include "Play/PlayCinematic/pciKeyActCrossObjectEnd.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciCamPostProcessor.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayCinematic/pciChaPositionPostProcessor.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"

namespace ZendelGame
{
gcoGameObjectDefinition pciKeyActCrossObjectEnd::s_classDefinition;

const char* pciKeyActCrossObjectEnd::getRegisteredName() { return "KeyActCrossObjectEnd"; }

gcoGameObject* pciKeyActCrossObjectEnd::create()
{
    return CommonCore::create<pciKeyActCrossObjectEnd>("PlayCinematic\\pciKeyActCrossObjectEnd", __LINE__);
}

// Registration happens as a side effect of initialising this bool, before anything asks for the
// class by name. The value itself isn't read, hence maybe_unused. The parent definition handed
// over is that of gciKeyAction, although the C++ base is pciKeyActCrossObject.
[[maybe_unused]] static const bool s_keyActCrossObjectEndRegistered =
    pciKeyActCrossObjectEnd::s_classDefinition.initWithFactory(
        &gciKeyAction::s_classDefinition, sizeof(pciKeyActCrossObjectEnd), &pciKeyActCrossObjectEnd::getRegisteredName,
        &pciKeyActCrossObjectEnd::create);

namespace
{
// The character state value that lets gravity act again.
constexpr int32_t kStateAllow = 0;
} // namespace

bool pciKeyActCrossObjectEnd::copyInto(gcoGameObject* target) const
{
    // The inherited part goes first, and its failure ends the copy. A target that isn't a
    // pciKeyActCrossObjectEnd still answers true, but doesn't receive the two flags declared by
    // this class.
    if (!copyCrossingInto(target))
        return false;
    if (pciKeyActCrossObjectEnd* copy = gcoInstanceAs<pciKeyActCrossObjectEnd>(target))
    {
        copy->TeleportCompanions = TeleportCompanions;
        copy->CameraGameplayControl = CameraGameplayControl;
    }
    return true;
}

bool pciKeyActCrossObjectEnd::serialize(Zendel::zdiArchive& archive)
{
    {
        // The inner block ends the life of the version object before the action key's part is
        // serialized below.
        gcoArchiveVersion version(archive, 2, "KeyActCrossObjectEnd");
        // Writing passes this test at once. Reading passes only from stored version 2 on: a
        // version 1 section skips all four flags, which keep the values the key already has.
        if (!archive.isReading() || version.getStoredVersion() >= 2)
        {
            // Reading and writing share these calls, so their order is the stored order.
            // TeleportPlayer and CameraSmooth are inherited fields, yet they belong to this
            // section.
            archive.serializeBool("TeleportPlayer", TeleportPlayer);
            archive.serializeBool("TeleportCompanions", TeleportCompanions);
            archive.serializeBool("CameraGameplayControl", CameraGameplayControl);
            archive.serializeBool("CameraSmooth", CameraSmooth);
        }
    }
    return gciKeyAction::serialize(archive);
}

bool pciKeyActCrossObjectEnd::trigger(gciGAcCutscenePlayer* player, gciBoundObject)
{
    // In edition mode the key counts as done and moves nobody.
    if (player && player->isInEditionMode())
        return true;
    Crossing crossing;
    // The steps below use the player, the character and the way without testing them, so they rely
    // on findCrossing answering true only when all of these are set.
    if (!findCrossing(player, crossing))
        return false;
    // May be null. The character is then still placed, but it isn't listed as snapped and its
    // gravity state stays as it was.
    pciChaPositionPostProcessor* positions = findPositionProcessor(player);
    if (TeleportPlayer)
    {
        // The character's marker is required: without a placement the key gives up before the
        // companions and the camera are touched.
        if (!placeOnMarker(crossing.character, *crossing.way, pliLibEInteractionMarkerType_CROSS_END, true))
            return false;
        // The crossing held the character off the ground; it may fall again
        // once the position post-processor settles it.
        if (positions)
        {
            positions->addSnappedObject(crossing.character->getHandle());
            if (pgmCharacterState* state = pgmGetCharacterState(crossing.character))
                state->setStateValue(pliECharacterStateType_ALLOW_GRAVITY, kStateAllow);
        }
    }
    // Read outside the test because the cut further down needs the count even when companions
    // aren't teleported.
    const uint32_t companions = crossing.state->getCompanionCount();
    if (TeleportCompanions)
        for (uint32_t i = 0; i < companions; ++i)
        {
            // The marker type is the first companion's value plus the index, so companion 2 uses
            // CROSS_END_COMPANION0 + 2. The companion markers must therefore keep consecutive
            // values in companion order. The placement is tested before positions, so a companion
            // is moved even without a post-processor, and only one that was placed is listed as
            // snapped.
            pgmGAcCharacter* companion = crossing.state->getCompanion(i);
            // A companion without a marker of its own stays where it is.
            if (companion &&
                placeOnMarker(companion, *crossing.way,
                              pliLibEInteractionMarkerType_CROSS_END_COMPANION0 + static_cast<int32_t>(i), false) &&
                positions)
                positions->addSnappedObject(companion->getHandle());
        }
    // Comes before the camera lookup, so the view mode changes even if trigger answers false just
    // below.
    if (CameraGameplayControl)
        setCinematicViewMode(3);
    // Both a game camera and an active camera object of the player are needed. If either is
    // missing, no recentring and no cut take place, while the characters stay where they were put.
    pgmGAcCamera* camera = pgmFindGameCamera(player->getWorld());
    if (!camera || !player->getActiveCameraObject())
        return false;
    // Snapped behind the character: recentring this frame rules out the
    // glide back from the cutscene's view.
    camera->recentre(false);
    // Without a cut processor the key still succeeds, only without a cut.
    if (gciCamPostProcessor* cuts = findCutProcessor(player))
    {
        // Everybody who took part is included before the cut is requested, companions too when
        // TeleportCompanions is off. Empty companion slots are passed over.
        cuts->includeActor(crossing.character);
        for (uint32_t i = 0; i < companions; ++i)
            if (pgmGAcCharacter* companion = crossing.state->getCompanion(i))
                cuts->includeActor(companion);
        cuts->requestCut(getTrack(), false);
    }
    return true;
}

// --- the property table: the key's flags for the editor.
namespace
{
using KeyActCrossObjectEndKey = pciKeyActCrossObjectEnd;
// TeleportPlayer and CameraSmooth name pciKeyActCrossObject as the second template argument
// because a pointer to an inherited member has the type of the class that declares it, and a
// template argument isn't converted to the derived class. The two flags declared here name the key
// class itself.
gcoPropertyDescriptor s_keyActCrossObjectEndDescriptors[] = {
    gcoDescribeProperty(
        "CROSSOBJECTEND\\TeleportPlayer", gcoPropertyType::BOOL,
        &gciGetKeyField<KeyActCrossObjectEndKey, pciKeyActCrossObject, bool, &KeyActCrossObjectEndKey::TeleportPlayer>,
        &gciSetKeyField<KeyActCrossObjectEndKey, pciKeyActCrossObject, bool, &KeyActCrossObjectEndKey::TeleportPlayer>),
    gcoDescribeProperty("CROSSOBJECTEND\\TeleportCompanions", gcoPropertyType::BOOL,
                        &gciGetKeyField<KeyActCrossObjectEndKey, KeyActCrossObjectEndKey, bool,
                                        &KeyActCrossObjectEndKey::TeleportCompanions>,
                        &gciSetKeyField<KeyActCrossObjectEndKey, KeyActCrossObjectEndKey, bool,
                                        &KeyActCrossObjectEndKey::TeleportCompanions>),
    gcoDescribeProperty("CROSSOBJECTEND\\CameraGameplayControl", gcoPropertyType::BOOL,
                        &gciGetKeyField<KeyActCrossObjectEndKey, KeyActCrossObjectEndKey, bool,
                                        &KeyActCrossObjectEndKey::CameraGameplayControl>,
                        &gciSetKeyField<KeyActCrossObjectEndKey, KeyActCrossObjectEndKey, bool,
                                        &KeyActCrossObjectEndKey::CameraGameplayControl>),
    gcoDescribeProperty(
        "CROSSOBJECTEND\\CameraSmooth", gcoPropertyType::BOOL,
        &gciGetKeyField<KeyActCrossObjectEndKey, pciKeyActCrossObject, bool, &KeyActCrossObjectEndKey::CameraSmooth>,
        &gciSetKeyField<KeyActCrossObjectEndKey, pciKeyActCrossObject, bool, &KeyActCrossObjectEndKey::CameraSmooth>),
};
constexpr uint32_t kKeyActCrossObjectEndPropertyCount =
    sizeof(s_keyActCrossObjectEndDescriptors) / sizeof(s_keyActCrossObjectEndDescriptors[0]);
// The array, this pointer list and the table have to stay in this order: objects of one source
// file are initialised from top to bottom, and each of these is built from the one before.
gcoDescriptorPointers<kKeyActCrossObjectEndPropertyCount>
    s_keyActCrossObjectEndDescriptorList(s_keyActCrossObjectEndDescriptors);
gcoPropertyTable s_keyActCrossObjectEndPropertyTable("KeyActCrossObjectEnd",
                                                     &KeyActCrossObjectEndKey::s_classDefinition,
                                                     s_keyActCrossObjectEndDescriptorList.items,
                                                     kKeyActCrossObjectEndPropertyCount);
} // namespace
} // namespace ZendelGame
