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

    // --- the night-and-day cutscenes: the cutscene files that light the
    // level through its day, each played looping. A world that lists none
    // answers 0. The entry flag and the restart request mean what the host
    // makes of them: the game clears an entry's flag and the request when it
    // stops the players for a restart.
    virtual int32_t getNightDayCutsceneCount() = 0;
    // The file name of an entry; null for an index outside the list.
    virtual const char* getNightDayCutsceneName(int32_t index) = 0;
    virtual bool isNightDayRestartRequested() = 0;
    virtual void setNightDayRestartRequested(bool requested) = 0;
    virtual void setNightDayCutsceneActive(int32_t index, bool active) = 0;

protected:
    ~zdiWorld() = default;
};
} // namespace Zendel
