#pragma once
// The host's physics queries: rays against the collision geometry of a world.
// Each query names the collision groups it meets by a mask (bit meanings are
// the engine's: the ray-cast modes of the game combine them).

#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiWorld;

// What a query met: the point, the surface normal there, the engine object
// hit, the distance from the origin and the kind of body hit (the host's
// classification: 8 to 13 are characters).
struct zdiPhysicsHit
{
    float position[3] = {0.0f, 0.0f, 0.0f};
    float normal[3] = {0.0f, 0.0f, 0.0f};
    zdiEngineId object = 0;
    float distance = 0.0f;
    int32_t kind = 0;
};

class zdiPhysicsService
{
public:
    // The ground below (along direction, a unit vector) origin within
    // maxDistance; true with the hit written when found.
    virtual bool findGround(zdiWorld* world, zdiPhysicsHit* hit, const float origin[3], const float direction[3],
                            float maxDistance, uint32_t mask) = 0;
    // The first collision of a ray from origin along direction (a unit
    // vector) within length; the object ignored (0: none) is never hit.
    virtual bool rayCast(zdiWorld* world, zdiPhysicsHit* hit, const float origin[3], const float direction[3],
                         float length, zdiEngineId ignored, uint32_t mask) = 0;

protected:
    ~zdiPhysicsService() = default;
};
} // namespace Zendel
