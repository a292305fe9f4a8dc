#pragma once
// pgmGAcGameState: the "GameState" actor of a world, which carries the state
// of a play-through: the party (the player characters with the index of the
// controlled one, the companions), the play time, the difficulty, the quick
// infos waiting for the screens, the camera angles and music to resume after
// a load, the game type, and, through its six controllers (quest log, diary,
// codex, reputations, recorded object states, the inventory with the gold),
// the rest of what is saved. Every level world and every session world has at
// most one, bound to an engine object named "GameState"; the session's one
// moves into the level being played and back (transferToWorld).
//
// Scripts and managers reach it through the world they run in (findInWorld).
// What a save keeps of it is its archive section "GameState" (serializeState)
// with the sections of its components, of the player game states and of the
// companion game states of its world.

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdList.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/GameState/pgmQuickInfo.h"
#include "Play/PlayGame/Utils/pgmStackedValue.h"

namespace CommonCore
{
struct zdEnumDictionaryEntry;
}

namespace ZendelGame
{
class pgmGAcCamera;
struct gcoFrameData;
class pgmGAcCharacter;
class pgmGAcCompanionGameState;
class pgmGAcPlayerGameState;
class pgmGCoReputationController;
class pgmGCoQuestController;
class pgmGCoDiaryController;
class pgmGCoCodexController;
class pgmGCoObjectsStateController;
class pgmGCoInventory;

class pgmGAcGameState : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    // The controlled index when no character is controlled.
    static constexpr uint32_t kNoCharacter = 2147483647u;
    // The engine name of the actor in every world.
    static constexpr const char* kObjectName = "GameState";
    // The current version of the archive section "GameState".
    static constexpr uint32_t kSectionVersion = 17;
    // Quick infos waiting beyond this many are dropped.
    static constexpr int32_t kMaxQuickInfos = 10;
    // The library item that is the party's gold.
    static constexpr const char* kGoldItem = "item_gold";

    enum GameType : int32_t
    {
        NOT_INITIALIZED = 0,
        EXPLORE = 1,
        WALKOVER = 2,
        FIGHT = 3,
        CUTSCENE = 4,
        MENU = 5,
    };
    // The game-type names, closed by {null, 0}.
    static const CommonCore::zdEnumDictionaryEntry kGameTypeNames[];
    // The controlled-character names of the saved section, closed by NONE.
    static const CommonCore::zdEnumDictionaryEntry kControlledNames[];

    explicit pgmGAcGameState(const char* label = nullptr);
    ~pgmGAcGameState() override;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // The GameState actor of the world (by name through the host's scene,
    // after a class test), or null; null for a null world.
    static pgmGAcGameState* findInWorld(Zendel::zdiWorld* world);
    static pgmGAcGameState* findInWorldHandle(Zendel::zdiHandle world);

    // --- overrides
    // LevelName, then the actor part.
    bool copyInto(gcoGameObject* target) const override;
    // The section "GameState" (see the class comment of the source).
    bool serializeState(Zendel::zdiArchive& archive) override;
    // Enabling resumes or starts the music and hands the difficulty to the
    // game settings; the flag goes on to the six controllers.
    void applyEnabled(bool enabled) override;
    void onGameEvent(const gcoGameEvent* event) override;
    // Engine state 1, and a scene node when the engine object has none.
    void activate() override;
    // Finds or makes the quest, objects-state, inventory, diary, codex and
    // reputation controllers (those the engine object cannot carry stay null).
    void initComponents() override;

    // The frame: quests, play time, a pending game over, debug overlays and
    // the inventory's announcement of new items.
    void update(const gcoFrameData* frameData);

    pgmGCoQuestController* getQuestController() const { return m_questController; }
    pgmGCoDiaryController* getDiaryController() const { return m_diaryController; }
    pgmGCoCodexController* getCodexController() const { return m_codexController; }
    pgmGCoReputationController* getReputationController() const { return m_reputationController; }
    pgmGCoObjectsStateController* getObjectsStateController() const { return m_objectsStateController; }
    pgmGCoInventory* getInventory() const { return m_inventory; }

    // --- the party (queries answer null or none on empty or short lists)
    // Appends a player character (null entries are kept as given). False
    // when the host refuses the memory.
    bool addPlayerCharacter(pgmGAcCharacter* character);
    uint32_t getPlayerCharacterCount() const { return static_cast<uint32_t>(m_players.getCount()); }
    pgmGAcCharacter* getPlayerCharacter(uint32_t index) const;
    pgmGAcCharacter* getPlayerCharacterAt(uint32_t index) const { return getPlayerCharacter(index); }
    // The first index holding the actor, or kNoCharacter.
    uint32_t indexOfPlayerCharacter(const gcoGameObject* actor) const;
    // The actor is a player character ("PlayPlayer") of the party.
    bool isPlayerCharacter(const gcoGameObject* actor) const;
    void setControlledIndex(uint32_t index) { m_controlledIndex = index; }
    uint32_t getControlledIndex() const { return m_controlledIndex; }
    pgmGAcCharacter* getControlledCharacter() const;
    // Makes a party member the controlled character; nothing for another actor.
    void setControlledCharacter(pgmGAcCharacter* character);
    // The player character whose character tag (which names its engine
    // object) equals the text, case-sensitive; null when none.
    pgmGAcCharacter* findPlayerCharacterByName(const char* tag) const;
    // The first player character that is not the controlled one.
    pgmGAcCharacter* getOtherPlayerCharacter() const;
    // For a player character, the first other player character.
    pgmGAcCharacter* getOtherPlayerCharacterOf(const gcoGameObject* actor) const;
    // From after the controlled index round the party: the first player whose
    // character state exists and is not dead; else the controlled index.
    uint32_t nextLivingPlayerIndex() const;
    // The player who should be controlled: the controlled one while it is
    // alive and may be controlled; else, from after it round the party, the
    // first living player that may be; else the controlled index.
    uint32_t chooseControllableIndex() const;
    // Every present player's state says dead (true for an empty party).
    bool areAllPlayersDead() const;

    bool addCompanion(pgmGAcCharacter* companion);
    // Takes the companion out of the list; false when it is not there.
    bool removeCompanion(pgmGAcCharacter* companion);
    // The companion state's character (null included) joins the companion list.
    bool addCompanionCharacter(pgmGAcCompanionGameState* companion);
    // The companion state's character leaves the list when it is in it.
    void removeCompanionCharacter(pgmGAcCompanionGameState* companion);
    uint32_t getCompanionCount() const { return static_cast<uint32_t>(m_companions.getCount()); }
    pgmGAcCharacter* getCompanion(uint32_t index) const;
    // True for a character that stands in the companion list.
    bool isCompanion(const gcoGameObject* actor) const;
    // A companion whose engine-object name equals the text.
    bool hasCompanionNamed(const char* name) const;
    // A companion whose character is the one of the companion library's
    // entry of that tag (named by the entry's actor name).
    bool hasCompanionTagged(const char* tag) const;

    // --- gold (the "item_gold" lines of the inventory; nothing without one)
    int32_t getGold() const;
    void addGold(int32_t amount);
    // Removed only when the party holds at least the amount.
    void removeGold(int32_t amount);
    void setGold(int32_t amount);

    // --- game flow
    int32_t getGameType() const { return m_gameType; }
    // Leaving CUTSCENE first gives the camera its freed state back.
    void setGameType(int32_t type);
    void requestGameOver() { m_gameOverPending = true; }
    bool isGameOverPending() const { return m_gameOverPending; }
    // In the editor, asks the host first; then opens the game-over screen.
    void openGameOverUI();
    void requestAutosave();
    bool canSave() const;
    // Writes the session's statement to the host's log, in this order: the
    // controlled character's state, the reputations, the controlled
    // character's equipment, the party's inventory and the controlled
    // character's skill tree (each part that exists).
    void dumpSessionStatement() const;
    // A copy of the quick info waits for the screens unless blocked, unknown
    // to the info-message library, not of the quick-info type, or beyond 10.
    bool addQuickInfo(const pgmQuickInfo& info);
    // A record kept to write an info into before it is queued or posted
    // (both copy it), reset to the id and parameter (see pgmQuickInfo::reset):
    // its room is made with the level, so writing a usual info asks the host
    // for nothing. Valid until the next call.
    pgmQuickInfo& draftQuickInfo(const char* id, int32_t intParam = -1);
    void popQuickInfo();
    const CommonCore::zdList<pgmQuickInfo>& getQuickInfos() const { return m_quickInfos; }
    uint32_t getQuickInfoCount() const { return static_cast<uint32_t>(m_quickInfos.getCount()); }
    void setQuickInfosBlocked(bool blocked) { m_quickInfosBlocked = blocked; }

    int32_t getCurrentDifficulty() const { return m_currentDifficulty; }
    int32_t getMinDifficulty() const { return m_minDifficulty; }
    // The current difficulty; the lowest one ever set is kept too.
    void setDifficulty(int32_t difficulty);
    // The two values as they are, without the lowest-ever rule (a save can
    // hold any pair).
    void setCurrentDifficulty(int32_t difficulty) { m_currentDifficulty = difficulty; }
    void setMinDifficulty(int32_t difficulty) { m_minDifficulty = difficulty; }

    // The time scale: modifiers are linked newest first and the result goes
    // to the host at every change.
    void addTimeScaleModifier(pgmStackedModifier* modifier);
    void removeTimeScaleModifier(pgmStackedModifier* modifier);
    float getTimeScale() { return m_timeScale.evaluate(); }

    bool isActivePause() const { return m_activePause; }
    void setActivePause(bool on) { m_activePause = on; }
    float getPlayTime() const { return m_playTime; }
    void setPlayTime(float seconds) { m_playTime = seconds; }
    const CommonCore::zdFileName& getLevelName() const { return m_levelName; }
    bool setLevelName(const char* name) { return m_levelName.set(name); }
    bool isLoadedFromSave() const { return m_loadedFromSave; }

    // Whether the companions follow the controlled character.
    bool getCompanionAutoFollow() const { return m_companionAutoFollow; }
    void setCompanionAutoFollow(bool follow) { m_companionAutoFollow = follow; }
    int32_t getActiveFightOrder() const { return m_activeFightOrder; }
    void setActiveFightOrder(int32_t order) { m_activeFightOrder = order; }
    // The map the journal's book shows; false when the host refuses the copy.
    const CommonCore::zdString& getCurrentBookMapName() const { return m_currentBookMapName; }
    bool setCurrentBookMapName(const char* name);
    const CommonCore::zdString& getCurrentMusicBank() const { return m_currentMusicBank; }
    const CommonCore::zdString& getCurrentMusicId() const { return m_currentMusicId; }

    // --- camera
    gcoGameActor* getCameraTarget() const { return m_cameraTarget; }
    // The camera target; the world's game camera (made when missing) follows it.
    void setCameraTarget(gcoGameActor* actor);
    // The game camera of the state's world, made when missing; null when
    // none can be made.
    pgmGAcCamera* getCamera() const;
    // The camera given back after a cutscene or dialogue: true takes over
    // the host's view and blends back, false snaps behind the target.
    void recentreCamera(bool resume);
    bool isCameraFreed() const { return m_cameraFreed; }
    // When a cutscene freed the camera, it follows the camera target (else
    // the controlled character) again.
    void releaseCameraIfFree();
    void setCameraFreed(bool freed) { m_cameraFreed = freed; }
    float getCameraAngleX() const { return m_cameraAngleX; }
    float getCameraAngleZ() const { return m_cameraAngleZ; }
    void setCameraAngles(float x, float z)
    {
        m_cameraAngleX = x;
        m_cameraAngleZ = z;
    }

    // --- session support (the session manager's operations). Worlds are the
    // host's worlds; a world handle gives one through the scene service
    // (getWorldObject).
    // A new game state in the world with one player game state per entry of
    // the player library, the first player controlled and the quests that
    // start active activated; null when the engine refuses the object.
    static pgmGAcGameState* createInWorld(Zendel::zdiWorld* world);
    // Moves the source world's game state (with its six controllers) to the
    // destination's "GameState" object (made when missing). With keep-source
    // the old engine object stays, handed the actor with engine state 0;
    // without, it is destroyed. The moved state, or null when the source has
    // none or the destination refuses the object.
    static pgmGAcGameState* transferToWorld(Zendel::zdiWorld* destination, Zendel::zdiWorld* source,
                                            bool keepSourceObject);
    // This state (the session's) moves into the level and the party is
    // spawned there: each player game state's character, each companion's.
    void spawnSessionCharacters(Zendel::zdiWorld* sessionWorld, Zendel::zdiWorld* levelWorld);
    // The reverse, on the level's state: the players' components go back to
    // their states, the companions are despawned, the state moves back.
    void storeCharactersInSession(Zendel::zdiWorld* levelWorld, Zendel::zdiWorld* sessionWorld);
    // Places the party at the start actor (null: the world's first
    // "StartPlayer", or the origin when there is none).
    void placeAtStartPoint(gcoGameActor* startActor);
    // Players then companions in a row across the heading: offsets 0, -200,
    // 200, -400, 400, ...; then every member is enabled.
    void placePartyInRow(const CommonCore::zdVec3& position, float yaw, const CommonCore::zdVec3& heading);
    // The camera target and angles, and each member where the save put it.
    void restoreSavedPlacement(Zendel::zdiWorld* sessionWorld, Zendel::zdiWorld* levelWorld);
    // Records what a save needs: camera angles, music, each member's place.
    void captureForSnapshot(Zendel::zdiWorld* sessionWorld, Zendel::zdiWorld* levelWorld, bool keepInSession);
    // Adds each tag of every player game state of this world, skipping empty
    // tags and tags already listed. False when the host refuses memory.
    bool collectPlayerTags(CommonCore::zdVector<CommonCore::zdString>& tags) const;
    // The resources of every player's character definition.
    void collectSessionResources(CommonCore::zdResourceHandler& handler) const;
    // What the party's characters need in the level.
    void collectLevelSessionResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* levelWorld) const;
    // The resource contexts of the player equipments and the companions of
    // this world: made, loaded (reusing the other state's), unloaded
    // (keeping the other state's), released.
    void createSessionResourceContexts();
    void loadSessionResources(pgmGAcGameState* other);
    void unloadSessionResources(pgmGAcGameState* other);
    void releaseSessionResources();
    // One "HudCharacter" per player entry in the GUI world into out (count
    // entries); stops at the first refusal. Answers how many were made.
    uint32_t createHudCharacters(Zendel::zdiWorld* guiWorld, gcoGameActor** out, uint32_t count);

    // Places a character: position, yaw, and the components that keep a
    // position of their own follow.
    static void placeCharacter(gcoGameActor* character, const CommonCore::zdVec3& position, float yaw);

private:
    void runGameOverCheck();
    void recomputeTimeScale();

    pgmStackedValue m_timeScale{1.0f};
    int32_t m_gameType = NOT_INITIALIZED;
    CommonCore::zdFileName m_levelName;
    gcoGameActor* m_cameraTarget = nullptr;
    uint32_t m_controlledIndex = kNoCharacter;
    pgmGCoQuestController* m_questController = nullptr;
    pgmGCoReputationController* m_reputationController = nullptr;
    pgmGCoObjectsStateController* m_objectsStateController = nullptr;
    pgmGCoInventory* m_inventory = nullptr;
    pgmGCoDiaryController* m_diaryController = nullptr;
    pgmGCoCodexController* m_codexController = nullptr;
    bool m_activePause = false;
    CommonCore::zdVector<pgmGAcCharacter*> m_players;
    CommonCore::zdVector<pgmGAcCharacter*> m_companions;
    CommonCore::zdList<pgmQuickInfo> m_quickInfos;
    // The nodes of the quick infos shown and gone, with their records'
    // buffers: the next infos are written into them, so that the infos of
    // play come and go without asking the host.
    CommonCore::zdList<pgmQuickInfo> m_spareQuickInfos;
    pgmQuickInfo m_draftQuickInfo;
    void reserveQuickInfos();
    bool m_quickInfosBlocked = false;
    float m_playTime = 0.0f;
    float m_cameraAngleX = 0.0f;
    float m_cameraAngleZ = 0.0f;
    bool m_cameraFreed = false;
    CommonCore::zdString m_currentBookMapName;
    int32_t m_currentDifficulty = 1;
    int32_t m_minDifficulty = 3;
    CommonCore::zdString m_currentMusicBank;
    CommonCore::zdString m_currentMusicId;
    bool m_companionAutoFollow = true;
    int32_t m_activeFightOrder = 0;
    bool m_loadedFromSave = false;
    bool m_gameOverPending = false;
};
} // namespace ZendelGame
