#pragma once
// pmaGameManager: the game's game manager (object 4 of the game data object).
// It runs the start-up and shutdown of the entry points, loads the game's
// data libraries in their fixed order, runs the frame that reaches every
// other manager in a fixed order, the editor-preview update, and handles the
// level and library events.
//
// Every manager is taken through its guarded getter (null while the host is
// not valid), except those that the frame reaches directly; an absent manager
// is a skipped step.
// The manager operations called here are virtual, so that tests can put
// recording managers in the registry under the same names and read the order.
//
// Registered as "GameManager" with the hooks of gcoGameManager. The property
// table "GameManager" holds the five debug switches ("DEBUG\...").

#include "Game/GameCore/gcoGameManager.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class pmaGameManager : public gcoGameManager
{
    GCO_DECLARE_CLASS()

public:
    // The data libraries loaded after the input configurations, in order.
    // Start-up goes on only when every one from kFirstRequiredLibrary on
    // loaded.
    static constexpr int32_t kGameLibraryCount = 28;
    static constexpr int32_t kFirstRequiredLibrary = 2;
    static const char* const kGameLibraries[kGameLibraryCount];
    static constexpr const char* kInputLibrary = "library_playinput_game.zli";

    pmaGameManager() = default;

    bool copyInto(gcoGameObject* target) const override;
    // Kind 2 (level events): codes 0, 4, 5, 7 and 8 go to the world hooks
    // below. Kind 4 (library reload) with a current world: code 0 suspends the
    // world's animations at once, code 1 has the next frame resume them.
    void onGameEvent(const gcoGameEvent* event) override;

    // Seals the class registry (class registration), re-attaches the loaded
    // libraries, hands the path group names to the host, and starts the
    // script manager.
    void startUp() override;
    // Class unregistration, then the script manager's shutdown.
    void shutDown() override;
    void onDataObjectCreated() override;
    // The frame (see the .cpp for the order).
    void update(const gcoFrameData* frameData) override;
    void onGameStarted() override;
    // Loads the data libraries in their fixed order (every file is attempted),
    // then, only when the required ones loaded, opens the interface and, in
    // the game, the start screens. Answers whether that last part ran.
    bool loadGameLibraries() override;
    void preloadResources(uint32_t resourceContext) override;

    // --- the game's own operations
    // The camera step of the preview pass: the game camera of the world, on
    // the frame's time with the time scale of the world's game state (1
    // without one).
    virtual void updateGameCamera(Zendel::zdiWorld* world, const gcoFrameData* frameData);
    // The movement manager's controller pass; nothing without a world.
    virtual void updateMovementControllers(Zendel::zdiWorld* world, float value);
    // The preview pass, which the host asks for every frame after the moves:
    // the look directions and the characters' bodies, the game camera (its
    // one update per frame, so that it frames the characters where they
    // ended up), cinematics and the scene refresh with a world, then the GUI
    // with or without one.
    virtual void updateEditorPreview(Zendel::zdiWorld* world, const gcoFrameData* frameData);
    virtual void onWorldEvent0(Zendel::zdiWorld* world);
    // Loads the interface's resources into the context and, on a character
    // test level (getTestCharacterSuffix), the resources of every character
    // definition whose tag holds the level's suffix.
    virtual void collectWorldResources(Zendel::zdiWorld* world, uint32_t resourceContext);
    virtual void onWorldEvent5(Zendel::zdiWorld* world);
    // Sets the current user's presence to the world's level file name.
    virtual void onWorldEntered(Zendel::zdiWorld* world);
    virtual void onWorldEvent8(Zendel::zdiWorld* world);
    // Unlocks an achievement for the current user.
    virtual void unlockAchievement(uint32_t achievement);

    // --- fields read by other subsystems
    gcoGameObject* getCamera() const { return m_camera; }
    // The current world's game camera, handed over when a level is loaded.
    void setCamera(gcoGameObject* camera) { m_camera = camera; }
    // How many times a game session started (or went on into a new level)
    // since the data object was made.
    uint32_t getSessionStartCount() const { return m_sessionStartCount; }
    void countSessionStart() { ++m_sessionStartCount; }
    bool isWorldAnimationPending() const { return m_worldAnimationPending != 0; }
    bool drawReputation() const { return m_drawReputation != 0; }
    bool drawInteractions() const { return m_drawInteractions != 0; }
    bool drawVisibilityCache() const { return m_drawVisibilityCache != 0; }
    bool drawAchievements() const { return m_drawAchievements != 0; }
    bool drawSquadWinActionAndFight() const { return m_drawSquadWinActionAndFight != 0; }

    // The suffix of a character test level ("test_character_orc.zle" gives
    // "orc"): the level name without extension and without every
    // "test_character_" in it; empty for "test_character.zle". False when the
    // name is not a character test level (it must begin with "test_character")
    // or the suffix does not fit in `size` bytes.
    static bool getTestCharacterSuffix(const char* levelFileName, char* suffix, uint32_t size);

    // Factory: a new game manager ("PlayMain\pmaGameManager" line 65); null when
    // the host refuses the block.
    static gcoGameObject* create();
    // The game manager while the host answers valid, null otherwise.
    static pmaGameManager* getInstance();

private:
    void resumeWorldAnimations(Zendel::zdiWorld* world);

    gcoGameObject* m_camera = nullptr;
    uint32_t m_sessionStartCount = 0;
    uint8_t m_worldAnimationPending = 0;
    uint8_t m_drawReputation = 0;
    uint8_t m_drawInteractions = 0;
    uint8_t m_drawVisibilityCache = 0;
    uint8_t m_drawAchievements = 0;
    uint8_t m_drawSquadWinActionAndFight = 0;

    friend struct pmaGameManagerProperties;
};
} // namespace ZendelGame
