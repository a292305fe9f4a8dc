#pragma once
// The game-state manager: switches the game between its game types
// (explore, walk-over, fight, cutscene, menu), changes the controlled
// character and runs the tactical pause. Changes of game type and of
// character are requests that any subsystem queues and that run in order
// at the manager's update, so that they happen at one point of the frame;
// the game type itself is kept by the world's game state actor.
//
// A cutscene locks the game type with a token: while locked, a game-type
// request that does not carry the lock's token is dropped when it runs.
//
// Its debug switches form the property table "GameStateManager" (the
// host's parameter view flips them; the debug update acts on them).
//
// A singleton of the game data object (registered name "GameStateManager").

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoSingleton.h"
#include "Play/PlayGame/Utils/pgmStackedValue.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class gcoGameActor;
class pgmGAcGameState;

// A queued request: a game type to switch to (kind 1) or a player index to
// control (kind 2), with the lock token it carries (0 none).
struct pmaGameStateRequest
{
    enum Kind : int32_t
    {
        GAME_TYPE = 1,
        SWITCH_CHARACTER = 2,
    };
    int32_t kind = GAME_TYPE;
    int32_t token = 0;
    int32_t value = 0;
};

class pmaGameStateManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pmaGameStateManager)

public:
    // The tactical pause slows the game to this factor.
    static constexpr float kPauseTimeScale = 0.02f;
    // Debug switches (bits of getDebugFlags).
    enum DebugBit : uint32_t
    {
        kRespawn = 1u << 0,
        kRevive = 1u << 1,
        kRestart = 1u << 2,
        kGodModePlayers = 1u << 3,
        kApplyDifficulty = 1u << 4,
        kGodModeMobs = 1u << 5,
        // The party's skill trees: base items, the first or the second
        // upgrade of every chain (7 and 8 exclude each other), a reset (one-shot).
        kUnlockBaseSkills = 1u << 6,
        kUnlockFirstUpgrades = 1u << 7,
        kUnlockSecondUpgrades = 1u << 8,
        kResetSkills = 1u << 9,
        // The first and the second player character go to the start of their debug level.
        kPlayer1Level = 1u << 14,
        kPlayer2Level = 1u << 15,
        kKillAllEnemies = 1u << 16,
        // The party's players in the fight take a deadly blow.
        kLoseFight = 1u << 17,
        // The inventory gets one of every item of the item library.
        kUnlockAllEquipments = 1u << 18,
        kNoEnergyCost = 1u << 19,
        kRequestAutoSave = 1u << 20,
        kApplyTeam = 1u << 21,
    };

    pmaGameStateManager();
    ~pmaGameStateManager() override;

    // The frame's game-state pass; the world may be null: the debug
    // switches, a pending game type, then every queued request in order
    // (requests queued meanwhile run in the same pass).
    virtual void update(Zendel::zdiWorld* world);
    // Level loaded and unloaded, game session started and ended.
    void onGameEvent(const gcoGameEvent* event) override;

    // Queues a switch to the game type with the lock token (0 none).
    void requestGameType(int32_t gameType, int32_t token);
    // Queues a switch of the controlled character when the world has a game state.
    void requestSwitchCharacter(Zendel::zdiWorld* world, int32_t index);
    uint32_t getQueuedCount() const { return static_cast<uint32_t>(m_requests.getCount()); }
    // The game type of the world's game state; 0 without one.
    static int32_t getGameType(Zendel::zdiWorld* world);

    // The tactical pause on or off (the game state's time scale gets the
    // pause modifier, the input contexts and mixer follow).
    void setActivePause(bool on, Zendel::zdiWorld* world);
    bool isActivePause() const { return m_activePause; }

    // 0 when already locked; otherwise the new token.
    static int32_t lockGameType();
    static void unlockGameType(int32_t token);
    static bool isGameTypeLocked();

    // The HUD state opened or closed, at once or queued (setGameStateParam).
    void showHudState(bool open, bool immediate);
    // The play state of the interface entered (setGameState).
    void enterPlayState(bool flag);
    // The party of the world's game state in a row at the position (placeActor).
    void placePartyAt(Zendel::zdiWorld* world, const CommonCore::zdVec3& position);

    // Companion choices for the ApplyTeam switch: an index of the companion
    // library (-1 none; out of range wraps as the parameter view steps).
    void selectCompanion(int32_t slot, int32_t index);
    void selectCompanionByTag(int32_t slot, const char* tag);
    int32_t getCompanionSelect(int32_t slot) const { return slot == 0 || slot == 1 ? m_companionSelect[slot] : -1; }
    const char* getCompanionSelectName(int32_t slot) const;

    uint32_t getDebugFlags() const { return m_debugFlags; }
    void setDebugFlags(uint32_t flags) { m_debugFlags = flags; }
    void setDebugFlag(uint32_t bit, bool on) { m_debugFlags = on ? (m_debugFlags | bit) : (m_debugFlags & ~bit); }
    int32_t getDebugDifficulty() const { return m_debugDifficulty; }
    void setDebugDifficulty(int32_t difficulty) { m_debugDifficulty = difficulty; }
    // The level player 0 or 1 is brought to by the one-shot level switches.
    int32_t getDebugLevel(int32_t player) const { return player == 0 || player == 1 ? m_debugLevel[player] : 0; }
    void setDebugLevel(int32_t player, int32_t level)
    {
        if (player == 0 || player == 1)
            m_debugLevel[player] = level;
    }
    int32_t getPendingGameType() const { return m_pendingGameType; }
    void setPendingGameType(int32_t type) { m_pendingGameType = type; }
    bool getSleepOnce() const { return m_sleepOnce; }
    void setSleepOnce(bool sleep) { m_sleepOnce = sleep; }
    bool getAutoSwitch() const { return m_autoSwitch; }
    void setAutoSwitch(bool on) { m_autoSwitch = on; }
    // The mode values set with every game type (the game camera reads the third).
    int32_t getMode(int32_t index) const { return index >= 0 && index < 3 ? m_modes[index] : 0; }
    // The third mode: how the game camera behaves during cinematics (1 the
    // cutscene drives it, 3 the game does); set by the cinematic players.
    void setCinematicViewMode(int32_t mode) { m_modes[2] = mode; }
    int32_t getCinematicViewMode() const { return m_modes[2]; }

    // The debug update: key 142 (level choice), then, with a game state
    // not in the tactical pause, the debug manager's cutscene step, keys
    // 143-146 (equipment set back or forward, kill every enemy fighter or
    // the locked target) and the debug switches that changed since the
    // last time, in bit order (Respawn, Revive, Restart, god modes, no
    // energy cost, difficulty, skills, levels, KillAllEnemies, LoseFight,
    // UnlockAllEquipments, autosave, ApplyTeam), then the sleep asked for.
    void applyDebugFlags(Zendel::zdiWorld* world);
    // What a game session's start asks for (also when a level is entered
    // inside a session, there without the camera's recentring): the HUD
    // when a world is there, EXPLORE, the camera's recentring, the game
    // manager's count of session starts.
    void runSessionStartSteps(bool recentreCamera);
    // The skill-tree bits (6 to 9) for the party of the state, `changed`
    // holding the bits changed since the last debug update.
    void applySkillTreeFlags(pgmGAcGameState& state, uint32_t changed);

private:
    // Dead spawns without a squad come back; the squads of enabled spawns reset.
    static void respawnDeadSpawns(Zendel::zdiWorld* world);
    // The level as at its start: spawns, squads and static triggers reset,
    // the fight stopped, the party back at the first start point.
    static void restartLevel(Zendel::zdiWorld* world, pgmGAcGameState& state);
    static void setPartyEnabled(pgmGAcGameState& state, bool enabled);
    // The companions chosen for slots 0 and 1 replace the session's, and
    // the party stands at player 0.
    void applyTeam(Zendel::zdiWorld* world, pgmGAcGameState& state);
    static void runDebugKeys(Zendel::zdiWorld* world, pgmGAcGameState& state);
    // A living enemy (fight side 1) character dies by its own blow.
    static void killEnemyFighter(gcoGameActor* actor);
    static void killAllEnemies();
    void executeGameType(const pmaGameStateRequest& request, Zendel::zdiWorld* world);
    void executeSwitchCharacter(const pmaGameStateRequest& request, Zendel::zdiWorld* world);
    void leaveGameType(pgmGAcGameState& state, int32_t type, Zendel::zdiWorld* world);
    // Every character of the world is handed back from a cutscene: it looks
    // at nobody, its pending direct move is dropped (a step a cutscene left
    // would be walked on the next frame) and it collides again with the
    // background, the characters and under gravity.
    static void releaseCharactersFromCutscene(Zendel::zdiWorld* world);
    // A cutscene takes the characters: skills end, the party's busy actions
    // stop, and the controlled character gets its overspeed.
    static void holdCharactersForCutscene(const pgmGAcGameState& state, Zendel::zdiWorld* world);
    void enterGameType(pgmGAcGameState& state, int32_t type, Zendel::zdiWorld* world);
    void setModes(int32_t first, int32_t second, int32_t third);

    bool m_activePause = false;
    pgmStackedModifier m_pauseModifier{kPauseTimeScale, 0};
    CommonCore::zdVector<pmaGameStateRequest> m_requests;
    uint32_t m_debugFlags = 0;
    uint32_t m_appliedDebugFlags = 0;
    int32_t m_debugDifficulty = 1;
    int32_t m_debugLevel[2] = {1, 1};
    int32_t m_companionSelect[2] = {-1, -1};
    CommonCore::zdString m_companionSelectName[2];
    bool m_sleepOnce = false;
    bool m_autoSwitch = true;
    int32_t m_pendingGameType = 0;
    int32_t m_modes[3] = {3, 3, 3};

    static bool s_gameTypeLocked;
    static int32_t s_lockToken;
};
} // namespace ZendelGame
