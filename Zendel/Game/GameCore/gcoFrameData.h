#pragma once
// The host's per-frame record. The game interface hands it to the game
// manager's frame, which passes the same pointer on to every manager
// unchanged; the managers only read it.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
struct gcoFrameData
{
    // The host's clock, in seconds.
    double time = 0.0;
    // Two frame durations in seconds, as the host measures them.
    float durations[2] = {0.0f, 0.0f};
    // Non-zero: the skill and fight managers skip their work this frame.
    uint8_t skipWork = 0;
    // Non-zero while the host streams a level in (the interface shows its
    // streaming screen).
    uint8_t streaming = 0;
};
} // namespace ZendelGame
