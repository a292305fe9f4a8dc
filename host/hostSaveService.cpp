/*
 * Keeps a user's saves, profile and display settings for the host, in memory while m_folder is
 * empty and as files in that folder otherwise. A save starts as a snapshot of a session world,
 * which saveGame turns into a sealed byte block and writeSave puts in a slot; a load goes back
 * through readSlotInto, checkSave and restoreSnapshot into a newly made world. Saving, loading and
 * deleting for the game run as tasks queued on the host's async service, so their effect shows
 * only once the task has run. Writes, removals and moves of slots raise m_generation, by which the
 * cached save list knows that it is out of date.
 */
#include "hostSaveService.h"

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/ginGameInterface.h"
#include "hostZendel.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace ZendelHost
{
namespace
{
// Four characters without a terminating NUL, so the mark is copied and compared by length and must
// not be used as a C string.
constexpr char kMagic[4] = {'Z', 'S', 'A', 'V'};
// Format 2: the file header carries the length of what follows it and a
// CRC-32 of it, so that damage anywhere in a save (a flipped bit in the
// game's header as much as in the stream) is refused instead of loaded.
constexpr uint32_t kFormat = 2;
// magic, format, length of the rest, CRC-32 of the rest.
constexpr size_t kFileHeaderSize = 16;

// Puts a little-endian word together byte by byte, so the result depends neither on the machine's
// byte order nor on alignment. The casts come before the shifts because a plain uint8_t would be
// promoted to int, and a top byte of 0x80 or more would reach its sign bit.
uint32_t readWord(const uint8_t* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}
// Counterpart of readWord, lowest byte first: 0x01020304 is appended as 04 03 02 01.
void appendWord(std::vector<uint8_t>& bytes, uint32_t word)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
}

// CRC-32 (IEEE 802.3, reflected): every single and double bit error and
// every burst up to 32 bits changes it.
uint32_t crc32Of(const uint8_t* bytes, size_t size)
{
    // The table is built once, on the first call, and shared by later ones.
    static const auto table = []
    {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n)
        {
            // Eight steps, one per bit of n, shifting right because the CRC is reflected. For n =
            // 128 seven plain shifts bring c down to 1 and the eighth gives 0xEDB88320, which
            // becomes t[128].
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // The start value and the final inversion belong to the checksum: changing either makes the
    // saves already written fail checkSave. Empty input gives 0.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

Archive::Entry chunkBegin(const std::string& name)
{
    Archive::Entry e;
    e.kind = Archive::EntryKind::ChunkBegin;
    e.key = name;
    return e;
}
Archive::Entry chunkEnd()
{
    Archive::Entry e;
    e.kind = Archive::EntryKind::ChunkEnd;
    return e;
}
// The kind stays at the Entry's default. restoreSnapshot takes the class names only from entries
// whose kind is Value and whose valueKind is Text.
Archive::Entry textValue(const std::string& key, const std::string& text)
{
    Archive::Entry e;
    e.key = key;
    e.valueKind = Archive::ValueKind::Text;
    e.text = text;
    return e;
}

// The index of the closing entry of the chunk opening at `begin`, or 0 when
// the stream ends first.
size_t closingOf(const std::vector<Archive::Entry>& entries, size_t begin)
{
    // Counts nesting, so an inner chunk's end is not taken for the outer one. With begin A, begin
    // B, end, end at 0 to 3, a search from 0 gives 3 and one from 1 gives 2. The entry at `begin`
    // must itself open a chunk; its end then lies at 1 or later, which leaves 0 free to mean not
    // found.
    int depth = 0;
    for (size_t i = begin; i < entries.size(); ++i)
    {
        if (entries[i].kind == Archive::EntryKind::ChunkBegin)
            ++depth;
        else if (entries[i].kind == Archive::EntryKind::ChunkEnd && --depth == 0)
            return i;
    }
    return 0;
}
} // namespace

// User 7 and slot 3 give "user7_slot3.sav" in the folder. storedSlots parses these names back, so
// the two must change together. The info file adds ".info" to the whole name, which gives it
// another extension and keeps it out of the listings.
std::string SaveService::slotPath(Zendel::zdiUserId user, int32_t slot) const
{
    const std::string base = m_folder + "/user" + std::to_string(user);
    if (slot == Zendel::kSaveSlotAutosave)
        return base + "_autosave.sav";
    if (slot == Zendel::kSaveSlotQuicksave)
        return base + "_quicksave.sav";
    return base + "_slot" + std::to_string(slot) + ".sav";
}

// Lists the slots that hold bytes: manual ones in rising order, then the autosave, then the
// quicksave. writeSave and eraseSave depend on the rising order.
std::vector<int32_t> SaveService::storedSlots(Zendel::zdiUserId user) const
{
    std::vector<int32_t> manual;
    bool autosave = false, quicksave = false;
    // The test for a manual slot comes first, so the autosave and quicksave constants must be
    // negative to be told apart from it.
    auto note = [&](int32_t slot)
    {
        if (slot >= 0)
            manual.push_back(slot);
        else if (slot == Zendel::kSaveSlotAutosave)
            autosave = true;
        else if (slot == Zendel::kSaveSlotQuicksave)
            quicksave = true;
    };
    if (m_folder.empty())
    {
        for (const auto& [key, stored] : m_slots)
            if (key.first == user && !stored.bytes.empty())
                note(key.second);
    }
    else
    {
        // With an error code given, a folder that cannot be opened yields an empty listing instead
        // of an exception.
        std::error_code error;
        // The underscore closes the number, so user 1 does not pick up the files of user 12.
        const std::string prefix = "user" + std::to_string(user) + "_";
        for (const auto& entry : std::filesystem::directory_iterator(m_folder, error))
        {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) != 0 || entry.path().extension() != ".sav" || !entry.is_regular_file(error) ||
                entry.file_size(error) == 0)
                continue;
            // Cuts off the prefix and the four characters of ".sav". For "user3_slot12.sav" that
            // is 16 - 6 - 4 = 6 characters, "slot12".
            const std::string rest = name.substr(prefix.size(), name.size() - prefix.size() - 4);
            if (rest == "autosave")
                note(Zendel::kSaveSlotAutosave);
            else if (rest == "quicksave")
                note(Zendel::kSaveSlotQuicksave);
            else if (rest.rfind("slot", 0) == 0 && rest.size() > 4 && rest.size() <= 13 &&
                     rest.find_first_not_of("0123456789", 4) == std::string::npos)
            {
                // The length limit of 13 leaves at most nine digits after "slot", and they were
                // checked to be digits, so the conversion can neither throw nor overflow.
                const long long index = std::stoll(rest.substr(4));
                if (index <= 0x7FFFFFFF)
                    note(int32_t(index));
            }
        }
    }
    // A directory is listed in no particular order, and the map's order is not relied on either.
    std::sort(manual.begin(), manual.end());
    if (autosave)
        manual.push_back(Zendel::kSaveSlotAutosave);
    if (quicksave)
        manual.push_back(Zendel::kSaveSlotQuicksave);
    return manual;
}

// Counts the saves of all users together, since the capacity it is compared with belongs to the
// device and not to one user.
int32_t SaveService::storedCount() const
{
    if (m_folder.empty())
    {
        int32_t count = 0;
        for (const auto& [key, stored] : m_slots)
            count += stored.bytes.empty() ? 0 : 1;
        return count;
    }
    int32_t count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error))
        if (entry.path().extension() == ".sav" && entry.path().filename().string().rfind("user", 0) == 0 &&
            entry.is_regular_file(error))
            ++count;
    return count;
}

// Gives the date and sequence number kept beside a save. An unknown slot gives the default values.
SaveService::SlotMeta SaveService::slotMeta(Zendel::zdiUserId user, int32_t slot) const
{
    SlotMeta meta;
    if (m_folder.empty())
    {
        auto it = m_slots.find({user, slot});
        return it == m_slots.end() ? meta : it->second.meta;
    }
    // A save without its info file (copied in by hand) reads as the
    // calendar's first day, older than any other.
    std::ifstream file(slotPath(user, slot) + ".info");
    // Read into a separate value, so that an info file that breaks off halfway leaves the defaults
    // and not a mixture.
    SlotMeta read;
    if (file >> read.day >> read.seconds >> read.sequence)
        meta = read;
    return meta;
}

// Turns kSaveSlotNew into the slot written last and passes other slots through unchecked. With
// sequences 4 in slot 0, 7 in slot 1 and 6 in the autosave, the answer is slot 1. The sequence
// decides and not the date, as two saves may carry the same second. The answer may be the autosave
// or quicksave slot, and is -1 when the user has no save.
int32_t SaveService::resolveSlot(Zendel::zdiUserId user, int32_t slot) const
{
    if (slot != Zendel::kSaveSlotNew)
        return slot;
    int32_t latest = -1;
    uint64_t best = 0;
    for (int32_t stored : storedSlots(user))
    {
        const uint64_t sequence = slotMeta(user, stored).sequence;
        // The first slot is taken whatever its sequence, so a lone save without an info file is
        // still found. On equal sequences the earlier one in storedSlots' order stays.
        if (latest == -1 || sequence > best)
        {
            latest = stored;
            best = sequence;
        }
    }
    return latest;
}

bool SaveService::hasSlot(Zendel::zdiUserId user, int32_t slot) const { return !slotBytes(user, slot).empty(); }

// Gives the sealed bytes of a slot. A slot that cannot be resolved, an absent save and a file that
// does not open all give an empty vector, which callers read as no save.
std::vector<uint8_t> SaveService::slotBytes(Zendel::zdiUserId user, int32_t slot) const
{
    slot = resolveSlot(user, slot);
    if (slot < Zendel::kSaveSlotQuicksave || slot == Zendel::kSaveSlotNew)
        return {};
    if (m_folder.empty())
    {
        auto it = m_slots.find({user, slot});
        return it == m_slots.end() ? std::vector<uint8_t>{} : it->second.bytes;
    }
    std::ifstream file(slotPath(user, slot), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Goes through writeSave and eraseSave, so the device and capacity checks apply here too, and
// erasing moves the later manual saves. The result code is dropped.
void SaveService::setSlotBytes(Zendel::zdiUserId user, int32_t slot, const std::vector<uint8_t>& bytes)
{
    if (bytes.empty())
        eraseSave(user, slot);
    else
        writeSave(user, slot, bytes);
}

// Stores the bytes alone; the caller must follow with writeMeta, or the slot keeps the date and
// sequence it had before. The generation goes up even when the write fails.
bool SaveService::writeSlot(Zendel::zdiUserId user, int32_t slot, const std::vector<uint8_t>& bytes)
{
    ++m_generation;
    if (m_folder.empty())
    {
        m_slots[{user, slot}].bytes = bytes;
        return true;
    }
    // Opening a file for writing creates no directories, so the folder has to exist already.
    std::ofstream file(slotPath(user, slot), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}

bool SaveService::writeMeta(Zendel::zdiUserId user, int32_t slot, const SlotMeta& meta)
{
    if (m_folder.empty())
    {
        m_slots[{user, slot}].meta = meta;
        return true;
    }
    std::ofstream file(slotPath(user, slot) + ".info", std::ios::trunc);
    // The order day, seconds, sequence is the one slotMeta reads back.
    file << meta.day << ' ' << meta.seconds << ' ' << meta.sequence << '\n';
    return bool(file);
}

bool SaveService::removeSlot(Zendel::zdiUserId user, int32_t slot)
{
    ++m_generation;
    if (m_folder.empty())
        return m_slots.erase({user, slot}) != 0;
    std::error_code error;
    // Only the save's own file decides the result. The info file may be absent, so a failure to
    // remove it is not reported.
    const bool removed = std::filesystem::remove(slotPath(user, slot), error);
    std::filesystem::remove(slotPath(user, slot) + ".info", error);
    return removed;
}

// Moves a save together with its date and sequence, replacing what is at the target. Both renames
// are needed to keep a save and its info file paired; only the first decides the result.
bool SaveService::moveSlot(Zendel::zdiUserId user, int32_t from, int32_t to)
{
    ++m_generation;
    if (m_folder.empty())
    {
        auto it = m_slots.find({user, from});
        if (it == m_slots.end())
            return false;
        // Taken out before the erase, which ends the iterator's validity, and put in afterwards
        // under the new key.
        Stored stored = std::move(it->second);
        m_slots.erase(it);
        m_slots[{user, to}] = std::move(stored);
        return true;
    }
    std::error_code error;
    std::filesystem::rename(slotPath(user, from), slotPath(user, to), error);
    if (error)
        return false;
    std::filesystem::rename(slotPath(user, from) + ".info", slotPath(user, to) + ".info", error);
    return true;
}

// Stores sealed bytes and returns 0 or one of the failure codes. Only a write that succeeded
// enters the history. It runs inside saveGame's task and also directly, from setSlotBytes.
int32_t SaveService::writeSave(Zendel::zdiUserId user, int32_t slot, const std::vector<uint8_t>& bytes)
{
    if (slot < Zendel::kSaveSlotQuicksave)
        return kNoSave;
    if (!deviceReady())
        return kDeviceUnavailable;
    const std::vector<int32_t> slots = storedSlots(user);
    if (slot == Zendel::kSaveSlotNew)
    {
        // Finds the lowest free manual slot in one pass, which works because the list is in rising
        // order. With slots 0, 1 and 3 stored, the candidate goes 0, 1, 2 and stays at 2. The
        // negative slots at the end of the list never match it.
        slot = 0;
        for (int32_t stored : slots)
            if (stored == slot)
                ++slot;
    }
    // Only a save that adds a slot needs room; overwriting an existing one is allowed on a full
    // device.
    const bool isNew = std::find(slots.begin(), slots.end(), slot) == slots.end();
    if (isNew && storedCount() >= m_capacity)
        return kDeviceFull;
    // The new sequence is one above the highest of this user's saves, which makes this save the
    // one resolveSlot calls the latest.
    SlotMeta meta;
    const CommonCore::zdDate now = m_host.currentDate();
    meta.day = now.getDayNumber();
    meta.seconds = now.getSecondsOfDay();
    for (int32_t stored : slots)
        meta.sequence = std::max(meta.sequence, slotMeta(user, stored).sequence);
    ++meta.sequence;
    if (!writeSlot(user, slot, bytes) || !writeMeta(user, slot, meta))
        return kDamagedSave;
    m_history.push_back({true, user, slot, 0, bytes});
    return 0;
}

// Removes a save and closes the gap it leaves among the manual ones. Accepts kSaveSlotNew for the
// latest save. Erasing the autosave or quicksave moves nothing.
int32_t SaveService::eraseSave(Zendel::zdiUserId user, int32_t slot)
{
    if (!deviceReady())
        return kDeviceUnavailable;
    slot = resolveSlot(user, slot);
    // Taken before the removal and walked in rising order, so each move goes into the slot just
    // emptied. Erasing 1 from 0, 1, 2, 3 moves 2 to 1, then 3 to 2; the other way round, 3 would
    // overwrite 2.
    const std::vector<int32_t> slots = storedSlots(user);
    if (slot < Zendel::kSaveSlotQuicksave || std::find(slots.begin(), slots.end(), slot) == slots.end())
        return kNoSave;
    if (!removeSlot(user, slot))
        return kDamagedSave;
    // The manual saves after it move up, so that the list's indexes stay
    // the slots' own.
    if (slot >= 0)
        for (int32_t stored : slots)
            if (stored > slot && !moveSlot(user, stored, stored - 1))
                return kDamagedSave;
    return 0;
}

// The pointer leads into the stored snapshot, so it must not be used after releaseOperation or
// saveGame has taken that handle. Null means an unknown handle.
const Archive* SaveService::snapshot(Zendel::zdiSnapshotHandle handle) const
{
    auto it = m_snapshots.find(handle);
    return it == m_snapshots.end() ? nullptr : &it->second;
}

std::vector<std::string> SaveService::storedLevels(Zendel::zdiHandle sessionRoot) const
{
    std::vector<std::string> names;
    auto it = m_levelStates.find(sessionRoot);
    if (it != m_levelStates.end())
        for (const auto& [name, entries] : it->second)
            names.push_back(name);
    return names;
}

// Keeps what the game writes of one level's objects, under the session's root and the level's
// name. Storing the same level again replaces its earlier state. createSnapshot later puts the
// states of its session into the save.
void SaveService::storeWorldState(Zendel::zdiHandle worldRoot, Zendel::zdiHandle sessionRoot)
{
    World* world = m_host.worlds().find(worldRoot);
    ZendelGame::ginGameInterface* game = m_host.worlds().game();
    if (!world || !m_host.worlds().find(sessionRoot) || !game)
    {
        m_faults.push_back("storeWorldState: unknown world");
        return;
    }
    Archive state;
    state.startWriting();
    game->serializeWorldObjects(&state, worldRoot);
    m_levelStates[sessionRoot][world->getName()] = state.entries();
}

// Hands a level its stored state back. A session or level without one is no fault, since a level
// entered for the first time has nothing to restore.
void SaveService::restoreWorldState(Zendel::zdiHandle worldRoot, Zendel::zdiHandle sessionRoot)
{
    World* world = m_host.worlds().find(worldRoot);
    ZendelGame::ginGameInterface* game = m_host.worlds().game();
    if (!world || !game)
    {
        m_faults.push_back("restoreWorldState: unknown world");
        return;
    }
    auto session = m_levelStates.find(sessionRoot);
    if (session == m_levelStates.end())
        return;
    auto level = session->second.find(world->getName());
    if (level == session->second.end())
        return;
    Archive state;
    state.assign(level->second);
    // The game uses the same serializeWorldObjects call for both directions; the archive's mode
    // decides whether it writes or reads.
    state.startReading();
    game->serializeWorldObjects(&state, worldRoot);
}

// Builds the stream that a save carries: four chunks named Objects, State, World and Levels.
// restoreSnapshot insists on these names in this order. Returns 0 when snapshots are refused or
// when the world or the game is not there.
Zendel::zdiSnapshotHandle SaveService::createSnapshot(Zendel::zdiHandle sessionWorld)
{
    World* world = m_host.worlds().find(sessionWorld);
    ZendelGame::ginGameInterface* game = m_host.worlds().game();
    if (m_refuseSnapshots || !world || !game)
        return 0;
    Entries entries;
    // The actors, to be made again on a load.
    entries.push_back(chunkBegin("Objects"));
    for (Zendel::zdiEngineId id : world->objects())
    {
        EngineObject* object = m_host.scene().object(id);
        // Only root objects with a game object are listed. Child objects and component records are
        // left out because the actors' components are made again by initActorComponents on a load.
        if (!object || object->parent() || object->componentRecord() || !object->getGameObject())
            continue;
        // The name may be null, in which case the class is stored as empty text and a load makes
        // the engine object without an actor.
        const char* gameClass = game->getObjectName(object->getGameObject());
        entries.push_back(chunkBegin(object->name()));
        entries.push_back(textValue("EngineClass", object->engineClass()));
        entries.push_back(textValue("GameClass", gameClass ? gameClass : ""));
        entries.push_back(chunkEnd());
    }
    entries.push_back(chunkEnd());
    // The state of each actor and of each savable component, object by object.
    Archive state;
    state.startWriting();
    for (Zendel::zdiEngineId id : world->objects())
    {
        EngineObject* object = m_host.scene().object(id);
        ZendelGame::gcoGameObject* saved = nullptr;
        if (!object)
            continue;
        // A component counts only when it is savable, and an ordinary object only when it has no
        // parent. Components need their own state here although the Objects chunk leaves them out.
        if (EngineComponent* record = object->componentRecord())
            saved = record->isSavable() ? record->getGameObject() : nullptr;
        else if (!object->parent())
            saved = object->getGameObject();
        if (!saved)
            continue;
        // The engine name is the key by which a load finds the object again, so names have to be
        // unique within the world.
        state.beginChunk(object->name().c_str());
        game->serializeObject(saved, &state);
        state.endChunk();
    }
    entries.push_back(chunkBegin("State"));
    entries.insert(entries.end(), state.entries().begin(), state.entries().end());
    entries.push_back(chunkEnd());
    // What the game writes of the world's objects as a level state.
    state.startWriting();
    game->serializeWorldObjects(&state, sessionWorld);
    entries.push_back(chunkBegin("World"));
    entries.insert(entries.end(), state.entries().begin(), state.entries().end());
    entries.push_back(chunkEnd());
    entries.push_back(chunkBegin("Levels"));
    // States stored under this session's handle only; the levels of other sessions stay out of the
    // save.
    auto levels = m_levelStates.find(sessionWorld);
    if (levels != m_levelStates.end())
        for (const auto& [name, level] : levels->second)
        {
            entries.push_back(chunkBegin(name));
            entries.insert(entries.end(), level.begin(), level.end());
            entries.push_back(chunkEnd());
        }
    entries.push_back(chunkEnd());
    Zendel::zdiSnapshotHandle handle = m_nextSnapshot++;
    m_snapshots[handle].assign(std::move(entries));
    return handle;
}

// Drops a snapshot that will not be saved. saveGame takes its snapshot away itself, so releasing
// the same handle afterwards is recorded as a fault.
void SaveService::releaseOperation(Zendel::zdiSnapshotHandle snapshot)
{
    if (m_snapshots.erase(snapshot) == 0)
        m_faults.push_back("release of an unknown snapshot " + std::to_string(snapshot));
}

// Seals the save at once and queues only the writing. The world may change and the header's buffer
// may go as soon as this returns. An unknown snapshot still gets a task, which ends in
// kDamagedSave, so the caller learns of it the usual way.
Zendel::zdiAsyncHandle SaveService::saveGame(Zendel::zdiUserId user, int32_t slot, Zendel::zdiSnapshotHandle snapshot,
                                             const void* header)
{
    // The snapshot is the host's from here on, whatever happens.
    auto found = m_snapshots.find(snapshot);
    std::vector<uint8_t> content;
    const bool known = found != m_snapshots.end();
    if (known)
    {
        content = found->second.toBytes();
        m_snapshots.erase(found);
    }
    else
        m_faults.push_back("save of an unknown snapshot " + std::to_string(snapshot));
    // Without a header the save gets zeros, which checkSave accepts: the name is empty and the
    // numbers are not negative. A given header must be readable for kHeaderSize bytes.
    m_lastHeader.assign(kHeaderSize, 0);
    if (header)
        std::memcpy(m_lastHeader.data(), header, kHeaderSize);
    std::vector<uint8_t> bytes = sealSave(m_lastHeader.data(), content);
    // Fixed when the request is made: a later change of m_saveFailure does not touch saves already
    // queued. saveProfile, in contrast, looks at its failure setting when the task runs.
    const int32_t failure = m_saveFailure;
    return m_host.async().queueHostTask(
        [this, user, slot, known, failure, bytes = std::move(bytes)]()
        {
            if (failure != 0)
                return failure;
            if (!known)
                return kDamagedSave;
            return writeSave(user, slot, bytes);
        });
}

// Rebuilds a world from a save's stream: actors first, then the game's message, then object
// states, world state and level states. The state steps look objects up by name, so they can only
// follow the making of the actors. Each refusal comes before the first change to the world; the
// caller destroys the world when the answer is false.
bool SaveService::restoreSnapshot(const Entries& entries, Zendel::zdiHandle worldHandle)
{
    World* world = m_host.worlds().find(worldHandle);
    ZendelGame::ginGameInterface* game = m_host.worlds().game();
    if (!world || !game)
        return false;
    // The three chunks, in order, each whole.
    size_t at = 0;
    // First entry and end of each chunk's content, without its markers. If Objects opens at 0 and
    // closes at 5, its bounds are 1 and 5 and the next chunk must open at 6.
    size_t bounds[4][2] = {};
    const char* const names[4] = {"Objects", "State", "World", "Levels"};
    for (int part = 0; part < 4; ++part)
    {
        if (at >= entries.size() || entries[at].kind != Archive::EntryKind::ChunkBegin ||
            entries[at].key != names[part])
            return false;
        const size_t end = closingOf(entries, at);
        if (end == 0)
            return false;
        bounds[part][0] = at + 1;
        bounds[part][1] = end;
        at = end + 1;
    }
    // Entries after the last chunk also make the stream unacceptable.
    if (at != entries.size())
        return false;

    // The actors, made as the game made them: their components as the
    // world service's engine makes them (on demand or not).
    Scene& scene = m_host.scene();
    for (size_t i = bounds[0][0]; i < bounds[0][1];)
    {
        if (entries[i].kind != Archive::EntryKind::ChunkBegin)
        {
            ++i;
            continue;
        }
        // Not checked for 0: the surrounding chunk was found whole, so a chunk opened inside it
        // also closes inside it. The later loops rest on the same fact.
        const size_t end = closingOf(entries, i);
        std::string engineClass, gameClass;
        for (size_t v = i + 1; v < end; ++v)
            if (entries[v].kind == Archive::EntryKind::Value && entries[v].valueKind == Archive::ValueKind::Text)
            {
                if (entries[v].key == "EngineClass")
                    engineClass = entries[v].text;
                else if (entries[v].key == "GameClass")
                    gameClass = entries[v].text;
            }
        // An object that is already in the world under that name is left as it is, so no second
        // one is made.
        if (!entries[i].key.empty() && !scene.find(*world, entries[i].key))
        {
            EngineObject& object = scene.createObject(*world, entries[i].key);
            object.setEngineClass(engineClass);
            scene.addSceneNode(object, {-1, -1, -1}, {1, 1, 1});
            ZendelGame::gcoGameActor* actor = nullptr;
            if (!gameClass.empty())
                game->createActorByName(&actor, gameClass.c_str(), object.getHandle());
            // Its components next, before the next actor: the world's
            // objects come back in the order the game first made them.
            if (actor)
            {
                // Components are made before the actor is activated, so activation finds them in
                // place.
                game->initActorComponents(actor);
                game->activateActor(actor);
            }
        }
        i = end + 1;
    }
    ZendelGame::gcoGameEvent loaded;
    loaded.kind = 2;
    loaded.code = 2;
    // Converted to zdiWorld* before it becomes a number, because the base's address may differ
    // from the World's own and the receiver can only cast back to the type that was put in.
    loaded.param0 = reinterpret_cast<intptr_t>(static_cast<Zendel::zdiWorld*>(world));
    game->sendManagerMessage(nullptr, &loaded);

    // Each saved object's state, found again by its engine name.
    for (size_t i = bounds[1][0]; i < bounds[1][1];)
    {
        if (entries[i].kind != Archive::EntryKind::ChunkBegin)
        {
            ++i;
            continue;
        }
        const size_t end = closingOf(entries, i);
        // An object that was not made again, or that has no game object, is passed over and its
        // state is dropped; the rest of the load goes on.
        EngineObject* object = scene.find(*world, entries[i].key);
        ZendelGame::gcoGameObject* saved = nullptr;
        if (object)
            saved = object->componentRecord() ? object->componentRecord()->getGameObject() : object->getGameObject();
        if (saved)
        {
            Archive state;
            // Leaves out the object's own begin and end markers, so the game reads just what
            // serializeObject wrote between them.
            state.assign(Entries(entries.begin() + long(i + 1), entries.begin() + long(end)));
            state.startReading();
            game->serializeObject(saved, &state);
        }
        i = end + 1;
    }
    Archive state;
    state.assign(Entries(entries.begin() + long(bounds[2][0]), entries.begin() + long(bounds[2][1])));
    state.startReading();
    game->serializeWorldObjects(&state, worldHandle);

    // Filed under the new world's handle, since the saved session's handle means nothing now.
    // restoreWorldState finds the states when it is given this world as the session root.
    std::map<std::string, Entries>& levels = m_levelStates[worldHandle];
    for (size_t i = bounds[3][0]; i < bounds[3][1];)
    {
        if (entries[i].kind != Archive::EntryKind::ChunkBegin)
        {
            ++i;
            continue;
        }
        const size_t end = closingOf(entries, i);
        levels[entries[i].key] = Entries(entries.begin() + long(i + 1), entries.begin() + long(end));
        i = end + 1;
    }
    return true;
}

// Lays out the mark at 0, the format at 4, the length at 8, the CRC at 12, the game's header at 16
// and the stream after it. Length and CRC cover the header and the stream together. checkSave
// reads the same offsets, so a change here needs one there and another format number.
std::vector<uint8_t> SaveService::sealSave(const uint8_t* header, const std::vector<uint8_t>& content)
{
    std::vector<uint8_t> rest(header, header + kHeaderSize);
    rest.insert(rest.end(), content.begin(), content.end());
    std::vector<uint8_t> bytes(kMagic, kMagic + 4);
    appendWord(bytes, kFormat);
    appendWord(bytes, uint32_t(rest.size()));
    appendWord(bytes, crc32Of(rest.data(), rest.size()));
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

// Tests a save from the outside in, and each test makes the next read possible: the size before
// the words, the length before the CRC, the CRC before the game's header. On a refusal `reason`
// tells why; on success it is empty and `content` holds the stream.
bool SaveService::checkSave(const std::vector<uint8_t>& bytes, Archive& content, std::string& reason)
{
    if (bytes.size() < kFileHeaderSize)
    {
        reason = "shorter than the save header (" + std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    if (std::memcmp(bytes.data(), kMagic, 4) != 0)
    {
        reason = "not a save (no ZSAV mark)";
        return false;
    }
    // Compared before the length and checksum, so a save of another format is reported as such and
    // not as damaged.
    const uint32_t format = readWord(bytes.data() + 4);
    if (format != kFormat)
    {
        reason = "save format " + std::to_string(format) + ", this host reads " + std::to_string(kFormat);
        return false;
    }
    const uint32_t length = readWord(bytes.data() + 8);
    if (length != bytes.size() - kFileHeaderSize)
    {
        reason = "the header gives " + std::to_string(length) + " bytes of content, the file holds " +
                 std::to_string(bytes.size() - kFileHeaderSize);
        return false;
    }
    // Keeps the reads inside the game's header within the buffer, and the subtraction in the
    // fromBytes call from wrapping round.
    if (length < kHeaderSize)
    {
        reason = "no room for the game's header";
        return false;
    }
    const uint8_t* rest = bytes.data() + kFileHeaderSize;
    const uint32_t checksum = readWord(bytes.data() + 12);
    if (crc32Of(rest, length) != checksum)
    {
        reason = "checksum mismatch: the save is damaged";
        return false;
    }
    // The game's header: its level name is NUL-terminated inside its 30
    // bytes, the level and the play time are not negative.
    if (std::memchr(rest + 64, 0, 30) == nullptr)
    {
        reason = "the game header's level name is not terminated";
        return false;
    }
    if (int32_t(readWord(rest + 60)) < 0 || int32_t(readWord(rest + 96)) < 0)
    {
        reason = "the game header's level or play time is negative";
        return false;
    }
    if (!content.fromBytes(rest + kHeaderSize, length - kHeaderSize))
    {
        reason = "the saved state cannot be read";
        return false;
    }
    reason.clear();
    return true;
}

// Wraps readSlotInto to record the attempt, failed ones too. The history gets the resolved slot
// instead of kSaveSlotNew, and the bytes only when the load succeeded.
int32_t SaveService::readSlot(Zendel::zdiUserId user, int32_t slot, Zendel::zdiHandle& worldHandle)
{
    const int32_t result = readSlotInto(user, slot, worldHandle);
    const int32_t resolved = resolveSlot(user, slot);
    m_history.push_back(
        {false, user, resolved, result, result == 0 ? slotBytes(user, resolved) : std::vector<uint8_t>()});
    return result;
}

// Does the load itself and returns 0 or a failure code; worldHandle is 0 unless it succeeded.
// m_lastRefusal is cleared first, so it describes this attempt and stays empty when the device or
// the save is missing.
int32_t SaveService::readSlotInto(Zendel::zdiUserId user, int32_t slot, Zendel::zdiHandle& worldHandle)
{
    worldHandle = 0;
    m_lastRefusal.clear();
    if (!deviceReady())
        return kDeviceUnavailable;
    const std::vector<uint8_t> bytes = slotBytes(user, slot);
    if (bytes.empty())
        return kNoSave;
    Archive content;
    std::string reason;
    if (!checkSave(bytes, content, reason))
    {
        m_lastRefusal = reason;
        return kDamagedSave;
    }
    // The counter rises with each world made, also for loads that fail afterwards, so a name is
    // not used twice. The world is made only after the bytes have passed checkSave.
    World& world = m_host.worlds().makeWorld("level_savedGame_" + std::to_string(m_loadCount++));
    if (!restoreSnapshot(content.entries(), world.getHandle()))
    {
        // The half-made world would otherwise stay among the host's worlds with no one holding its
        // handle.
        m_host.worlds().destroyWorld(world);
        m_lastRefusal = "the saved state does not make a session world";
        return kDamagedSave;
    }
    worldHandle = world.getHandle();
    return 0;
}

// Queues a load and answers whether it was queued, not whether it worked; that is the task's
// result. outWorld is set to 0 now and written again when the task runs, so it must stay valid
// until then. Both out pointers may be null.
bool SaveService::loadSlot(Zendel::zdiAsyncHandle* outOperation, Zendel::zdiUserId user, int32_t slot,
                           Zendel::zdiHandle* outWorld)
{
    if (outWorld)
        *outWorld = 0;
    Zendel::zdiAsyncHandle handle = m_host.async().queueHostTask(
        [this, user, slot, outWorld]()
        {
            Zendel::zdiHandle world = 0;
            int32_t result = readSlot(user, slot, world);
            if (outWorld)
                *outWorld = world;
            return result;
        });
    if (outOperation)
        *outOperation = handle;
    return handle != Zendel::kNoAsyncHandle;
}

// The caller gets no world handle here: the task leaves it in m_lastLoaded, which becomes 0 when
// the load fails.
Zendel::zdiAsyncHandle SaveService::loadGame(Zendel::zdiUserId user)
{
    return m_host.async().queueHostTask(
        [this, user]()
        {
            int32_t result = readSlot(user, -1, m_lastLoaded);
            return result;
        });
}

// The session's user changes when the task runs, not at the call.
Zendel::zdiAsyncHandle SaveService::beginUserSession(Zendel::zdiUserId user)
{
    return m_host.async().queueHostTask(
        [this, user]()
        {
            m_sessionUser = user;
            return 0;
        });
}

// The request is noted at the call, while the status is the one the device has when the task runs.
Zendel::zdiAsyncHandle SaveService::checkStorage(Zendel::zdiUserId user)
{
    m_storageChecks.push_back(user);
    return m_host.async().queueHostTask([this]() { return getDeviceStatus(); });
}

void SaveService::resetState() { ++m_resets; }

// --- the storage device ---------------------------------------------------------------------------

int32_t SaveService::getDeviceStatus()
{
    if (!m_deviceChosen)
        return Zendel::zdiSaveDeviceNone;
    return m_devicePlugged ? Zendel::zdiSaveDeviceReady : Zendel::zdiSaveDeviceUnreachable;
}

// A full device is told apart by whether deleting a save could make room. With a capacity of 3 and
// 3 saves it is full with saves; with a capacity of 0 and none it is simply full.
int32_t SaveService::getDeviceState(int32_t /*purpose*/)
{
    if (!deviceReady())
        return Zendel::zdiSaveDeviceDisconnected;
    if (storedCount() < m_capacity)
        return Zendel::zdiSaveDeviceFine;
    return storedCount() > 0 ? Zendel::zdiSaveDeviceFullWithSaves : Zendel::zdiSaveDeviceFull;
}

Zendel::zdiAsyncHandle SaveService::selectDevice(Zendel::zdiUserId /*user*/, bool force, bool change)
{
    return m_host.async().queueHostTask(
        [this, force, change]()
        {
            // A device already chosen and there stays chosen unless asked again.
            if (!force && !change && m_deviceChosen && m_devicePlugged)
                return 0;
            // A declined choice leaves m_deviceChosen as it was, so a device chosen earlier stays
            // chosen even after a forced request.
            if (m_declineSelection || !m_devicePlugged)
                return kDeclined;
            m_deviceChosen = true;
            // The list may have been cached as empty while there was no device, so it has to be
            // built again.
            ++m_generation;
            return 0;
        });
}

Zendel::zdiAsyncHandle SaveService::mountDevice(Zendel::zdiUserId /*user*/)
{
    return m_host.async().queueHostTask([this]() { return getDeviceStatus(); });
}

// --- the save list --------------------------------------------------------------------------------

Zendel::zdiAsyncHandle SaveService::enumerateSaves(Zendel::zdiUserId user, int32_t maxSaves, bool withAutosaves,
                                                   bool withQuicksaves)
{
    // The user and limits apply from the call on; the task only reports whether the device is
    // there. A negative maximum counts as 0.
    m_list.live = true;
    m_list.user = user;
    m_list.maxSaves = maxSaves < 0 ? 0 : maxSaves;
    m_list.withAutosaves = withAutosaves;
    m_list.withQuicksaves = withQuicksaves;
    // Setting the cached generation back makes it differ from m_generation, so the next getter
    // builds the list under the new limits even though no save has changed.
    m_infoGeneration = 0;
    return m_host.async().queueHostTask([this]() { return deviceReady() ? 0 : kDeviceUnavailable; });
}

// Ends the list and its limits. Pointers handed out by the info getters are no longer valid
// afterwards, and later calls list the platform's current user without limits.
void SaveService::releaseSaveList()
{
    m_list = List();
    m_infoGeneration = 0;
    m_saveInfos.clear();
    m_autosaveInfos.clear();
    m_quicksaveInfos.clear();
    m_manualCount = 0;
}

Zendel::zdiUserId SaveService::listUser() { return m_list.live ? m_list.user : m_host.platform().getCurrentUser(); }

// Fills one list entry from the sealed save. Bytes that fail checkSave, empty ones included, give
// an entry with only the corrupt flag set, so a damaged save still takes its place in the list.
Zendel::zdiSaveInfo SaveService::infoOf(Zendel::zdiUserId user, int32_t slot) const
{
    Zendel::zdiSaveInfo info;
    const std::vector<uint8_t> bytes = slotBytes(user, slot);
    Archive content;
    std::string reason;
    if (!checkSave(bytes, content, reason))
    {
        info.corrupt = 1;
        return info;
    }
    // The game's header: level at 60, level name at 64 (30 bytes), play
    // time at 96, difficulty at 100, all little-endian.
    const uint8_t* header = bytes.data() + kFileHeaderSize;
    auto word = [header](size_t at) { return int32_t(readWord(header + at)); };
    info.playerLevel = word(60);
    size_t length = 0;
    // Stops at 29 characters, which leaves the last of the 30 bytes for the NUL.
    while (length < 29 && header[64 + length] != 0)
        ++length;
    std::memcpy(info.mapName, header + 64, length);
    info.mapName[length] = 0;
    info.playTime = uint32_t(std::max(0, word(96)));
    info.difficulty = word(100);
    const SlotMeta meta = slotMeta(user, slot);
    info.date.setFromDayNumber(meta.day, meta.seconds);
    return info;
}

// Rebuilds the cached lists when a slot or the listed user has changed since the last time. The
// getters call it first, so a pointer from an info getter lasts only until a later call finds a
// change.
void SaveService::refreshInfos()
{
    const Zendel::zdiUserId user = listUser();
    if (m_infoGeneration == m_generation && m_infoUser == user)
        return;
    // Noted before the device is checked, so an empty list is cached too. A device that comes back
    // shows its saves only once m_generation has moved on.
    m_infoGeneration = m_generation;
    m_infoUser = user;
    m_saveInfos.clear();
    m_autosaveInfos.clear();
    m_quicksaveInfos.clear();
    m_manualCount = 0;
    // Nothing can be read of a device that is not there.
    if (!deviceReady())
        return;
    for (int32_t slot : storedSlots(user))
    {
        if (slot >= 0)
        {
            if (!m_list.live || m_manualCount < m_list.maxSaves)
                m_saveInfos.push_back(infoOf(user, slot));
            // Counts manual saves beyond the maximum as well. With five saves and a maximum of 3,
            // getSaveCount gives 5, while getSaveInfo gives null for indexes 3 and 4.
            ++m_manualCount;
        }
        else if (slot == Zendel::kSaveSlotAutosave && (!m_list.live || m_list.withAutosaves))
            m_autosaveInfos.push_back(infoOf(user, slot));
        else if (slot == Zendel::kSaveSlotQuicksave && (!m_list.live || m_list.withQuicksaves))
            m_quicksaveInfos.push_back(infoOf(user, slot));
    }
}

int32_t SaveService::getSaveCount()
{
    refreshInfos();
    return m_manualCount;
}

int32_t SaveService::getAutosaveCount()
{
    refreshInfos();
    return int32_t(m_autosaveInfos.size());
}

int32_t SaveService::getQuicksaveCount()
{
    refreshInfos();
    return int32_t(m_quicksaveInfos.size());
}

namespace
{
// Null for a negative index or one past the end. The sign is tested first, because the cast would
// turn a negative index into a huge one.
const Zendel::zdiSaveInfo* infoAt(const std::vector<Zendel::zdiSaveInfo>& infos, int32_t index)
{
    return index >= 0 && size_t(index) < infos.size() ? &infos[size_t(index)] : nullptr;
}
} // namespace

const Zendel::zdiSaveInfo* SaveService::getSaveInfo(int32_t index)
{
    refreshInfos();
    return infoAt(m_saveInfos, index);
}

const Zendel::zdiSaveInfo* SaveService::getAutosaveInfo(int32_t index)
{
    refreshInfos();
    return infoAt(m_autosaveInfos, index);
}

const Zendel::zdiSaveInfo* SaveService::getQuicksaveInfo(int32_t index)
{
    refreshInfos();
    return infoAt(m_quicksaveInfos, index);
}

int32_t SaveService::getAutosaveSlot() { return getAutosaveCount() > 0 ? Zendel::kSaveSlotAutosave : -1; }

// The slot written last for the list's user, not the highest index. It can be the autosave or
// quicksave slot, and is -1 without a device or a save.
int32_t SaveService::getLastSaveIndex()
{
    if (!deviceReady())
        return -1;
    return resolveSlot(listUser(), Zendel::kSaveSlotNew);
}

// loadSlot with the handle as the return value. The same rule holds for outSave: it must stay
// valid until the task has run.
Zendel::zdiAsyncHandle SaveService::loadSaveData(Zendel::zdiUserId user, int32_t slot, Zendel::zdiHandle* outSave)
{
    Zendel::zdiAsyncHandle handle = Zendel::kNoAsyncHandle;
    loadSlot(&handle, user, slot, outSave);
    return handle;
}

// The slot is looked up when the task runs, after earlier deletions have moved the saves. With
// saves 0 to 3, queuing deletes of 1 and then 2 removes the saves that were 1 and 3 at the start.
Zendel::zdiAsyncHandle SaveService::deleteSave(Zendel::zdiUserId user, int32_t slot)
{
    return m_host.async().queueHostTask([this, user, slot]() { return eraseSave(user, slot); });
}

// --- settings kept on the device --------------------------------------------------------------------

std::vector<uint8_t> SaveService::savedProfile(Zendel::zdiUserId user) const
{
    if (m_folder.empty())
    {
        auto it = m_profiles.find(user);
        return it == m_profiles.end() ? std::vector<uint8_t>() : it->second;
    }
    std::ifstream file(m_folder + "/user" + std::to_string(user) + "_profile.dat", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Copies the platform's settings for the user to the device. Without any settings the task ends in
// kNoSave and a profile stored earlier stays as it is.
Zendel::zdiAsyncHandle SaveService::saveProfile(Zendel::zdiUserId user)
{
    return m_host.async().queueHostTask(
        [this, user]()
        {
            if (!deviceReady())
                return kDeviceUnavailable;
            if (m_profileFailure != 0)
                return m_profileFailure;
            // The profile as the platform holds it when the write runs.
            const std::vector<uint8_t> bytes = m_host.platform().storedSettings(user);
            if (bytes.empty())
                return kNoSave;
            if (m_folder.empty())
            {
                m_profiles[user] = bytes;
                return 0;
            }
            std::ofstream file(m_folder + "/user" + std::to_string(user) + "_profile.dat",
                               std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            return file ? 0 : kDamagedSave;
        });
}

// Runs at once, without a task or a check of the device. With no profile stored, the platform is
// handed an empty one.
void SaveService::restoreProfile(Zendel::zdiUserId user)
{
    m_host.platform().setStoredSettings(user, savedProfile(user));
}

// Writes width, height and the two switches on one line: 1280, 720, windowed, without high
// textures gives "1280 720 1 0". m_displayConfig changes only on success, so after a refused size
// or a failed write it still holds the last good text.
bool SaveService::writeDisplayConfig(int32_t width, int32_t height, bool windowed, bool highTextures)
{
    if (width <= 0 || height <= 0)
        return false;
    const std::string text = std::to_string(width) + " " + std::to_string(height) + " " + (windowed ? "1" : "0") + " " +
                             (highTextures ? "1" : "0");
    if (!m_folder.empty())
    {
        std::ofstream file(m_folder + "/display.cfg", std::ios::trunc);
        file << text << '\n';
        if (!file)
            return false;
    }
    m_displayConfig = text;
    return true;
}
} // namespace ZendelHost
