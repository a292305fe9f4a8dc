/*
 * Passes one boolean from a cutscene key to the game state of the world its bound actor lives in.
 * Playing over the key and skipping past it both go through trigger, which finds the actor, then
 * its world, then the game state. The rest carries that boolean around: copied with the key,
 * serialized with it, and exposed to the editor through a getter and setter pair. The class
 * definition and the property table are set up during static initialisation.
 */
#include "Play/PlayCinematic/pciKeyActCameraGoBehindPlayer.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"

namespace ZendelGame
{
gcoGameObjectDefinition pciKeyActCameraGoBehindPlayer::s_classDefinition;

const char* pciKeyActCameraGoBehindPlayer::getRegisteredName() { return "KeyActCameraGoBehindPlayer"; }

gcoGameObject* pciKeyActCameraGoBehindPlayer::create()
{
    // A following dialogue line's cutscene makes this key during play: a
    // kept block serves when there is one.
    return gciPlayerSpares::makeServed<pciKeyActCameraGoBehindPlayer>("PlayCinematic\\pciKeyActCameraGoBehindPlayer",
                                                                      1);
}

[[maybe_unused]] static const bool s_keyActCameraGoBehindPlayerRegistered =
    pciKeyActCameraGoBehindPlayer::s_classDefinition.initWithFactory(
        &gciKeyAction::s_classDefinition, sizeof(pciKeyActCameraGoBehindPlayer),
        &pciKeyActCameraGoBehindPlayer::getRegisteredName, &pciKeyActCameraGoBehindPlayer::create);

// Fails only when the base copy fails. A target of another class still gives true, with just the
// base part copied.
bool pciKeyActCameraGoBehindPlayer::copyInto(gcoGameObject* target) const
{
    if (!gciKeyAction::copyInto(target))
        return false;
    if (pciKeyActCameraGoBehindPlayer* copy = gcoInstanceAs<pciKeyActCameraGoBehindPlayer>(target))
        copy->GoBehindPlayerSmooth = GoBehindPlayerSmooth;
    return true;
}

bool pciKeyActCameraGoBehindPlayer::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyActCameraGoBehindPlayer");
    // Writing always stores the flag. Reading does so only from stored version 1 on; with an older
    // section the field is not touched, so a newly made key keeps its default of true.
    if (!archive.isReading() || version.getStoredVersion() >= 1)
        archive.serializeBool("GoBehindPlayerSmooth", GoBehindPlayerSmooth);
    return gciKeyAction::serialize(archive);
}

void pciKeyActCameraGoBehindPlayer::getDisplayColor(float color[4]) const
{
    color[0] = 1.0f;
    color[1] = 0.5f;
    color[2] = 0.0f;
    color[3] = 0.9f;
}

bool pciKeyActCameraGoBehindPlayer::trigger(gciGAcCutscenePlayer*, gciBoundObject bound)
{
    // The key sits on the cut master: the master's world is the one whose
    // camera returns.
    const gcoGameActor* master = gcoInstanceAs<gcoGameActor>(reinterpret_cast<gcoGameObject*>(bound));
    // A bound object that is not an actor, or a world without a game state, changes nothing. The
    // flag is passed on whether true or false, so a key set to false overwrites an earlier true.
    if (pgmGAcGameState* state = master ? pgmGAcGameState::findInWorld(master->getWorld()) : nullptr)
        state->setCameraFreed(GoBehindPlayerSmooth);
    return false;
}

bool pciKeyActCameraGoBehindPlayer::onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool)
{
    // The last parameter is ignored, so a key that was already reached sets its value again.
    trigger(player, bound);
    return false;
}

// --- the property table: the key's field for the editor.
namespace
{
// On a wrong object or a null output it returns false and leaves the output unwritten.
bool getSmooth(bool* out, gcoGameObject** object, int32_t)
{
    const pciKeyActCameraGoBehindPlayer* key = gcoInstanceAs<pciKeyActCameraGoBehindPlayer>(object);
    if (!key || !out)
        return false;
    *out = key->GoBehindPlayerSmooth;
    return true;
}
bool setSmooth(gcoGameObject** object, const bool* value, int32_t)
{
    pciKeyActCameraGoBehindPlayer* key = gcoInstanceAs<pciKeyActCameraGoBehindPlayer>(object);
    if (!key || !value)
        return false;
    key->GoBehindPlayerSmooth = *value;
    return true;
}
// A function builds the descriptor because its accessors are attached by a separate init call
// after construction, which a plain array initialiser could not do.
gcoPropertyDescriptor describeSmooth()
{
    gcoPropertyDescriptor descriptor("GoBehindPlayer\\Smooth", nullptr, gcoPropertyType::BOOL, false);
    descriptor.value.init(&getSmooth, &setSmooth, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_keyActCameraGoBehindPlayerKeyDescriptors[] = {describeSmooth()};
gcoPropertyDescriptor* const s_keyActCameraGoBehindPlayerKeyDescriptorList[] = {
    &s_keyActCameraGoBehindPlayerKeyDescriptors[0]};
// The final 1 is the length of the list above, written by hand: another descriptor needs an entry
// in both arrays and a higher count. Definitions in one source file are initialised from top to
// bottom, so the descriptor is complete before this table is constructed.
gcoPropertyTable s_keyActCameraGoBehindPlayerKeyPropertyTable("KeyActCameraGoBehindPlayer",
                                                              &pciKeyActCameraGoBehindPlayer::s_classDefinition,
                                                              s_keyActCameraGoBehindPlayerKeyDescriptorList, 1);
} // namespace
} // namespace ZendelGame
