/*
 * Starts a video with its sound through the host's video service and applies the "video" mixer
 * snapshot alongside it. VideoName and SoundName are both needed for trigger to play anything; an
 * editor-preview player is answered with true and no playback. A jump stops the video through
 * onSkip. The editor reaches both names through one pair of accessor templates, instantiated once
 * per field.
 */
#include "Game/GameCinematic/gciKeyActPlayVideo.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiVideoService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActPlayVideo::s_classDefinition;

const char* gciKeyActPlayVideo::getRegisteredName() { return "KeyActPlayVideo"; }

gcoGameObject* gciKeyActPlayVideo::create()
{
    return CommonCore::create<gciKeyActPlayVideo>("GameCinematic\\gciKeyActPlayVideo", 1);
}

[[maybe_unused]] static const bool s_keyActPlayVideoRegistered = gciKeyActPlayVideo::s_classDefinition.initWithFactory(
    &gciKeyAction::s_classDefinition, sizeof(gciKeyActPlayVideo), &gciKeyActPlayVideo::getRegisteredName,
    &gciKeyActPlayVideo::create);

namespace
{
bool keyActPlayVideoIsBlank(const CommonCore::zdString& text) { return !text.c_str() || !*text.c_str(); }
const char* keyActPlayVideoOrEmpty(const CommonCore::zdString& text) { return text.c_str() ? text.c_str() : ""; }
} // namespace

bool gciKeyActPlayVideo::copyInto(gcoGameObject* target) const
{
    if (!gciKeyAction::copyInto(target))
        return false;
    if (gciKeyActPlayVideo* copy = gcoInstanceAs<gciKeyActPlayVideo>(target))
    {
        copy->VideoName = VideoName;
        copy->SoundName = SoundName;
    }
    return true;
}

bool gciKeyActPlayVideo::serialize(Zendel::zdiArchive& archive)
{
    // Not read afterwards, but it must stay: constructing it handles the section's name and
    // version ahead of the two strings.
    [[maybe_unused]] gcoArchiveVersion version(archive, 1, "KeyActPlayVideo");
    archive.serializeString("VideoName", VideoName);
    archive.serializeString("SoundName", SoundName);
    return gciKeyAction::serialize(archive);
}

float gciKeyActPlayVideo::getLength(gciGAcCutscenePlayer* player) const
{
    // A fixed span of 2 for a playing cutscene, whatever the video's real length; 0 without a
    // player or in preview.
    return player && !player->isEditorPreview() ? 2.0f : 0.0f;
}

// The same blue as gciKeyActPlaySound, so the two kinds of key look alike in the editor.
void gciKeyActPlayVideo::getDisplayColor(float color[4]) const
{
    color[0] = 0.0f;
    color[1] = 0.25f;
    color[2] = 1.0f;
    color[3] = 0.9f;
}

bool gciKeyActPlayVideo::trigger(gciGAcCutscenePlayer* player, gciBoundObject bound)
{
    if (!player)
        return false;
    if (player->isEditorPreview())
        return true;
    // A video without a sound name does not play: one blank name is enough to answer false before
    // the host is called.
    if (!bound || keyActPlayVideoIsBlank(VideoName) || keyActPlayVideoIsBlank(SoundName))
        return false;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    Zendel::zdiVideoService* video = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getVideoService);
    // The video and the mixer snapshot are independent: either one may be unavailable and the
    // other still happens, and the key answers true even if neither does.
    if (video)
        video->playVideo(VideoName.c_str(), SoundName.c_str());
    if (host && host->isValid())
        host->applyMixerSnapshot("video", 0.5f);
    return true;
}

// Neither the binding nor the already-reached flag matters: any jump handled by this key stops the
// video, if there is a video service.
bool gciKeyActPlayVideo::onSkip(gciGAcCutscenePlayer*, gciBoundObject, bool)
{
    if (Zendel::zdiVideoService* video = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getVideoService))
        video->stopVideo();
    return true;
}

// --- the property table: the key's names for the editor.
namespace
{
// An accessor receives only the object and an index, so the field is fixed at compile time as a
// template argument, giving each name its own function.
template <CommonCore::zdString gciKeyActPlayVideo::*Field>
bool getName(const char** out, gcoGameObject** object, int32_t)
{
    const gciKeyActPlayVideo* key = gcoInstanceAs<gciKeyActPlayVideo>(object);
    if (!key || !out)
        return false;
    *out = keyActPlayVideoOrEmpty(key->*Field);
    return true;
}
template <CommonCore::zdString gciKeyActPlayVideo::*Field>
bool setName(gcoGameObject** object, const char* value, int32_t)
{
    gciKeyActPlayVideo* key = gcoInstanceAs<gciKeyActPlayVideo>(object);
    // A null value is refused and the old name stays; an empty string is accepted and makes the
    // name blank, which trigger then turns down.
    if (!key || !value)
        return false;
    key->*Field = value;
    return true;
}
template <CommonCore::zdString gciKeyActPlayVideo::*Field> gcoPropertyDescriptor describeName(const char* name)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::TEXT, false);
    descriptor.value.init(&getName<Field>, &setName<Field>, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_videoKeyDescriptors[] = {
    describeName<&gciKeyActPlayVideo::VideoName>("CUTSCENE\\Video"),
    describeName<&gciKeyActPlayVideo::SoundName>("CUTSCENE\\Sound"),
};
// The order here matches the descriptor array, and the table's count of 2 must follow the length
// of this list.
gcoPropertyDescriptor* const s_videoKeyDescriptorList[] = {&s_videoKeyDescriptors[0], &s_videoKeyDescriptors[1]};
gcoPropertyTable s_videoKeyPropertyTable("KeyActPlayVideo", &gciKeyActPlayVideo::s_classDefinition,
                                         s_videoKeyDescriptorList, 2);
} // namespace
} // namespace ZendelGame
