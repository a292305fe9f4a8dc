#pragma once
// The host's side of cutscenes: its record of a cutscene resource and the
// service that creates the engine objects of cutscene and dialogue players.
//
// Cutscene resources belong to the host: it creates the cutscene objects of
// a level through the class registry and has them read their design data;
// the module finds them by name in a world (zdiSceneService::
// findObjectByNameInWorld, then getObjectOfHandle) and only points to them.

#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiWorld;
class zdiParameterService;

// The host's record of one cutscene resource.
class zdiCutsceneRecord
{
public:
    virtual const char* getName() = 0;
    virtual uint32_t getIdentifier() = 0;
    virtual void setName(const char* name) = 0;

protected:
    ~zdiCutsceneRecord() = default;
};

class zdiCutsceneService
{
public:
    // A new engine object named `name` in the world with a game actor of the
    // game class bound to it, enabled; its handle, 0 when the engine refuses
    // (no world, a name taken, no such game class).
    virtual zdiHandle createPlayerObject(zdiWorld* world, const char* gameClassName, const char* name) = 0;
    // The parameters of game objects that cutscene tracks animate (kept
    // apart from the engine objects' own).
    virtual zdiParameterService* getParameterService() = 0;

protected:
    ~zdiCutsceneService() = default;
};
} // namespace Zendel
