#pragma once
// The stand-in host's world service: level worlds loaded from the level
// files of hostLevel.h, and hidden worlds the game creates for its session.
//
// Loads, replacements and unloads are tasks of the host's asynchronous
// service: nothing happens until the caller drives the queue (runPending, as
// the runner does once per frame), so a game polls them across frames.
// Levels come from memory (addLevel, for tests) or from a folder, where the
// level "name.zle" is the file "name.json". Each acquired world session is
// counted until given back: openSessionCount() must be 0 when nobody holds a
// world, and the test fixture checks it at the end of every test.
//
// A world the game reaches by class needs the game's instance-list table;
// the host makes one for each world it creates with the functions given to
// setInstanceTables (the game's own, in tests linked with the module).

#include "Interfaces/zdiWorldService.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ZendelGame
{
class ginGameInterface;
}

namespace ZendelHost
{
class Host;
class World;
class EngineObject;

class WorldService final : public Zendel::zdiWorldService
{
public:
    explicit WorldService(Host& host);
    ~WorldService();
    WorldService(const WorldService&) = delete;
    WorldService& operator=(const WorldService&) = delete;

    // The game whose actors the levels are made of; levels load only with
    // one. With a game the scene's destroy hook ends, through the game
    // interface, the game objects bound to an engine object that goes
    // (releaseBound); a test may set its own hook afterwards.
    void setGame(ZendelGame::ginGameInterface* game);
    // Releases and destroys the game object bound to the engine object (its
    // component for a component object), unless the object is only lent it:
    // an actor bound meanwhile to another engine object, a component whose
    // owner is not the object it is attached to.
    void releaseBound(EngineObject& object);
    ZendelGame::ginGameInterface* game() const { return m_game; }
    void addLevel(const std::string& levelName, const std::string& json) { m_levels[levelName] = json; }
    void setLevelFolder(const std::string& folder) { m_folder = folder; }
    // A level streams in over this many frames of the host's background work
    // (passes of the asynchronous queue) before its load completes; 0 (the
    // default) completes it at the first.
    void setStreamingFrames(uint32_t frames) { m_streamingFrames = frames; }
    void setInstanceTables(std::function<void*()> make, std::function<void(void*)> free)
    {
        m_makeTable = std::move(make);
        m_freeTable = std::move(free);
    }
    // Loads of that level fail from now on (world 0).
    void failLevel(const std::string& levelName) { m_failing.insert(levelName); }
    // Whether the scene makes component objects on demand outside level
    // loads too (Scene::setComponentsOnDemand), as an engine that builds
    // every actor from its definition does: the game then gets its actors'
    // components in the hidden worlds as in levels. Kept across loads.
    void setComponentsOnDemand(bool onDemand);
    bool componentsOnDemand() const { return m_componentsOnDemand; }
    // createSession fails from now on.
    void refuseSessions(bool refuse) { m_refuseSessions = refuse; }

    // --- inspection
    size_t openSessionCount() const { return m_sessions.size(); }
    // Why the last level load failed.
    const std::string& lastError() const { return m_lastError; }
    struct Load
    {
        std::string level;
        std::string startPoint;
        std::vector<std::string> tags;
    };
    // Each level load started, with its start data.
    const std::vector<Load>& loads() const { return m_loads; }
    // Names of the worlds this service made that still exist, in creation order.
    std::vector<std::string> worldNames() const;
    World* find(Zendel::zdiHandle world) const;
    // Misuse seen: sessions released twice, unknown worlds unloaded, worlds
    // unloaded while a session still holds them.
    const std::vector<std::string>& faults() const { return m_faults; }

    // Makes a world as the service does for hidden worlds (its table too).
    World& makeWorld(const std::string& name);
    // Releases the world's game objects and destroys it with its table.
    void destroyWorld(World& world);
    // destroyWorld for every world made here still there, the newest first.
    void destroyAll();

    // --- zdiWorldService
    Zendel::zdiWorldSession* getSession(Zendel::zdiHandle world) override;
    void releaseSession(Zendel::zdiWorldSession* session) override;
    Zendel::zdiHandle getActiveWorld() override;
    // Sends the game {2, 8, left world} and {2, 7, entered world} at once,
    // when the active world changes.
    void setActiveWorld(Zendel::zdiHandle world) override;
    bool createSession(const char* name, uint32_t flags, Zendel::zdiHandle* outWorld) override;
    Zendel::zdiAsyncHandle loadLevelWorld(const char* levelName, const Zendel::zdiWorldStartData* start) override;
    Zendel::zdiAsyncHandle replaceWorld(Zendel::zdiHandle world, const char* levelName,
                                        const Zendel::zdiWorldStartData* start) override;
    Zendel::zdiAsyncHandle unloadWorld(Zendel::zdiHandle world) override;

private:
    class Session;
    // Loads the level into a new world; its handle, or 0 (lastError set).
    Zendel::zdiHandle load(const std::string& levelName);
    void unload(Zendel::zdiHandle world);
    void recordLoad(const char* levelName, const Zendel::zdiWorldStartData* start);

    Host& m_host;
    ZendelGame::ginGameInterface* m_game = nullptr;
    std::map<std::string, std::string> m_levels;
    uint32_t m_streamingFrames = 0;
    std::string m_folder;
    std::set<std::string> m_failing;
    bool m_refuseSessions = false;
    bool m_componentsOnDemand = false;
    std::function<void*()> m_makeTable;
    std::function<void(void*)> m_freeTable;
    std::map<Zendel::zdiWorldSession*, std::unique_ptr<Session>> m_sessions;
    std::vector<Zendel::zdiHandle> m_made; // worlds made here, in creation order
    std::vector<Load> m_loads;
    std::vector<std::string> m_faults;
    std::string m_lastError;
};
} // namespace ZendelHost
