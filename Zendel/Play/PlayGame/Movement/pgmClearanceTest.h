#pragma once
// pgmClearanceTest: whether a character-wide corridor between two points is
// free, asked of the host's physics at once (synchronous sweeps). Both points
// are snapped to the ground below them and raised by heightOffset; with a
// radius the corridor is swept three times (shifted by the radius to each
// side, and down the middle to the end plus the radius), each sweep only
// while the earlier ones met nothing.

#include "Common/CommonCore/zdVec3.h"
#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct pgmClearanceTest
{
    // A radius below 0 stands for this one.
    static constexpr float kDefaultRadius = 60.0f;
    // How far below a point its ground is looked for.
    static constexpr float kGroundReach = 200.0f;
    // The thickness of each sweep.
    static constexpr float kSweepRadius = 5.0f;

    CommonCore::zdVec3 start;
    CommonCore::zdVec3 end;
    CommonCore::zdVec3 result; // the end when clear, else the start (both raised)
    float radius = -1.0f;
    float heightOffset = 200.0f;
    int32_t rayMode = 1; // the collision mask of the ray modes
    uint8_t blocked = 0;

    // Runs the test in the world, never meeting the ignored object; answers blocked.
    bool run(Zendel::zdiWorld* world, Zendel::zdiEngineId ignored);
};
} // namespace ZendelGame
