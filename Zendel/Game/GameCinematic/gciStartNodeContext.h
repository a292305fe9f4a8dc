#pragma once
// gciStartNodeContext ("StartNodeContext"): the run-time span of a gciKeyActStartNode: its start and its stop call the
// dialogue player driving the cutscene (onChoicesShown, onChoiceMade; see gciDialogSpanContext).

#include "Game/GameCinematic/gciDialogSpanContext.h"

namespace ZendelGame
{
class gciStartNodeContext : public gciDialogSpanContext
{
    GCO_DECLARE_CLASS()

public:
    explicit gciStartNodeContext(gciKeyAction* key) : gciDialogSpanContext(key) {}

protected:
    void onSpanStart(gciGacDialogPlayer& dialog) override;
    void onSpanEnd(gciGacDialogPlayer& dialog) override;
};
} // namespace ZendelGame
