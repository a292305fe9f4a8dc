#pragma once
// pmaGameSessionRecord: the module's record of one game session, the part of
// the game that survives a change of level. The host keeps the session in a
// hidden world of its own (the party, the companions, the game state) next
// to a hidden GUI world (the character preview of the screens); the record
// holds their handles, what the GUI world gives the screens, the resource
// contexts of the session's characters, and the resources of characters
// that left the session, waiting to be unloaded.

#include "Common/CommonCore/zdVector.h"
#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiSceneTypes.h"

namespace ZendelGame
{
class gcoGameActor;

// A resource waiting to be unloaded, with the unload task once started.
struct pmaPendingRelease
{
    uint32_t resource = 0;
    Zendel::zdiAsyncHandle operation = Zendel::kNoAsyncHandle;
};

class pmaGameSessionRecord
{
public:
    pmaGameSessionRecord() = default;
    // Copies are deep (the pending list too); a copy that lost its list to a
    // refused block is found with copyFrom, which answers false.
    pmaGameSessionRecord(const pmaGameSessionRecord& other) { copyFrom(other); }
    pmaGameSessionRecord& operator=(const pmaGameSessionRecord& other)
    {
        copyFrom(other);
        return *this;
    }

    // All or nothing: false (and this record unchanged) when the host
    // refuses the pending list's block.
    bool copyFrom(const pmaGameSessionRecord& other);
    // Every field 0, the pending list empty (its block freed).
    void clear();
    bool isEmpty() const { return world == 0; }

    Zendel::zdiHandle world = 0;    // the session world "level_gameSession_%i"
    Zendel::zdiHandle guiWorld = 0; // the GUI world "level_GUI"
    gcoGameActor* hudCharacter = nullptr;
    Zendel::zdiHandle guiCamera = 0; // "cameraGUI" of the GUI world
    Zendel::zdiHandle guiLights[2] = {0, 0};
    uint32_t sessionContext = 0; // "game session"
    uint32_t levelContext = 0;   // "Level-dependent session resources"
    CommonCore::zdVector<pmaPendingRelease> pendingReleases;
};
} // namespace ZendelGame
