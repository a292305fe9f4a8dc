/*
 * Passes a span's start and stop to the dialogue player, looked up anew at each call, and judges
 * the end from the key's own time and length.
 */
#include "Game/GameCinematic/gciDialogSpanContext.h"

#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciGacDialogPlayer.h"
#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
bool gciDialogSpanContext::start(gciGAcCutscenePlayer* player)
{
    gciGacDialogPlayer* dialog = player ? player->getDialogPlayer() : nullptr;
    if (!dialog)
        return false;
    onSpanStart(*dialog);
    return true;
}

bool gciDialogSpanContext::stop(gciGAcCutscenePlayer* player)
{
    gciGacDialogPlayer* dialog = player ? player->getDialogPlayer() : nullptr;
    if (!dialog)
        return false;
    onSpanEnd(*dialog);
    return true;
}

// Unlike stop, this does not call onSpanEnd; it only answers whether a dialogue player is there.
bool gciDialogSpanContext::cancel(gciGAcCutscenePlayer* player) { return player && player->getDialogPlayer(); }

bool gciDialogSpanContext::isFinished(gciGAcCutscenePlayer* player, const float& from)
{
    const gciKeyAction* key = getKey();
    // The comparison is strict: a key at 1 lasting 2 seconds is unfinished at 3. A missing key
    // counts as finished.
    return !key || key->Time + key->getLength(player) < from;
}
} // namespace ZendelGame
