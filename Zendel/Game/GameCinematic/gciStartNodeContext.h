#pragma once
// gciStartNodeContext ("StartNodeContext"): the run-time span of a gciKeyActStartNode: its start and its stop
// call the dialogue player driving the cutscene (onChoicesShown, onChoiceMade); it has
// finished once the time passes the key's end.

#include "Game/GameCinematic/gciKeyDynamicContext.h"

namespace ZendelGame
{
class gciStartNodeContext : public gciKeyDynamicContext
{
    GCO_DECLARE_CLASS()

public:
    explicit gciStartNodeContext(gciKeyAction* key) : gciKeyDynamicContext(key) {}

    // False without a player driven by a dialogue.
    bool start(gciGAcCutscenePlayer* player) override;
    bool update(gciGAcCutscenePlayer*, const float&, const float&) override { return true; }
    bool stop(gciGAcCutscenePlayer* player) override;
    bool cancel(gciGAcCutscenePlayer* player) override;
    bool isFinished(gciGAcCutscenePlayer* player, const float& from) override;
};
} // namespace ZendelGame
