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

#include "Common/CommonCore/zdDate.h"
#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
// A snapshot held by the host; 0 is none.
using zdiSnapshotHandle = uint32_t;

// Slot indexes of the save slots: 0 and up the manual saves, in the order
// the save list shows them; these stand for the others.
constexpr int32_t kSaveSlotNew = -1;       // a save: a new manual save; a load: the latest save
constexpr int32_t kSaveSlotAutosave = -2;  // the autosave
constexpr int32_t kSaveSlotQuicksave = -3; // the quicksave

// What the save list tells of one save (host-owned; see enumerateSaves).
struct zdiSaveInfo
{
    int32_t playerLevel = 0; // the controlled character's level
    char mapName[32] = {};   // the level's name, without extension
    uint32_t playTime = 0;   // seconds played
    int32_t difficulty = 0;  // 0 easy to 3 extreme
    CommonCore::zdDate date; // when it was saved, on the host's calendar
    uint32_t screenshot = 0; // a texture handle of the host's; 0 none
    uint8_t corrupt = 0;     // 1: the save cannot be read (no other field is set)
};

// The storage device's answer to getDeviceStatus.
enum zdiSaveDeviceStatus : int32_t
{
    zdiSaveDeviceReady = 0,
    zdiSaveDeviceNone = 1,        // no device chosen
    zdiSaveDeviceUnreachable = 2, // chosen, but gone (unplugged, signed out)
};

// The storage device's answer to getDeviceState.
enum zdiSaveDeviceState : int32_t
{
    zdiSaveDeviceFine = 0,
    zdiSaveDeviceFull = 1,          // no room for one more save
    zdiSaveDeviceFullWithSaves = 2, // no room, but it holds saves that could go
    zdiSaveDeviceDisconnected = 4,  // no device reachable
};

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

    // --- the storage device the saves go to
    // Has the user choose a device (asynchronous: result 0 chosen, 1
    // declined). force asks even when one is chosen already; change is a
    // change of device asked by the player.
    virtual zdiAsyncHandle selectDevice(zdiUserId user, bool force, bool change) = 0;
    // Opens the chosen device for the user (asynchronous: 0 when it is
    // ready, else a zdiSaveDeviceStatus).
    virtual zdiAsyncHandle mountDevice(zdiUserId user) = 0;
    // One of zdiSaveDeviceStatus.
    virtual int32_t getDeviceStatus() = 0;
    // One of zdiSaveDeviceState, for what the caller is about to do (0
    // choosing a device, 2 a new save, 3 saving at all): the space checks
    // are the same for every purpose.
    virtual int32_t getDeviceState(int32_t purpose) = 0;

    // --- the save list of a user on the device
    // Reads the user's saves into the list (asynchronous, result 0; the
    // counts and infos below answer at once from the list, which follows
    // every later save and delete until releaseSaveList). The infos of the
    // first maxSaves manual saves are read (getSaveCount counts them all);
    // the autosave and the quicksave are listed only with their flag.
    virtual zdiAsyncHandle enumerateSaves(zdiUserId user, int32_t maxSaves, bool withAutosaves,
                                          bool withQuicksaves) = 0;
    // The list is no longer needed; the infos handed out are invalid.
    virtual void releaseSaveList() = 0;
    // Without a list, the counts are those of the platform's current user.
    virtual int32_t getSaveCount() = 0;
    virtual int32_t getAutosaveCount() = 0;
    virtual int32_t getQuicksaveCount() = 0;
    // The info of a listed save; null for an index out of the list. Valid
    // until the list changes (a save, a delete, releaseSaveList).
    virtual const zdiSaveInfo* getSaveInfo(int32_t index) = 0;
    virtual const zdiSaveInfo* getAutosaveInfo(int32_t index) = 0;
    virtual const zdiSaveInfo* getQuicksaveInfo(int32_t index) = 0;
    // kSaveSlotAutosave when there is an autosave, else -1.
    virtual int32_t getAutosaveSlot() = 0;
    // The slot of the save written last (a manual index, kSaveSlotAutosave or
    // kSaveSlotQuicksave); -1 when there is none.
    virtual int32_t getLastSaveIndex() = 0;

    // Reads the user's slot into a new session world and writes its handle
    // once read (0 when nothing was read): result 0, else the host's failure
    // code (the interface tells 6, a save of another user, apart).
    // kNoAsyncHandle when the host takes no task.
    virtual zdiAsyncHandle loadSaveData(zdiUserId user, int32_t slot, zdiHandle* outSave) = 0;
    // Deletes the save (asynchronous: 0, else the host's failure code); the
    // manual saves after it move up one index.
    virtual zdiAsyncHandle deleteSave(zdiUserId user, int32_t slot) = 0;

    // --- settings kept on the device
    // Writes the profile the platform holds for the user
    // (zdiPlatformService::writeProfileData) to the device (asynchronous:
    // 0, else the host's failure code).
    virtual zdiAsyncHandle saveProfile(zdiUserId user) = 0;
    // Writes the display configuration the game starts with next time;
    // false when it could not be written.
    virtual bool writeDisplayConfig(int32_t width, int32_t height, bool windowed, bool highTextures) = 0;

protected:
    ~zdiSaveService() = default;
};
} // namespace Zendel
