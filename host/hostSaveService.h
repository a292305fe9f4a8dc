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
// state, and takes over the level states. A save starts with the store's
// own header (mark, format, length and CRC-32 of the rest); a save whose
// header, length, checksum or game header does not match is refused
// (result 2) with its reason (lastRefusal), a missing slot reads as result 1.
//
// The slots of a user: manual saves 0, 1, ... (a save to slot -1 is a new
// one at the first free index; deleting one moves those after it up), the
// autosave (-2) and the quicksave (-3). Each keeps the date it was written
// on the host's calendar and a sequence number, which tells the latest save
// (a load of slot -1 reads it). In a folder a save is "user<U>_slot<N>.sav",
// "user<U>_autosave.sav" or "user<U>_quicksave.sav", with its date and
// sequence in a ".info" file beside it. The save list's infos come from the
// 104-byte game header of each save (level, level name, play time,
// difficulty); a save whose header or content cannot be read is listed as
// corrupt.
//
// The storage device: chosen at start and plugged in. Unplugged it is
// unreachable (status 2) and every save, load and list fails or is empty;
// not chosen (status 1) until selectDevice chooses it, which the player may
// decline. It holds a number of saves (all users together); beyond it, a
// save that needs a new file fails. Profiles (the platform's profile block
// of a user) and the display configuration are written beside the saves.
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
    // Results of any storage operation when the device is not ready or full.
    static constexpr int32_t kDeviceUnavailable = 3;
    static constexpr int32_t kDeviceFull = 5;
    // The result of selectDevice declined by the player.
    static constexpr int32_t kDeclined = 1;
    static constexpr uint32_t kHeaderSize = 104;

    explicit SaveService(Host& host) : m_host(host) {}

    // Slots as files of the folder (see above); in memory while no folder is set.
    void setFolder(const std::string& folder) { m_folder = folder; }

    // --- the storage device
    void setDeviceChosen(bool chosen)
    {
        m_deviceChosen = chosen;
        ++m_generation;
    }
    void setDevicePlugged(bool plugged)
    {
        m_devicePlugged = plugged;
        ++m_generation;
    }
    // selectDevice is declined from now on (the player says no).
    void setSelectionDeclined(bool declined) { m_declineSelection = declined; }
    // How many saves the device holds (64 at first).
    void setDeviceCapacity(int32_t saves) { m_capacity = saves; }
    // The profile block written for a user; empty when none.
    std::vector<uint8_t> savedProfile(Zendel::zdiUserId user) const;
    // Profile writes finish with this code from now on (0: they succeed), as
    // on a profile storage that cannot be reached.
    void failProfileSaves(int32_t code) { m_profileFailure = code; }
    // The machine starts again: the user's profile block on the platform is
    // what the storage holds (gone when it was never written there).
    void restoreProfile(Zendel::zdiUserId user);
    // The display configuration last written ("" when none): "W H windowed textures".
    const std::string& displayConfig() const { return m_displayConfig; }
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
    // The bytes of a save: the file header (mark, format, length and CRC-32
    // of the rest), the game's 104-byte header, then the state stream.
    static std::vector<uint8_t> sealSave(const uint8_t* header, const std::vector<uint8_t>& content);
    // Checks a save's file header, checksum and game header and reads its
    // stream into content; false with the reason otherwise.
    static bool checkSave(const std::vector<uint8_t>& bytes, Archive& content, std::string& reason);
    // Why the last load refused its save ("" when it did not).
    const std::string& lastRefusal() const { return m_lastRefusal; }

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
    // Answers the device status once the task runs; the users checked, in order.
    Zendel::zdiAsyncHandle checkStorage(Zendel::zdiUserId user) override;
    const std::vector<Zendel::zdiUserId>& storageChecks() const { return m_storageChecks; }
    void resetState() override;
    Zendel::zdiAsyncHandle selectDevice(Zendel::zdiUserId user, bool force, bool change) override;
    Zendel::zdiAsyncHandle mountDevice(Zendel::zdiUserId user) override;
    int32_t getDeviceStatus() override;
    int32_t getDeviceState(int32_t purpose) override;
    Zendel::zdiAsyncHandle enumerateSaves(Zendel::zdiUserId user, int32_t maxSaves, bool withAutosaves,
                                          bool withQuicksaves) override;
    void releaseSaveList() override;
    int32_t getSaveCount() override;
    int32_t getAutosaveCount() override;
    int32_t getQuicksaveCount() override;
    const Zendel::zdiSaveInfo* getSaveInfo(int32_t index) override;
    const Zendel::zdiSaveInfo* getAutosaveInfo(int32_t index) override;
    const Zendel::zdiSaveInfo* getQuicksaveInfo(int32_t index) override;
    int32_t getAutosaveSlot() override;
    int32_t getLastSaveIndex() override;
    Zendel::zdiAsyncHandle loadSaveData(Zendel::zdiUserId user, int32_t slot, Zendel::zdiHandle* outSave) override;
    Zendel::zdiAsyncHandle deleteSave(Zendel::zdiUserId user, int32_t slot) override;
    Zendel::zdiAsyncHandle saveProfile(Zendel::zdiUserId user) override;
    bool writeDisplayConfig(int32_t width, int32_t height, bool windowed, bool highTextures) override;

    // The level states kept with a session world go with it.
    void forgetWorld(Zendel::zdiHandle world) { m_levelStates.erase(world); }
    // The world of the last loadGame (0 when it read nothing).
    Zendel::zdiHandle lastLoadedWorld() const { return m_lastLoaded; }

    // Every save written and every slot read, in order, as a host's storage
    // log shows them: the slot as resolved (a new save's index, the latest
    // save for -1), what a read answered, and the bytes involved, so that a
    // run can tell which save a player made and which one they loaded.
    struct Operation
    {
        bool write = false;
        Zendel::zdiUserId user = 0;
        int32_t slot = 0;
        int32_t result = 0;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Operation>& history() const { return m_history; }
    // Forgets the log (a process that loads saves without end keeps it bounded).
    void clearHistory() { m_history.clear(); }

private:
    using Entries = std::vector<Archive::Entry>;
    // What is kept beside a save's bytes.
    struct SlotMeta
    {
        uint32_t day = 0; // the date: zdDate day number and seconds of the day
        uint32_t seconds = 0;
        uint64_t sequence = 0; // higher: written later
    };
    struct Stored
    {
        std::vector<uint8_t> bytes;
        SlotMeta meta;
    };
    bool deviceReady() { return getDeviceStatus() == Zendel::zdiSaveDeviceReady; }
    std::string slotPath(Zendel::zdiUserId user, int32_t slot) const;
    // The slots a user has, manual ones in index order, then -2 and -3.
    std::vector<int32_t> storedSlots(Zendel::zdiUserId user) const;
    int32_t storedCount() const; // all users'
    SlotMeta slotMeta(Zendel::zdiUserId user, int32_t slot) const;
    // -1 to the latest save (-1 when none); others as they are.
    int32_t resolveSlot(Zendel::zdiUserId user, int32_t slot) const;
    // Writes a slot (-1: the first free manual index) dated now; 0 or a failure code.
    int32_t writeSave(Zendel::zdiUserId user, int32_t slot, const std::vector<uint8_t>& bytes);
    bool writeSlot(Zendel::zdiUserId user, int32_t slot, const std::vector<uint8_t>& bytes);
    bool writeMeta(Zendel::zdiUserId user, int32_t slot, const SlotMeta& meta);
    bool removeSlot(Zendel::zdiUserId user, int32_t slot);
    bool moveSlot(Zendel::zdiUserId user, int32_t from, int32_t to);
    // 0 or a failure code.
    int32_t eraseSave(Zendel::zdiUserId user, int32_t slot);
    // The list's user: the enumerated one, else the platform's current user.
    Zendel::zdiUserId listUser();
    // Rebuilds the infos when the store or the user changed.
    void refreshInfos();
    Zendel::zdiSaveInfo infoOf(Zendel::zdiUserId user, int32_t slot) const;
    // Reads a slot into a new session world: 0 with its handle, else the failure code.
    int32_t readSlot(Zendel::zdiUserId user, int32_t slot, Zendel::zdiHandle& world);
    int32_t readSlotInto(Zendel::zdiUserId user, int32_t slot, Zendel::zdiHandle& world);
    bool restoreSnapshot(const Entries& entries, Zendel::zdiHandle world);

    Host& m_host;
    std::vector<Operation> m_history;
    std::string m_folder;
    std::map<std::pair<Zendel::zdiUserId, int32_t>, Stored> m_slots;
    std::map<Zendel::zdiUserId, std::vector<uint8_t>> m_profiles;
    std::string m_displayConfig;
    bool m_deviceChosen = true;
    bool m_devicePlugged = true;
    bool m_declineSelection = false;
    int32_t m_capacity = 64;
    // The save list: its parameters while enumerated, and the infos built
    // for the store as it was at generation m_infoGeneration.
    struct List
    {
        bool live = false;
        Zendel::zdiUserId user = 0;
        int32_t maxSaves = 0;
        bool withAutosaves = false;
        bool withQuicksaves = false;
    } m_list;
    uint64_t m_generation = 1; // changes with every write, delete and device change
    uint64_t m_infoGeneration = 0;
    Zendel::zdiUserId m_infoUser = 0;
    int32_t m_manualCount = 0;
    std::vector<Zendel::zdiSaveInfo> m_saveInfos;
    std::vector<Zendel::zdiSaveInfo> m_autosaveInfos;
    std::vector<Zendel::zdiSaveInfo> m_quicksaveInfos;
    std::map<Zendel::zdiSnapshotHandle, Archive> m_snapshots;
    // Per session world: level name -> the level's state.
    std::map<Zendel::zdiHandle, std::map<std::string, Entries>> m_levelStates;
    Zendel::zdiSnapshotHandle m_nextSnapshot = 0x50000000;
    int32_t m_saveFailure = 0;
    int32_t m_profileFailure = 0;
    bool m_refuseSnapshots = false;
    Zendel::zdiUserId m_sessionUser = 0;
    int m_resets = 0;
    uint32_t m_loadCount = 0;
    Zendel::zdiHandle m_lastLoaded = 0;
    std::vector<uint8_t> m_lastHeader;
    std::string m_lastRefusal;
    std::vector<std::string> m_faults;
    std::vector<Zendel::zdiUserId> m_storageChecks;
};
} // namespace ZendelHost
