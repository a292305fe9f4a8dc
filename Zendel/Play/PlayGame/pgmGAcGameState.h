#pragma once
// pgmGAcGameState: the "GameState" actor of a level, which carries what is
// saved of the game: its controllers (quest log, diary, codex, reputations, recorded object states,
// the inventory; each may be missing), the player characters with the index
// of the controlled one, the companions, the game type and the difficulties.
// Scripts reach it through the world they run in (findInWorld).

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class pgmGAcCharacter;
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

    using gcoGameActor::gcoGameActor;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // The GameState actor of the world (by name through the host's scene,
    // after a class test), or null; null for a null world.
    static pgmGAcGameState* findInWorld(Zendel::zdiWorld* world);
    static pgmGAcGameState* findInWorldHandle(Zendel::zdiHandle world);

    // Binds the controllers whose component objects the engine object has
    // (see gcoGameActor::getOrCreateComponent); the others stay null.
    void initComponents() override;

    pgmGCoQuestController* getQuestController() const { return m_questController; }
    pgmGCoDiaryController* getDiaryController() const { return m_diaryController; }
    pgmGCoCodexController* getCodexController() const { return m_codexController; }
    pgmGCoReputationController* getReputationController() const { return m_reputationController; }
    pgmGCoObjectsStateController* getObjectsStateController() const { return m_objectsStateController; }
    pgmGCoInventory* getInventory() const { return m_inventory; }

    // --- characters
    // Appends a player character (null entries are kept as given). False
    // when the host refuses the memory.
    bool addPlayerCharacter(pgmGAcCharacter* character);
    uint32_t getPlayerCharacterCount() const { return static_cast<uint32_t>(m_playerCharacters.getCount()); }
    // Null when the index is not below the count.
    pgmGAcCharacter* getPlayerCharacter(uint32_t index) const;
    void setControlledIndex(uint32_t index) { m_controlledIndex = index; }
    uint32_t getControlledIndex() const { return m_controlledIndex; }
    // Null when the index is kNoCharacter or not below the count.
    pgmGAcCharacter* getControlledCharacter() const;

    bool addCompanion(pgmGAcCharacter* companion);
    // Takes the companion out of the list; false when it is not there.
    bool removeCompanion(pgmGAcCharacter* companion);
    uint32_t getCompanionCount() const { return static_cast<uint32_t>(m_companions.getCount()); }
    // True for a character that stands in the companion list.
    bool isCompanion(const gcoGameObject* actor) const;

    // Whether the companions follow the controlled character.
    bool getCompanionAutoFollow() const { return m_companionAutoFollow; }
    void setCompanionAutoFollow(bool follow) { m_companionAutoFollow = follow; }
    // The map the journal's book shows; false when the host refuses the copy.
    const CommonCore::zdString& getCurrentBookMapName() const { return m_currentBookMapName; }
    bool setCurrentBookMapName(const char* name);

    // --- game type (pliLibEGameType) and difficulties (pliLibEDifficulty)
    int32_t getGameType() const { return m_gameType; }
    void setGameType(int32_t type) { m_gameType = type; }
    int32_t getCurrentDifficulty() const { return m_currentDifficulty; }
    void setCurrentDifficulty(int32_t difficulty) { m_currentDifficulty = difficulty; }
    int32_t getMinDifficulty() const { return m_minDifficulty; }
    void setMinDifficulty(int32_t difficulty) { m_minDifficulty = difficulty; }

private:
    pgmGCoQuestController* m_questController = nullptr;
    pgmGCoDiaryController* m_diaryController = nullptr;
    pgmGCoCodexController* m_codexController = nullptr;
    pgmGCoReputationController* m_reputationController = nullptr;
    pgmGCoObjectsStateController* m_objectsStateController = nullptr;
    pgmGCoInventory* m_inventory = nullptr;
    CommonCore::zdVector<pgmGAcCharacter*> m_playerCharacters;
    uint32_t m_controlledIndex = kNoCharacter;
    CommonCore::zdVector<pgmGAcCharacter*> m_companions;
    bool m_companionAutoFollow = false;
    CommonCore::zdString m_currentBookMapName;
    int32_t m_gameType = 0;
    int32_t m_currentDifficulty = 1;
    int32_t m_minDifficulty = 0;
};
} // namespace ZendelGame
