#include "hostSaveService.h"

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/ginGameInterface.h"
#include "hostZendel.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace ZendelHost
{
namespace
{
constexpr char kMagic[4] = {'Z', 'S', 'A', 'V'};
constexpr uint32_t kFormat = 1;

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

std::string SaveService::slotPath(Zendel::zdiUserId user, int32_t slot) const
{
    return m_folder + "/user" + std::to_string(user) + "_slot" + (slot < 0 ? "default" : std::to_string(slot)) + ".sav";
}

bool SaveService::hasSlot(Zendel::zdiUserId user, int32_t slot) const { return !slotBytes(user, slot).empty(); }

std::vector<uint8_t> SaveService::slotBytes(Zendel::zdiUserId user, int32_t slot) const
{
    if (slot < -1)
        slot = -1;
    if (m_folder.empty())
    {
        auto it = m_slots.find({user, slot});
        return it == m_slots.end() ? std::vector<uint8_t>{} : it->second;
    }
    std::ifstream file(slotPath(user, slot), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void SaveService::setSlotBytes(Zendel::zdiUserId user, int32_t slot, const std::vector<uint8_t>& bytes)
{
    writeSlot(user, slot, bytes);
}

bool SaveService::writeSlot(Zendel::zdiUserId user, int32_t slot, const std::vector<uint8_t>& bytes)
{
    if (slot < -1)
        slot = -1;
    if (m_folder.empty())
    {
        m_slots[{user, slot}] = bytes;
        return true;
    }
    std::ofstream file(slotPath(user, slot), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}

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
    state.startReading();
    game->serializeWorldObjects(&state, worldRoot);
}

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
        if (!object || object->parent() || object->componentRecord() || !object->getGameObject())
            continue;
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
        if (EngineComponent* record = object->componentRecord())
            saved = record->isSavable() ? record->getGameObject() : nullptr;
        else if (!object->parent())
            saved = object->getGameObject();
        if (!saved)
            continue;
        CommonCore::zdString name(object->name().c_str());
        state.beginChunk(name);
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

void SaveService::releaseOperation(Zendel::zdiSnapshotHandle snapshot)
{
    if (m_snapshots.erase(snapshot) == 0)
        m_faults.push_back("release of an unknown snapshot " + std::to_string(snapshot));
}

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
    m_lastHeader.assign(kHeaderSize, 0);
    if (header)
        std::memcpy(m_lastHeader.data(), header, kHeaderSize);
    std::vector<uint8_t> bytes(kMagic, kMagic + 4);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(kFormat >> (8 * i)));
    bytes.insert(bytes.end(), m_lastHeader.begin(), m_lastHeader.end());
    bytes.insert(bytes.end(), content.begin(), content.end());
    const int32_t failure = m_saveFailure;
    return m_host.async().queueHostTask(
        [this, user, slot, known, failure, bytes = std::move(bytes)]()
        {
            if (failure != 0)
                return failure;
            if (!known)
                return kDamagedSave;
            return writeSlot(user, slot, bytes) ? 0 : kDamagedSave;
        });
}

bool SaveService::restoreSnapshot(const Entries& entries, Zendel::zdiHandle worldHandle)
{
    World* world = m_host.worlds().find(worldHandle);
    ZendelGame::ginGameInterface* game = m_host.worlds().game();
    if (!world || !game)
        return false;
    // The three chunks, in order, each whole.
    size_t at = 0;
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
                game->initActorComponents(actor);
                game->activateActor(actor);
            }
        }
        i = end + 1;
    }
    ZendelGame::gcoGameEvent loaded;
    loaded.kind = 2;
    loaded.code = 2;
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
        EngineObject* object = scene.find(*world, entries[i].key);
        ZendelGame::gcoGameObject* saved = nullptr;
        if (object)
            saved = object->componentRecord() ? object->componentRecord()->getGameObject() : object->getGameObject();
        if (saved)
        {
            Archive state;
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

int32_t SaveService::readSlot(Zendel::zdiUserId user, int32_t slot, Zendel::zdiHandle& worldHandle)
{
    worldHandle = 0;
    const std::vector<uint8_t> bytes = slotBytes(user, slot);
    if (bytes.empty())
        return kNoSave;
    const size_t start = 8 + kHeaderSize;
    uint32_t format = 0;
    if (bytes.size() >= 8)
        format = uint32_t(bytes[4]) | uint32_t(bytes[5]) << 8 | uint32_t(bytes[6]) << 16 | uint32_t(bytes[7]) << 24;
    Archive content;
    if (bytes.size() < start || std::memcmp(bytes.data(), kMagic, 4) != 0 || format != kFormat ||
        !content.fromBytes(bytes.data() + start, bytes.size() - start))
        return kDamagedSave;
    World& world = m_host.worlds().makeWorld("level_savedGame_" + std::to_string(m_loadCount++));
    if (!restoreSnapshot(content.entries(), world.getHandle()))
    {
        m_host.worlds().destroyWorld(world);
        return kDamagedSave;
    }
    worldHandle = world.getHandle();
    return 0;
}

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

Zendel::zdiAsyncHandle SaveService::loadGame(Zendel::zdiUserId user)
{
    return m_host.async().queueHostTask(
        [this, user]()
        {
            int32_t result = readSlot(user, -1, m_lastLoaded);
            return result;
        });
}

Zendel::zdiAsyncHandle SaveService::beginUserSession(Zendel::zdiUserId user)
{
    return m_host.async().queueHostTask(
        [this, user]()
        {
            m_sessionUser = user;
            return 0;
        });
}

Zendel::zdiAsyncHandle SaveService::checkStorage(Zendel::zdiUserId user)
{
    m_storageChecks.push_back(user);
    return m_host.async().queueHostTask([]() { return 0; });
}

void SaveService::resetState() { ++m_resets; }
} // namespace ZendelHost
