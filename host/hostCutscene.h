#pragma once
// The stand-in host's cutscene service: makes the engine objects of cutscene
// and dialogue players with their game actors, through the game that the
// world service holds (none without a game), and records what the module
// hands back: released cutscene resource handles and the changes of the set
// of running players.

#include "Interfaces/zdiCutsceneService.h"
#include "hostParameters.h"

#include <vector>

namespace ZendelHost
{
class Scene;
class WorldService;

class CutsceneService final : public Zendel::zdiCutsceneService
{
public:
    CutsceneService(Scene& scene, WorldService& worlds) : m_scene(scene), m_worlds(worlds), m_gameParameters(scene) {}

    // An engine object of class "CutscenePlayer" named `name` (refused when
    // the world has one of that name) and the game's actor of the class,
    // with its components, activated and enabled. The object goes when the
    // actor cannot be made.
    Zendel::zdiHandle createPlayerObject(Zendel::zdiWorld* world, const char* gameClassName, const char* name) override;

    // A store of its own, per engine object like the engine's parameters.
    Zendel::zdiParameterService* getParameterService() override { return &m_gameParameters; }
    ParameterService& gameParameters() { return m_gameParameters; }

    void release(uint32_t handle) { m_released.push_back(handle); }
    const std::vector<uint32_t>& released() const { return m_released; }
    void noteStateChange() { ++m_stateChanges; }
    int stateChanges() const { return m_stateChanges; }

private:
    Scene& m_scene;
    WorldService& m_worlds;
    ParameterService m_gameParameters;
    std::vector<uint32_t> m_released;
    int m_stateChanges = 0;
};
} // namespace ZendelHost
