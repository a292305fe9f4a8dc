/*
 * Raises the fade colour over Duration and then holds it, by way of gciKeyActFade::fade. A key
 * placed at time 0 also works with the player's gciInitCinematicPostProcessor: trigger switches
 * the activation off in this key's name, and onPlayerEvent switches it on again later. The two
 * steps are tied together by the activator the post processor records, so another key's hold is
 * left untouched.
 */
#include "Game/GameCinematic/gciKeyActFadeIn.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciInitCinematicPostProcessor.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActFadeIn::s_classDefinition;

const char* gciKeyActFadeIn::getRegisteredName() { return "KeyActFadeIn"; }

gcoGameObject* gciKeyActFadeIn::create()
{
    return CommonCore::create<gciKeyActFadeIn>("GameCinematic\\gciKeyActFadeIn", 1);
}

[[maybe_unused]] static const bool s_keyActFadeInRegistered = gciKeyActFadeIn::s_classDefinition.initWithFactory(
    &gciKeyActionDuration::s_classDefinition, sizeof(gciKeyActFadeIn), &gciKeyActFadeIn::getRegisteredName,
    &gciKeyActFadeIn::create);

bool gciKeyActFadeIn::serialize(Zendel::zdiArchive& archive) { return serializeFade(archive, "KeyActFadeIn"); }

namespace
{
// Dereferences player, so callers must rule out null first. The result is null when the player has
// no such post processor.
gciInitCinematicPostProcessor* initCinematicOf(gciGAcCutscenePlayer* player)
{
    return static_cast<gciInitCinematicPostProcessor*>(
        player->getPostProcessors().findByClass(&gciInitCinematicPostProcessor::s_classDefinition));
}
} // namespace

bool gciKeyActFadeIn::trigger(gciGAcCutscenePlayer* player, gciBoundObject)
{
    // Also filters out a null player, which initCinematicOf below could not take.
    if (!showsCutsceneCameras(player))
        return true;
    // The stay time is the largest finite float, so the colour does not run out by itself; onStop
    // and onSkip clear it.
    fade(Duration, 3.4028235e38f, 0.0f, FromCurrent);
    // An exact comparison: a key at 0.01 fades the same way but leaves the activation alone.
    if (Time == 0.0f)
        if (gciInitCinematicPostProcessor* init = initCinematicOf(player))
            init->setActivation(player, this, false);
    return true;
}

void gciKeyActFadeIn::onPlayerEvent(gciGAcCutscenePlayer* player, gciBoundObject bound, const float& from,
                                    const float& to)
{
    gciKeyActFade::onPlayerEvent(player, bound, from, to);
    // Released once, only while the activation still waits on this fade.
    gciInitCinematicPostProcessor* init = player && Time == 0.0f ? initCinematicOf(player) : nullptr;
    if (init && init->getActivator() == this && !init->isApplied())
        init->setActivation(player, this, true);
}

// --- the property table: the key's fields for the editor.
namespace
{
gcoPropertyDescriptor s_keyActFadeInKeyDescriptors[] = {
    gciDescribeFadeColor<gciKeyActFadeIn>("CUTSCENE\\ColorFadeIn"),
    gciDescribeFadeFromCurrent<gciKeyActFadeIn>("CUTSCENE\\FromCurrentFadeIn"),
};
gcoDescriptorPointers<2> s_keyActFadeInKeyDescriptorList(s_keyActFadeInKeyDescriptors);
gcoPropertyTable s_keyActFadeInKeyPropertyTable("KeyActFadeIn", &gciKeyActFadeIn::s_classDefinition,
                                                s_keyActFadeInKeyDescriptorList.items, 2);
} // namespace
} // namespace ZendelGame
