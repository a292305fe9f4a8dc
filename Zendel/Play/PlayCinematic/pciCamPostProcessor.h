#pragma once
// pciCamPostProcessor: the game's camera-cut announcer. A dialogue line that
// plays a generated cutscene (following and ambient dialogues) holds a cut
// back until a line with its own cutscene plays. A cut at the very start of
// a cutscene also has every character of the cutscene drop its actions up to
// the cutscene's priority and its animations at once, so that nothing is
// blended in from before the cut.

#include "Game/GameCinematic/gciCamPostProcessor.h"

namespace ZendelGame
{
class pciCamPostProcessor : public gciCamPostProcessor
{
    GCO_DECLARE_CLASS()

public:
    // The actions a cut at the start stops: up to this priority.
    static constexpr int32_t kCutPriority = 4;

    void endFrame(gciGAcCutscenePlayer* player) override;
};
} // namespace ZendelGame
