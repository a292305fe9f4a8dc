/*
 * Makes, switches and destroys worlds for the game, and turns level requests into tasks of the
 * host's asynchronous queue. Level loads and hidden sessions both get their world from makeWorld;
 * destroyWorld leaves the active world, detaches lent game objects, tears the world down and then
 * frees its table, in that order. Tasks and sessions keep handles and look the world up on use, so
 * a world the scene no longer finds reads as null. Misuse goes into a fault list and does not stop
 * the run.
 */
#include "hostWorldService.h"

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/ginGameInterface.h"
#include "hostLevel.h"
#include "hostZendel.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace ZendelHost
{
// Holds a handle, not a world pointer: once the lookup fails it answers with an empty name, 0 and
// null.
class WorldService::Session final : public Zendel::zdiWorldSession
{
public:
    Session(WorldService& service, Zendel::zdiHandle world) : m_service(service), m_world(world) {}
    const char* getName() override
    {
        World* world = m_service.find(m_world);
        return world ? world->getName() : "";
    }
    Zendel::zdiHandle getRoot() override { return m_service.find(m_world) ? m_world : 0; }
    Zendel::zdiWorld* getWorld() override { return m_service.find(m_world); }
    Zendel::zdiHandle handle() const { return m_world; }

private:
    WorldService& m_service;
    Zendel::zdiHandle m_world;
};

WorldService::WorldService(Host& host) : m_host(host) {}

WorldService::~WorldService() = default;

void WorldService::setGame(ZendelGame::ginGameInterface* game)
{
    m_game = game;
    if (game)
        m_host.scene().setDestroyHook([this](EngineObject& object) { releaseBound(object); });
    else
        m_host.scene().setDestroyHook(nullptr);
}

void WorldService::releaseBound(EngineObject& object)
{
    if (!m_game)
        return;
    // Stays 0 if the game reports no binding; 0 does not count as bound elsewhere, so the game
    // object is then ended here.
    Zendel::zdiEngineId boundTo = 0;
    if (EngineComponent* record = object.componentRecord())
    {
        ZendelGame::gcoGameObject* component = record->getGameObject();
        if (!component)
            return;
        m_game->getComponentPosition(&boundTo, component);
        // A component belongs to the carrier, so its owner is compared with the carrier's id.
        // Attached to object 5 with owner 9, it is only lent and is left alone; with owner 5 or 0,
        // or without a carrier, it is released and destroyed.
        EngineObject* carrier = object.attachedTo();
        if (carrier && boundTo && boundTo != carrier->getId())
            return;
        m_game->releaseObject(component, true);
        m_game->destroyObject(component);
        return;
    }
    ZendelGame::gcoGameObject* actor = object.getGameObject();
    if (!actor)
        return;
    m_game->getActorEngineId(&boundTo, actor);
    if (boundTo && boundTo != object.getId())
        return;
    m_game->releaseObject(actor, true);
    m_game->destroyObject(actor);
}

void WorldService::setComponentsOnDemand(bool onDemand)
{
    // Kept here as well as in the scene, because load writes it back after each level.
    m_componentsOnDemand = onDemand;
    m_host.scene().setComponentsOnDemand(onDemand);
}

World* WorldService::find(Zendel::zdiHandle world) const
{
    return world ? static_cast<World*>(m_host.scene().getWorldObject(world)) : nullptr;
}

std::vector<std::string> WorldService::worldNames() const
{
    std::vector<std::string> names;
    for (Zendel::zdiHandle handle : m_made)
        if (World* world = find(handle))
            names.push_back(world->getName());
    return names;
}

World& WorldService::makeWorld(const std::string& name)
{
    World& world = m_host.scene().createWorld(name);
    world.setActive(false);
    if (m_makeTable)
        world.setInstanceListTable(m_makeTable());
    m_made.push_back(world.getHandle());
    return world;
}

void WorldService::destroyWorld(World& world)
{
    // Taken now, because the world is gone when m_made is cleaned at the end.
    const Zendel::zdiHandle handle = world.getHandle();
    // The world being played is left first: the game hears of it (code 8).
    if (m_host.scene().currentWorld() == &world)
        setActiveWorld(0);
    // A held world is still destroyed; one fault is logged however many sessions hold it.
    for (const auto& [key, session] : m_sessions)
        if (session->handle() == handle)
        {
            m_faults.push_back(std::string("unload of a held world: ") + world.getName());
            break;
        }
    m_host.saves().forgetWorld(handle);
    // A game object lent to another world (the session's game state while a
    // level is played) is left to the object it is bound to now.
    if (m_game)
        for (Zendel::zdiEngineId id : world.objects())
        {
            EngineObject* object = m_host.scene().object(id);
            if (!object)
                continue;
            Zendel::zdiEngineId boundTo = 0;
            if (EngineComponent* record = object->componentRecord())
            {
                EngineObject* carrier = object->attachedTo();
                if (record->getGameObject() && carrier)
                {
                    m_game->getComponentPosition(&boundTo, record->getGameObject());
                    // Detached rather than released, so that releaseBound finds no game object
                    // here and the lent one lives on.
                    if (boundTo && boundTo != carrier->getId())
                        record->setGameObject(nullptr);
                }
            }
            else if (object->getGameObject())
            {
                m_game->getActorEngineId(&boundTo, object->getGameObject());
                if (boundTo && boundTo != object->getId())
                    object->setGameObject(nullptr);
            }
        }
    // Read while the world exists, but freed only after its teardown, which may still use the
    // table.
    void* table = world.getInstanceListTable();
    if (m_game)
        LevelLoader::unload(m_host, *m_game, world);
    else
        m_host.scene().destroyWorld(world);
    if (table && m_freeTable)
        m_freeTable(table);
    m_made.erase(std::remove(m_made.begin(), m_made.end(), handle), m_made.end());
}

void WorldService::destroyAll()
{
    while (!m_made.empty())
    {
        // destroyWorld takes the handle out of m_made itself; a handle whose world is already gone
        // must be dropped here, or the loop would not end.
        World* world = find(m_made.back());
        if (world)
            destroyWorld(*world);
        else
            m_made.pop_back();
    }
}

Zendel::zdiWorldSession* WorldService::getSession(Zendel::zdiHandle world)
{
    if (!find(world))
        return nullptr;
    auto session = std::make_unique<Session>(*this, world);
    // The map owns the session. The raw pointer, taken before the move empties the unique_ptr, is
    // both the key and what the caller gives back.
    Zendel::zdiWorldSession* key = session.get();
    m_sessions[key] = std::move(session);
    return key;
}

void WorldService::releaseSession(Zendel::zdiWorldSession* session)
{
    if (!session)
        return;
    // The pointer serves only as a key and is not dereferenced, so one that is not held ends as a
    // fault entry.
    if (m_sessions.erase(session) == 0)
        m_faults.push_back("release of a session not held");
}

Zendel::zdiHandle WorldService::getActiveWorld()
{
    World* current = m_host.scene().currentWorld();
    return current ? current->getHandle() : 0;
}

void WorldService::setActiveWorld(Zendel::zdiHandle world)
{
    World* previous = m_host.scene().currentWorld();
    // An unknown handle gives null and acts like 0: the current world is left and none is entered.
    World* next = find(world);
    if (previous == next)
        return;
    if (previous)
        previous->setActive(false);
    if (next)
        next->setActive(true);
    // Set before any message goes out, so that the game already finds the new world current while
    // it handles them.
    m_host.scene().setCurrentWorld(next);
    // As an engine does, the game hears that a world was left (code 8) and
    // entered (code 7), so that its objects apply their enabled state. At
    // once rather than on the next frame: the left world must still exist
    // while the game walks its objects, and the replace or unload that
    // follows a switch destroys it in this frame's pending work.
    if (!m_game)
        return;
    auto tell = [this](int32_t code, World* changed)
    {
        ZendelGame::gcoGameEvent event;
        event.kind = 2;
        event.code = code;
        // Cast to the interface first: a base pointer may have another address than the World
        // itself.
        event.param0 = reinterpret_cast<intptr_t>(static_cast<Zendel::zdiWorld*>(changed));
        m_game->sendManagerMessage(nullptr, &event);
    };
    if (previous)
        tell(8, previous);
    // A level entered for the first time: the game hears that it was loaded
    // (code 0, it makes the level's script) before it starts.
    if (next && next->isLevelPending())
    {
        // Cleared before the message, so that code 0 is sent once even if the game switches worlds
        // while handling it.
        next->setLevelPending(false);
        tell(0, next);
    }
    if (next)
        tell(7, next);
}

bool WorldService::createSession(const char* name, uint32_t /*flags*/, Zendel::zdiHandle* outWorld)
{
    // Written before the refusal check, so that a failed call leaves 0 and not an old handle.
    if (outWorld)
        *outWorld = 0;
    if (m_refuseSessions || !outWorld)
        return false;
    World& world = makeWorld(name ? name : "");
    // The interface's hidden level holds the camera the character preview
    // looks through, as the engine's GUI level does.
    if (name && std::string(name) == "level_GUI")
        m_host.scene().createObject(world, "cameraGUI");
    *outWorld = world.getHandle();
    return true;
}

void WorldService::recordLoad(const char* levelName, const Zendel::zdiWorldStartData* start)
{
    Load load;
    load.level = levelName ? levelName : "";
    // An empty module string has no buffer.
    auto text = [](const CommonCore::zdString& s) { return std::string(s.c_str() ? s.c_str() : ""); };
    if (start && start->startPoint)
        load.startPoint = text(*start->startPoint);
    if (start && start->tags)
        for (uint32_t i = 0; i < start->tagCount; ++i)
            load.tags.push_back(text(start->tags[i]));
    m_loads.push_back(std::move(load));
}

Zendel::zdiHandle WorldService::load(const std::string& levelName)
{
    m_lastError.clear();
    if (!m_game)
    {
        m_lastError = levelName + ": no game to load the level for";
        return 0;
    }
    if (levelName.empty() || m_failing.count(levelName))
    {
        m_lastError = levelName + ": the level cannot be loaded";
        return 0;
    }
    std::string text;
    auto known = m_levels.find(levelName);
    if (known != m_levels.end())
        text = known->second;
    else if (!m_folder.empty() && levelName.find("..") == std::string::npos && levelName.find('/') == std::string::npos)
    {
        // "hall.zle" reads "hall.json" in the folder. Without a dot, rfind gives npos and substr
        // keeps the whole name.
        const size_t dot = levelName.rfind('.');
        std::ifstream file(m_folder + "/" + levelName.substr(0, dot) + ".json");
        std::stringstream content;
        content << file.rdbuf();
        // Fails when the file could not be opened. An empty file only sets the failure bit of
        // content, so it passes and reaches the loader as empty text.
        if (!file)
        {
            m_lastError = levelName + ": no level file";
            return 0;
        }
        text = content.str();
    }
    else
    {
        m_lastError = levelName + ": no level file";
        return 0;
    }
    World& world = makeWorld(levelName);
    world.setFileName(levelName);
    LevelLoader loader;
    const bool loaded = loader.loadText(m_host, *m_game, world, text, levelName);
    // Put back before the result is tested, so that a failed load restores the setting too.
    m_host.scene().setComponentsOnDemand(m_componentsOnDemand);
    if (!loaded)
    {
        m_lastError = loader.error();
        destroyWorld(world);
        return 0;
    }
    // The load itself tells the game nothing; setActiveWorld sends code 0 when the level is first
    // entered.
    world.setLevelPending(true);
    return world.getHandle();
}

void WorldService::unload(Zendel::zdiHandle handle)
{
    World* world = find(handle);
    if (!world)
    {
        m_faults.push_back("unload of an unknown world " + std::to_string(handle));
        return;
    }
    destroyWorld(*world);
}

Zendel::zdiAsyncHandle WorldService::loadLevelWorld(const char* levelName, const Zendel::zdiWorldStartData* start)
{
    // Recorded at the request and not in the task, so that loads which fail later are listed too.
    recordLoad(levelName, start);
    // Copied because the task runs later, when the caller's string may be gone.
    std::string name = levelName ? levelName : "";
    return m_host.async().queueHostTask([this, name]() { return static_cast<int32_t>(load(name)); }, m_streamingFrames);
}

Zendel::zdiAsyncHandle WorldService::replaceWorld(Zendel::zdiHandle world, const char* levelName,
                                                  const Zendel::zdiWorldStartData* start)
{
    recordLoad(levelName, start);
    std::string name = levelName ? levelName : "";
    return m_host.async().queueHostTask(
        [this, world, name]()
        {
            // The old world goes first, so a failed load leaves neither. An unknown world only
            // adds a fault, and the load still runs.
            unload(world);
            return static_cast<int32_t>(load(name));
        },
        m_streamingFrames);
}

Zendel::zdiAsyncHandle WorldService::unloadWorld(Zendel::zdiHandle world)
{
    // m_streamingFrames is not passed, so it does not delay an unload.
    return m_host.async().queueHostTask(
        [this, world]()
        {
            unload(world);
            return 0;
        });
}
} // namespace ZendelHost
