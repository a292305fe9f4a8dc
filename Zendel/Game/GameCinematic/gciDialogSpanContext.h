#pragma once
// gciDialogSpanContext: what the run-time spans of the sentence and
// start-node keys share (not registered): its start and its stop tell the
// dialogue player driving the cutscene that the span begins and ends (each
// class says how), nothing is stepped in between, and the span has finished
// once the time passes the key's end. Without a player driven by a dialogue
// the start and the stop answer false.

#include "Game/GameCinematic/gciKeyDynamicContext.h"

namespace ZendelGame
{
class gciGacDialogPlayer;

class gciDialogSpanContext : public gciKeyDynamicContext
{
public:
    explicit gciDialogSpanContext(gciKeyAction* key) : gciKeyDynamicContext(key) {}

    bool start(gciGAcCutscenePlayer* player) override;
    bool update(gciGAcCutscenePlayer*, const float&, const float&) override { return true; }
    bool stop(gciGAcCutscenePlayer* player) override;
    bool cancel(gciGAcCutscenePlayer* player) override;
    bool isFinished(gciGAcCutscenePlayer* player, const float& from) override;

protected:
    virtual void onSpanStart(gciGacDialogPlayer& dialog) = 0;
    virtual void onSpanEnd(gciGacDialogPlayer& dialog) = 0;
};
} // namespace ZendelGame
