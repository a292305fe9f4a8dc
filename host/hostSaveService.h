#pragma once
// The stand-in host's save service.
//
// World states: storeWorldState has the game write the level world's objects
// (ginGameInterface::serializeWorldObjects) into an archive kept with the
// session world under the level's name; restoreWorldState has the level
// world of that name read it back.
//
// A snapshot is one archive stream (hostArchive.h) of a session world: a
// chunk "Objects" naming each of its actors (engine class, game class), a
// chunk "State" with the state of each actor and savable component
// (ginGameInterface::serializeObject, one chunk per engine object), a chunk
// "World" with what the game writes of the world's objects as a level
// state, and a chunk "Levels" with the level states kept with it. A save is a small
// header, the game's 104-byte save header and that stream as bytes: the same
// game state always gives the same bytes. Slots live in memory (tests) or as
// files of a save folder (the runner). Loading a slot makes a new session
// world, creates the actors the snapshot names through the game (with their
// own components), has the game read each object's state and the world
// state, and takes over the level states. Damaged slots are
// refused (result 2), a missing slot reads as result 1.
//
// Saves, loads and user sessions are tasks of the asynchronous service; a
// save can be made to fail or snapshots to be refused, as a full disk or a
// busy host would.

#include "Interfaces/zdiSaveService.h"
#include "hostArchive.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ZendelHost
{
class Host;

class SaveService final : public Zendel::zdiSaveService
{
public:
    // Results of a load besides 0.
    static constexpr int32_t kNoSave = 1;
    static constexpr int32_t kDamagedSave = 2;
    static constexpr uint32_t kHeaderSize = 104;

    explicit SaveService(Host& host) : m_host(host) {}

    // Slots as files "<folder>/user<U>_slot<S>.sav" (S "default" for -1);
    // in memory while no folder is set.
    void setFolder(const std::string& folder) { m_folder = folder; }
    // Saves finish with this code from now on (0: they succeed).
    void failSaves(int32_t code) { m_saveFailure = code; }
    // createSnapshot answers 0 from now on.
    void refuseSnapshots(bool refuse) { m_refuseSnapshots = refuse; }

    // --- slots
    bool hasSlot(Zendel::zdiUserId user, int32_t slot) const;
    // The bytes of a slot; empty when none.
    std::vector<uint8_t> slotBytes(Zendel::zdiUserId user, int32_t slot) const;
    // Puts bytes in a slot as though saved (damaged or older saves for tests).
    void setSlotBytes(Zendel::zdiUserId user, int32_t slot, const std::vector<uint8_t>& bytes);

    // --- inspection
    size_t liveSnapshotCount() const { return m_snapshots.size(); }
    // The archive of a live snapshot, or null.
    const Archive* snapshot(Zendel::zdiSnapshotHandle handle) const;
    // The level names whose state is kept with the session world.
    std::vector<std::string> storedLevels(Zendel::zdiHandle sessionRoot) const;
    // The user of the last beginUserSession, and how often resetState ran.
    Zendel::zdiUserId sessionUser() const { return m_sessionUser; }
    int resetCount() const { return m_resets; }
    // The header bytes of the last save started.
    const std::vector<uint8_t>& lastHeader() const { return m_lastHeader; }
    // Misuse seen (unknown snapshots, worlds).
    const std::vector<std::string>& faults() const { return m_faults; }

    // --- zdiSaveService
    void storeWorldState(Zendel::zdiHandle worldRoot, Zendel::zdiHandle sessionRoot) override;
    void restoreWorldState(Zendel::zdiHandle worldRoot, Zendel::zdiHandle sessionRoot) override;
    Zendel::zdiSnapshotHandle createSnapshot(Zendel::zdiHandle sessionWorld) override;
    void releaseOperation(Zendel::zdiSnapshotHandle snapshot) override;
    Zendel::zdiAsyncHandle saveGame(Zendel::zdiUserId user, int32_t slot, Zendel::zdiSnapshotHandle snapshot,
                                    const void* header) override;
    bool loadSlot(Zendel::zdiAsyncHandle* outOperation, Zendel::zdiUserId user, int32_t slot,
                  Zendel::zdiHandle* outWorld) override;
    Zendel::zdiAsyncHandle loadGame(Zendel::zdiUserId user) override;
    Zendel::zdiAsyncHandle beginUserSession(Zendel::zdiUserId user) override;
    // The storage is always ready; the users checked, in order.
    Zendel::zdiAsyncHandle checkStorage(Zendel::zdiUserId user) override;
    const std::vector<Zendel::zdiUserId>& storageChecks() const { return m_storageChecks; }
    void resetState() override;

    // The level states kept with a session world go with it.
    void forgetWorld(Zendel::zdiHandle world) { m_levelStates.erase(world); }
    // The world of the last loadGame (0 when it read nothing).
    Zendel::zdiHandle lastLoadedWorld() const { return m_lastLoaded; }

private:
    using Entries = std::vector<Archive::Entry>;
    std::string slotPath(Zendel::zdiUserId user, int32_t slot) const;
    bool writeSlot(Zendel::zdiUserId user, int32_t slot, const std::vector<uint8_t>& bytes);
    // Reads a slot into a new session world: 0 with its handle, else the failure code.
    int32_t readSlot(Zendel::zdiUserId user, int32_t slot, Zendel::zdiHandle& world);
    bool restoreSnapshot(const Entries& entries, Zendel::zdiHandle world);

    Host& m_host;
    std::string m_folder;
    std::map<std::pair<Zendel::zdiUserId, int32_t>, std::vector<uint8_t>> m_slots;
    std::map<Zendel::zdiSnapshotHandle, Archive> m_snapshots;
    // Per session world: level name -> the level's state.
    std::map<Zendel::zdiHandle, std::map<std::string, Entries>> m_levelStates;
    Zendel::zdiSnapshotHandle m_nextSnapshot = 0x50000000;
    int32_t m_saveFailure = 0;
    bool m_refuseSnapshots = false;
    Zendel::zdiUserId m_sessionUser = 0;
    int m_resets = 0;
    uint32_t m_loadCount = 0;
    Zendel::zdiHandle m_lastLoaded = 0;
    std::vector<uint8_t> m_lastHeader;
    std::vector<std::string> m_faults;
    std::vector<Zendel::zdiUserId> m_storageChecks;
};
} // namespace ZendelHost
