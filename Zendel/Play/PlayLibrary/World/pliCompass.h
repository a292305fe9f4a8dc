#pragma once
// pliCompass: how a map picture lies over the world: a translation and scale
// factors (world units; the map screen multiplies the scale by 5000), a
// rotation about the vertical axis in degrees, and three pixel points of the
// picture: blue its frame's origin, red the end of its first axis, green the
// end of its second. `name` is carried for the data only.

#include "Common/CommonCore/zdVec3.h"
#include "Play/PlayLibrary/World/pliCompassPoint.h"
#include "Play/PlayLibrary/World/pliCompassVector2.h"
#include "Play/PlayLibrary/Characters/pliOrientation.h"

namespace ZendelGame
{
#define pliCompass_FIELDS(F)                                                                                           \
    F(0, name, zdLibString, Required)                                                                                  \
    F(4, position, zdLibSubElement<pliCompassVector2>)                                                                 \
    F(12, scale, zdLibSubElement<pliCompassVector2>)                                                                   \
    F(20, orientation, zdLibSubElement<pliOrientation>)                                                                \
    F(24, red, zdLibSubElement<pliCompassPoint>)                                                                       \
    F(32, green, zdLibSubElement<pliCompassPoint>)                                                                     \
    F(40, blue, zdLibSubElement<pliCompassPoint>)
ZD_LIB_PLAIN_TYPE(pliCompass, 48);
struct pliCompass : pliCompass_Base
{
    // Each answers the zero vector (the angle 0) for a null compass.
    // (position.x, position.y, 0)
    static CommonCore::zdVec3 getPosition(const pliCompass* compass);
    // (scale.x, scale.y, 1)
    static CommonCore::zdVec3 getScale(const pliCompass* compass);
    // The rotation in degrees.
    static float getAngle(const pliCompass* compass);
    // The pixel points as (x, y, 0).
    static CommonCore::zdVec3 getRedPoint(const pliCompass* compass);
    static CommonCore::zdVec3 getGreenPoint(const pliCompass* compass);
    static CommonCore::zdVec3 getBluePoint(const pliCompass* compass);
};
} // namespace ZendelGame
