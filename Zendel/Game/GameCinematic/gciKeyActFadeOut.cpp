/*
 * Asks the host for a fade with no fade-in and no stay, and Duration as the fade-out time. Colour,
 * serialising and the clearing on stop or jump come from gciKeyActFade; only the timings and the
 * section name are set here.
 */
#include "Game/GameCinematic/gciKeyActFadeOut.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActFadeOut::s_classDefinition;

const char* gciKeyActFadeOut::getRegisteredName() { return "KeyActFadeOut"; }

gcoGameObject* gciKeyActFadeOut::create()
{
    return CommonCore::create<gciKeyActFadeOut>("GameCinematic\\gciKeyActFadeOut", 1);
}

// The parent named here is gciKeyActionDuration, not the direct C++ base, because gciKeyActFade
// has no class definition of its own to point to.
[[maybe_unused]] static const bool s_keyActFadeOutRegistered = gciKeyActFadeOut::s_classDefinition.initWithFactory(
    &gciKeyActionDuration::s_classDefinition, sizeof(gciKeyActFadeOut), &gciKeyActFadeOut::getRegisteredName,
    &gciKeyActFadeOut::create);

bool gciKeyActFadeOut::serialize(Zendel::zdiArchive& archive) { return serializeFade(archive, "KeyActFadeOut"); }

bool gciKeyActFadeOut::trigger(gciGAcCutscenePlayer* player, gciBoundObject)
{
    // When the player is null or in another camera mode the fade is left out, yet the key still
    // answers true.
    if (showsCutsceneCameras(player))
        fade(0.0f, 0.0f, Duration, FromCurrent);
    return true;
}

// --- the property table: the key's fields for the editor.
namespace
{
gcoPropertyDescriptor s_keyActFadeOutKeyDescriptors[] = {
    gciDescribeFadeColor<gciKeyActFadeOut>("CUTSCENE\\ColorFadeOut"),
    gciDescribeFadeFromCurrent<gciKeyActFadeOut>("CUTSCENE\\FromCurrentFadeOut"),
};
gcoDescriptorPointers<2> s_keyActFadeOutKeyDescriptorList(s_keyActFadeOutKeyDescriptors);
gcoPropertyTable s_keyActFadeOutKeyPropertyTable("KeyActFadeOut", &gciKeyActFadeOut::s_classDefinition,
                                                 s_keyActFadeOutKeyDescriptorList.items, 2);
} // namespace
} // namespace ZendelGame
