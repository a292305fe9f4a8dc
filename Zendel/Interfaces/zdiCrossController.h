#pragma once
// The engine part of a crossing object (a window, a gap) that plays the
// crossing itself: the game starts a crossing in one direction and tells it
// along which direction the object is crossed. What the engine animates while
// it crosses is its own business.

#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiCrossController
{
public:
    // Starts a crossing by the way in.
    virtual void crossIn() = 0;
    // Starts a crossing by the way out.
    virtual void crossOut() = 0;
    // The direction of the crossing in the world (x, y, z) and a fourth
    // component the engine reads; all zero: no direction known.
    virtual void setDirection(float x, float y, float z, float w) = 0;

protected:
    ~zdiCrossController() = default;
};
} // namespace Zendel
