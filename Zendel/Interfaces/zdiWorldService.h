#pragma once
// The host's world service: the worlds the game plays in (level worlds loaded
// from level files) and the hidden worlds it keeps beside them (the game
// session's world and its GUI world).
//
// A world is named by its handle (the zdiWorld handle of the scene). Work on
// a world goes through a world session acquired with getSession and given
// back with releaseSession; the host counts the sessions it handed out, so a
// session never given back is a leak the host can see. Loading, replacing and
// unloading take time: they answer a handle of the asynchronous service
// (zdiAsyncService), done once the host has finished; the result of a load
// (zdiAsyncService::getResult) is the new world's handle, 0 when the level
// could not be loaded.

#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiSceneTypes.h"

namespace CommonCore
{
class zdString;
}

namespace Zendel
{
class zdiWorld;

// What the host is handed with a level to load: the start point of the
// party (a name, empty for the default) and the character tags that the
// level should prepare for. The host copies what it keeps.
struct zdiWorldStartData
{
    const CommonCore::zdString* startPoint = nullptr;
    const CommonCore::zdString* tags = nullptr;
    uint32_t tagCount = 0;
};

// One acquired world.
class zdiWorldSession
{
public:
    // The world's name: the level file name for a level world ("castle.zle"),
    // the name it was created with for a hidden world.
    virtual const char* getName() = 0;
    // The handle by which scene lookups reach the world's objects.
    virtual zdiHandle getRoot() = 0;
    virtual zdiWorld* getWorld() = 0;

protected:
    ~zdiWorldSession() = default;
};

class zdiWorldService
{
public:
    // Acquires the world of that handle; null for 0 or a handle the host does
    // not know. Every session acquired is given back with releaseSession.
    virtual zdiWorldSession* getSession(zdiHandle world) = 0;
    virtual void releaseSession(zdiWorldSession* session) = 0;

    // The world being played; 0 when none.
    virtual zdiHandle getActiveWorld() = 0;
    // Makes the world the one being played (0: none); the previous one is
    // parked: it stays loaded but is no longer played.
    virtual void setActiveWorld(zdiHandle world) = 0;

    // Creates an empty hidden world at once and writes its handle (0 when the
    // host cannot). False when nothing was created.
    virtual bool createSession(const char* name, uint32_t flags, zdiHandle* outWorld) = 0;
    // Starts loading the level file into a new world; the task's result is
    // the world's handle, or 0 when the level could not be loaded. Answers
    // kNoAsyncHandle when the host takes no task.
    virtual zdiAsyncHandle loadLevelWorld(const char* levelName, const zdiWorldStartData* start) = 0;
    // Unloads the world, then loads the level as loadLevelWorld does.
    virtual zdiAsyncHandle replaceWorld(zdiHandle world, const char* levelName, const zdiWorldStartData* start) = 0;
    // Unloads the world: its game objects are released and destroyed, then
    // the world goes. The task's result is 0.
    virtual zdiAsyncHandle unloadWorld(zdiHandle world) = 0;

protected:
    ~zdiWorldService() = default;
};
} // namespace Zendel
