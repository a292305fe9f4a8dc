#pragma once
// The host's animation service, as far as the game drives it: suspending and
// resuming the animations of a whole world (while a data library is
// reloaded, for example).

#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiAnimationService
{
public:
    // Suspends (true) or resumes (false) every animation of the world whose
    // root object handle is given.
    virtual void setWorldSuspended(zdiHandle worldRoot, bool suspended) = 0;

protected:
    ~zdiAnimationService() = default;
};
} // namespace Zendel
