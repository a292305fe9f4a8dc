/*
 * Turns a cutscene's placement into a position and Euler angles, reading the matrix or the live
 * actor by kind; an actor placement without an actor falls through to zero.
 */
#include "Game/GameCinematic/gciCutscenePlaySettings.h"

#include "Game/GameCore/gcoGameActor.h"

#include <cmath>

namespace ZendelGame
{
CommonCore::zdVec3 gciCutscenePlacement::getPosition() const
{
    if (kind == AT_TRANSFORM)
        return transform.getTranslation();
    if (kind == ON_ACTOR && actor)
        return actor->getPosition();
    return CommonCore::zdVec3();
}

CommonCore::zdVec3 gciCutscenePlacement::getRotation() const
{
    if (kind == AT_TRANSFORM)
    {
        // Row-vector rotation: x applied first, then y, then z.
        const float sy = -transform(0, 2);
        // Rounding can leave the sine just outside -1 to 1, where asin gives NaN; 1.0000001 is
        // taken as 1, a quarter turn.
        const float y = std::asin(sy < -1.0f ? -1.0f : (sy > 1.0f ? 1.0f : sy));
        return CommonCore::zdVec3(std::atan2(transform(1, 2), transform(2, 2)), y,
                                  std::atan2(transform(0, 1), transform(0, 0)));
    }
    if (kind == ON_ACTOR && actor)
        return actor->getRotation();
    return CommonCore::zdVec3();
}
} // namespace ZendelGame
