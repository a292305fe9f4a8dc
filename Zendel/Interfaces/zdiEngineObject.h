#pragma once
// An object that the host engine places in a world (a character, a door, a
// camera, the component objects below them). The engine owns it: its
// transform, its scene node and the component objects attached below it. A
// game actor binds itself to one and forwards transform queries to it.
//
// Matrices are 16 floats, row-major, rows 0-2 the axes (scale included) and
// row 3 the translation. Rotations are angles about x, y and z in degrees.

#include "Interfaces/zdiSceneTypes.h"

namespace ZendelGame
{
class gcoGameObject;
}

namespace Zendel
{
class zdiWorld;

class zdiEngineObject
{
public:
    virtual zdiEngineId getId() = 0;
    virtual zdiHandle getHandle() = 0;
    // Handle that identifies the object to the host's streaming machinery; 0 when it has none.
    virtual zdiHandle getStreamingHandle() = 0;
    virtual const char* getName() = 0;
    virtual zdiWorld* getWorld() = 0;

    // The game object bound to this engine object (null when none).
    virtual void setGameObject(ZendelGame::gcoGameObject* object) = 0;
    virtual ZendelGame::gcoGameObject* getGameObject() = 0;

    // An engine-defined state word (what the value means belongs to the engine).
    virtual void setState(int32_t state) = 0;
    virtual zdiSceneNode getSceneNode() = 0;

    // --- transform
    virtual void setPosition(const float position[3]) = 0;
    // Pointer to the 3 floats of the position; valid until the object moves or goes away.
    virtual const float* getPosition() = 0;
    virtual void setRotation(const float degrees[3]) = 0;
    virtual void getRotation(float degrees[3]) = 0;
    virtual void setScale(const float scale[3]) = 0;
    virtual void getScale(float scale[3]) = 0;
    // Local transform (relative to the parent object) and world transform.
    virtual void getTransform(float matrix[16]) = 0;
    virtual void setTransform(const float matrix[16]) = 0;
    virtual void getWorldMatrix(float matrix[16]) = 0;

    // --- component objects attached below this object, in attachment order
    // Attaches another engine object (by id) as a component; false when refused.
    virtual bool attachComponent(zdiEngineId component) = 0;
    virtual void detachComponent(zdiEngineId component) = 0;
    // First attached component, 0 when none.
    virtual zdiEngineId firstComponent() = 0;
    // Component that follows `current`, 0 at the end (or when `current` is not attached).
    virtual zdiEngineId nextComponent(zdiEngineId current) = 0;
    // Hangs another object of the same world (by handle) on this one: it
    // follows this object's moves and goes with it. False for an unknown
    // object, one of another world, this object or one it hangs on.
    virtual bool attachObject(zdiHandle object) = 0;

    // An engine sub-object of the given numeric kind (the kinds belong to the
    // engine); 0 when the object has none of that kind.
    virtual zdiHandle getSubObject(int32_t kind) = 0;

    // Makes the object's scene node when it has none; answers the node (0
    // when the engine makes none).
    virtual zdiSceneNode createSceneNode() = 0;

protected:
    ~zdiEngineObject() = default;
};
} // namespace Zendel
