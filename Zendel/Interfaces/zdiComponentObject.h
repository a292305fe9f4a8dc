#pragma once
// The engine side of a placed component object (a model, a light, a particle
// emitter, a sound that a level designer put in the level): the object that
// carries its placement, the object of what it shows, and its sub-objects.

#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiEngineObject;

class zdiComponentObject
{
public:
    // The object whose "Position", "Orientation" and "Scale" place the
    // component; null when it has none.
    virtual zdiEngineObject* getNode() = 0;
    // The object of what the component shows (the light, the emitter); null
    // when it has none.
    virtual zdiEngineObject* getContent() = 0;
    // The first sub-object of that kind; null when there is none.
    virtual zdiEngineObject* findSubObject(int32_t kind) = 0;

protected:
    ~zdiComponentObject() = default;
};
} // namespace Zendel
