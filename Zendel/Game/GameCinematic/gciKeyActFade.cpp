/*
 * Holds what the concrete fade keys have in common: storing and copying Color and FromCurrent, the
 * editor tint, and the request sent to the host. A concrete key calls serializeFade with its own
 * section name and fade with its own timings, while stop and skip are handled here for both.
 */
#include "Game/GameCinematic/gciKeyActFade.h"

#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
bool gciKeyActFade::copyInto(gcoGameObject* target) const
{
    if (!gciKeyActionDuration::copyInto(target))
        return false;
    // The target is of this key's own class, so a fade key too.
    if (target && target->isKindOf(getClassDefinition()))
    {
        gciKeyActFade* copy = static_cast<gciKeyActFade*>(target);
        for (int32_t i = 0; i < 3; ++i)
            copy->Color[i] = Color[i];
        copy->FromCurrent = FromCurrent;
    }
    return true;
}

bool gciKeyActFade::serializeFade(Zendel::zdiArchive& archive, const char* section)
{
    gcoArchiveVersion version(archive, 1, section);
    if (!archive.isReading() || version.getStoredVersion() >= 1)
    {
        gciArchiveHelper::serializeFloats(archive, "Color", Color, 3);
        archive.serializeBool("FromCurrent", FromCurrent);
    }
    // The call names the base class on purpose: a virtual serialize call would land in the
    // concrete key and come back here without end.
    return gciKeyActionDuration::serialize(archive);
}

void gciKeyActFade::getDisplayColor(float color[4]) const
{
    for (int32_t i = 0; i < 3; ++i)
    {
        const float channel = Color[i] / 255.0f;
        color[i] = channel < 0.8f ? channel : 0.8f;
    }
    color[3] = 0.7f;
}

void gciKeyActFade::fade(float fadeIn, float stay, float fadeOut, bool fromCurrent) const
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return;
    uint32_t words[3];
    // Clamped before the cast, since converting a negative float to unsigned is undefined;
    // fractions are cut off. So -5 gives 0, 127.9 gives 127 and 300 gives 255.
    for (int32_t i = 0; i < 3; ++i)
        words[i] = Color[i] > 0.0f ? static_cast<uint32_t>(Color[i] < 255.0f ? Color[i] : 255.0f) : 0u;
    host->fadeScreen(fadeIn, stay, fadeOut, fromCurrent, true, words);
}

bool gciKeyActFade::showsCutsceneCameras(const gciGAcCutscenePlayer* player)
{
    return player && player->getCameraControlMode() == 2;
}

bool gciKeyActFade::onStop(gciGAcCutscenePlayer*, gciBoundObject)
{
    fade(0.0f, 0.0f, 0.0f, false);
    return true;
}

bool gciKeyActFade::onSkip(gciGAcCutscenePlayer*, gciBoundObject, bool)
{
    fade(0.0f, 0.0f, 0.0f, false);
    return true;
}
} // namespace ZendelGame
