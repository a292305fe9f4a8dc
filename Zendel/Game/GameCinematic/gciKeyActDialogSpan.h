#pragma once
// gciKeyActDialogSpan: what the sentence and start-node keys share (not
// registered): a span of a line cutscene, Duration long (1 s by default),
// that fires a context telling the dialogue player driving the cutscene when
// the span starts and ends; a jump over a span not yet reached reports both
// at once (not in the cutscene editor). Their sections carried the Duration
// first before version 2, which wins over the one of the base sections.

#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class gciGacDialogPlayer;
class gciKeyDynamicContext;

class gciKeyActDialogSpan : public gciKeyAction
{
public:
    gciKeyActDialogSpan() { Duration = 1.0f; }
    gciKeyActDialogSpan(gciTrack* track, float time) : gciKeyAction(track, time) { Duration = 1.0f; }

    int32_t getActionKind() const override { return CONTENT_LENGTH; }
    // The editor's green of the dialogue keys.
    void getDisplayColor(float color[4]) const override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer*, gciBoundObject) override { return true; }
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;

protected:
    // The section `section` version 2, then the action key's sections.
    bool serializeSpan(Zendel::zdiArchive& archive, const char* section);
    // The context the key hands the player when it fires (made through the
    // player, which keeps the blocks of the contexts it is done with).
    virtual gciKeyDynamicContext* createContext(gciGAcCutscenePlayer& player) = 0;
    // The start and end of the span told at once to the dialogue player.
    virtual void reportSkippedSpan(gciGacDialogPlayer& dialog) = 0;
};

// The editor's accessors of a span key's length, for the property table of
// each concrete key class.
template <typename Key> bool gciGetSpanDuration(float* out, gcoGameObject** object, int32_t)
{
    const Key* key = gcoInstanceAs<Key>(object);
    if (!key || !out)
        return false;
    *out = key->getDuration();
    return true;
}
template <typename Key> bool gciSetSpanDuration(gcoGameObject** object, const float* value, int32_t)
{
    Key* key = gcoInstanceAs<Key>(object);
    if (!key || !value)
        return false;
    key->setDuration(*value);
    return true;
}
} // namespace ZendelGame
