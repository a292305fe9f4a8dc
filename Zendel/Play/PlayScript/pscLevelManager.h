#pragma once
// The level manager: owns the script of the level being played (pscLevel).
//
// When the host reports a loaded level (event kind 2, code 0) it creates the
// script of the class registered as "Script_" plus the level file's name
// without its extension (a plain pscLevel when no class has that name;
// interface and game-session levels get none), lets it gather its resources
// (2, 4), activates it while both the level runs (2, 7 .. 2, 8) and the
// session runs (5, SESSION_START .. 5, SESSION_STOP), updates it every frame
// (through the script manager's update), hands it every game event and
// destroys it when the level ends (2, 8).
//
// A singleton of the game data object (registered name "ScriptLevelManager").

#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;
class pscLevel;

class pscLevelManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pscLevelManager)

public:
    // The requested-flag bits; the script is active while both are set.
    static constexpr uint32_t kSessionRunning = 2;
    static constexpr uint32_t kLevelStarted = 4;
    static constexpr uint32_t kActiveMask = kSessionRunning | kLevelStarted;

    pscLevelManager() = default;
    ~pscLevelManager() override;

    void onGameEvent(const gcoGameEvent* event) override;
    // Applies a pending change of the flags, then updates the active script.
    void update(Zendel::zdiWorld* world, const gcoFrameData* frameData);
    // Activates or deactivates the script when the active state changed.
    void applyActivation(Zendel::zdiWorld* world);
    // The script of the world's level: the registered class of its name, a
    // plain pscLevel when there is none, or null when the class found is not
    // a level script or memory runs out.
    pscLevel* createLevelScript(Zendel::zdiWorld* world);
    // Destroys and frees the script (nothing for null).
    void destroyLevelScript(pscLevel* script);

    pscLevel* getScript() const { return m_script; }
    Zendel::zdiWorld* getScriptWorld() const { return m_scriptWorld; }
    uint32_t getRequestedFlags() const { return m_requestedFlags; }
    uint32_t getAppliedFlags() const { return m_appliedFlags; }
    bool isScriptActive() const { return (m_appliedFlags & kActiveMask) == kActiveMask; }

private:
    pscLevel* m_script = nullptr;
    // The world the script was made for: only its end destroys the script.
    Zendel::zdiWorld* m_scriptWorld = nullptr;
    uint32_t m_requestedFlags = 0;
    uint32_t m_appliedFlags = 0;
};
} // namespace ZendelGame
