/*
 * Turns a dialogue span into a context handed to the player when the time crosses the key, or into
 * one report to the dialogue player when a jump passes it; derived classes supply both.
 */
#include "Game/GameCinematic/gciKeyActDialogSpan.h"

#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciGacDialogPlayer.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"

namespace ZendelGame
{
bool gciKeyActDialogSpan::serializeSpan(Zendel::zdiArchive& archive, const char* section)
{
    gcoArchiveVersion version(archive, 2, section);
    const bool old = archive.isReading() && version.getStoredVersion() < 2;
    float duration = 1.0f;
    // A failed read falls back to 1 s, whatever the call left in the variable.
    if (old && !archive.serializeFloat("Duration", duration))
        duration = 1.0f;
    const bool done = gciKeyAction::serialize(archive);
    // Set after the base sections are read, since those would otherwise overwrite it.
    if (old)
        Duration = duration;
    return done;
}

bool gciKeyActDialogSpan::trigger(gciGAcCutscenePlayer* player, gciBoundObject)
{
    if (player)
        player->addKeyContext(createContext(*player));
    return true;
}

bool gciKeyActDialogSpan::onSkip(gciGAcCutscenePlayer* player, gciBoundObject, bool alreadyReached)
{
    if (alreadyReached)
        return true;
    gciGacDialogPlayer* dialog = player ? player->getDialogPlayer() : nullptr;
    if (!dialog || player->getEditionMode() == gciGAcCutscenePlayer::EDITION_CUTSCENE)
        return false;
    reportSkippedSpan(*dialog);
    return true;
}

void gciKeyActDialogSpan::getDisplayColor(float color[4]) const
{
    color[0] = 0.0f;
    color[1] = 0.8f;
    color[2] = 0.2f;
    color[3] = 0.9f;
}
} // namespace ZendelGame
