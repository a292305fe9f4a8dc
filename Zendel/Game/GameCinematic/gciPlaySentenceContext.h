#pragma once
// gciPlaySentenceContext ("PlaySentenceContext"): the run-time span of a gciKeyActPlaySentence: its start and its stop
// call the dialogue player driving the cutscene (startSentence, endSentence); it has
// finished once the time passes the key's end.

#include "Game/GameCinematic/gciKeyDynamicContext.h"

namespace ZendelGame
{
class gciPlaySentenceContext : public gciKeyDynamicContext
{
    GCO_DECLARE_CLASS()

public:
    explicit gciPlaySentenceContext(gciKeyAction* key) : gciKeyDynamicContext(key) {}

    // False without a player driven by a dialogue.
    bool start(gciGAcCutscenePlayer* player) override;
    bool update(gciGAcCutscenePlayer*, const float&, const float&) override { return true; }
    bool stop(gciGAcCutscenePlayer* player) override;
    bool cancel(gciGAcCutscenePlayer* player) override;
    bool isFinished(gciGAcCutscenePlayer* player, const float& from) override;
};
} // namespace ZendelGame
