#pragma once
// gciPlaySentenceContext ("PlaySentenceContext"): the run-time span of a gciKeyActPlaySentence: its start and its stop
// call the dialogue player driving the cutscene (startSentence, endSentence; see gciDialogSpanContext).

#include "Game/GameCinematic/gciDialogSpanContext.h"

namespace ZendelGame
{
class gciPlaySentenceContext : public gciDialogSpanContext
{
    GCO_DECLARE_CLASS()

public:
    explicit gciPlaySentenceContext(gciKeyAction* key) : gciDialogSpanContext(key) {}

protected:
    void onSpanStart(gciGacDialogPlayer& dialog) override;
    void onSpanEnd(gciGacDialogPlayer& dialog) override;
};
} // namespace ZendelGame
