#pragma once
// A world of the host engine: the set of engine objects of one level (or of
// the persistent session) that the host loads, activates and parks.

#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiWorld
{
public:
    // Whether the world is the one being played: objects apply their enabled
    // state to the engine only while their world is active.
    virtual bool isActive() = 0;
    // The per-class instance-list bucket array that the game interface created
    // for this world and handed to the host (null until then). The module owns
    // its layout; the host only keeps the pointer.
    virtual void* getInstanceListTable() = 0;
    virtual zdiHandle getHandle() = 0;
    virtual const char* getName() = 0;
    // The file name of the level the world was loaded from ("castle.zle");
    // empty for a world that was not loaded from a level file.
    virtual const char* getFileName() { return ""; }
    // The physical materials the world's geometry is made of: bit n stands
    // for the ground material n the physics reports under a character.
    virtual uint32_t getMaterialMask() = 0;

protected:
    ~zdiWorld() = default;
};
} // namespace Zendel
