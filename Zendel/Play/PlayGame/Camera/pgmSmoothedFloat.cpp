/*
 * Moves a number one step towards its target and finishes exactly on it, so later updates return
 * at once.
 */
#include "Play/PlayGame/Camera/pgmSmoothedFloat.h"

#include "Play/PlayGame/Camera/pgmSmoothedAngle.h"

#include <cmath>

namespace ZendelGame
{
void pgmSmoothedFloat::update(float dt)
{
    if (current == target)
        return;
    current = pgmSmoothCD(current, target, velocity, smoothingTime, dt);
    if (std::fabs(target - current) < 0.01f)
        snap();
}
} // namespace ZendelGame
