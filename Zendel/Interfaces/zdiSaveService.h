#pragma once
// The host's save service: the state of worlds kept between the level being
// played and the game session's world, snapshots of a session's world, and
// games saved to and loaded from the user's save slots.
//
// A world's state is what the game writes of its objects through the
// archive (zdiArchive); the host stores it, for the level it came from, with
// the session's world, and gives it back to a level world of that name. A
// snapshot is the whole content of a session's world at one moment (its
// objects, their state and the level states stored with it). Saving and
// loading take time and answer a handle of the asynchronous service: the
// result of a save or a load is 0 on success, another code on failure.

#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
// A snapshot held by the host; 0 is none.
using zdiSnapshotHandle = uint32_t;

class zdiSaveService
{
public:
    // Keeps the state of the level world (reached by its root) with the
    // session's world, replacing what was kept for that level before.
    virtual void storeWorldState(zdiHandle worldRoot, zdiHandle sessionRoot) = 0;
    // Gives the level world the state kept for its level; nothing when none was kept.
    virtual void restoreWorldState(zdiHandle worldRoot, zdiHandle sessionRoot) = 0;

    // Takes a snapshot of the session's world; 0 when the host cannot.
    virtual zdiSnapshotHandle createSnapshot(zdiHandle sessionWorld) = 0;
    // Drops a snapshot that will not be saved.
    virtual void releaseOperation(zdiSnapshotHandle snapshot) = 0;

    // Writes the snapshot with its header (a record of the game's, copied)
    // to the user's slot (-1: the default slot). The snapshot is the host's
    // from this call on, whatever the outcome.
    virtual zdiAsyncHandle saveGame(zdiUserId user, int32_t slot, zdiSnapshotHandle snapshot, const void* header) = 0;
    // Reads the user's slot into a new session world and writes its handle
    // once read (0 when nothing was read). False, with kNoAsyncHandle, when the
    // host takes no task.
    virtual bool loadSlot(zdiAsyncHandle* outOperation, zdiUserId user, int32_t slot, zdiHandle* outWorld) = 0;
    // Reads the user's default slot; its world is the one a load of world 0 stands for.
    virtual zdiAsyncHandle loadGame(zdiUserId user) = 0;

    // The user whose slots are used from now on (asynchronous, result 0).
    virtual zdiAsyncHandle beginUserSession(zdiUserId user) = 0;
    // Checks the user's save storage (asynchronous; result 0 when it is ready).
    virtual zdiAsyncHandle checkStorage(zdiUserId user) = 0;
    // Forgets what was kept for the game session that ends.
    virtual void resetState() = 0;

protected:
    ~zdiSaveService() = default;
};
} // namespace Zendel
