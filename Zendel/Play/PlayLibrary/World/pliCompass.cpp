/*
 * Turns a compass record into vectors and an angle for callers that may hold no compass. Float
 * pairs and integer pixel points alike are widened to three components.
 */
#include "Play/PlayLibrary/World/pliCompass.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCompass, "compass")

namespace
{
// The inner cast reads the field as an integer before the conversion to float, so pixel (12, 34)
// becomes (12, 34, 0).
CommonCore::zdVec3 pointOf(const pliCompassPoint& point)
{
    return CommonCore::zdVec3(float(int32_t(point.x)), float(int32_t(point.y)), 0.0f);
}
} // namespace

CommonCore::zdVec3 pliCompass::getPosition(const pliCompass* compass)
{
    return compass ? CommonCore::zdVec3(compass->position->x, compass->position->y, 0.0f) : CommonCore::zdVec3();
}

CommonCore::zdVec3 pliCompass::getScale(const pliCompass* compass)
{
    // A null compass gives scale 0 on all three axes, not a neutral 1, so multiplying by it
    // collapses the picture.
    return compass ? CommonCore::zdVec3(compass->scale->x, compass->scale->y, 1.0f) : CommonCore::zdVec3();
}

float pliCompass::getAngle(const pliCompass* compass) { return compass ? float(compass->orientation->angle) : 0.0f; }

CommonCore::zdVec3 pliCompass::getRedPoint(const pliCompass* compass)
{
    return compass ? pointOf(*compass->red.get()) : CommonCore::zdVec3();
}

CommonCore::zdVec3 pliCompass::getGreenPoint(const pliCompass* compass)
{
    return compass ? pointOf(*compass->green.get()) : CommonCore::zdVec3();
}

CommonCore::zdVec3 pliCompass::getBluePoint(const pliCompass* compass)
{
    return compass ? pointOf(*compass->blue.get()) : CommonCore::zdVec3();
}
} // namespace ZendelGame
