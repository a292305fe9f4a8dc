#pragma once
// pgmGCoObjectsStateController: the recorded states of named objects, per
// level file name: whether a trigger, an interaction or a dialogue node has
// already fired (the Once rule of condition lists; dialogues record under
// the level name "DIALOG_LEVEL_STATE.zle"). A component of the GameState
// actor, saved with it. Level records stay in the order they were made and
// are never removed while the game runs.
//
// The first Once of a level records during play: the records it writes are
// made ahead, when the controller gets its owner and after a save is read
// (both while a level loads), and wait outside the saved list until play
// writes them: level records with room for their name, their objects and
// their list node, and object records with room for their name.

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdList.h"
#include "Common/CommonCore/zdShortText.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Play/PlayGame/Quests/pgmLevelState.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class pgmGCoObjectsStateController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    using LevelStates = CommonCore::zdList<pgmLevelState*>;

    using gcoGameComponent::gcoGameComponent;
    // Frees every level record with its object states.
    ~pgmGCoObjectsStateController() override;
    static gcoGameObject* createWithArg(uintptr_t id);

    // Finds or creates the level's record and the object's entry and sets
    // its state; an existing entry keeps its isGameActor value. False for a
    // null object name or when the host refuses the memory.
    bool setObjectState(const CommonCore::zdFileName& level, const char* objectName, int32_t state,
                        int32_t isGameActor);
    // The same for a level name in its stored form (zdFileName::storeIn).
    bool setObjectState(const char* level, const char* objectName, int32_t state, int32_t isGameActor);
    // The state recorded for the object under the first level whose name
    // equals the given one; 0 when the level or the object is not recorded,
    // or the object name is null.
    int32_t getObjectState(const CommonCore::zdFileName& level, const char* objectName) const;
    // The same for a level name in its stored form (zdFileName::storeIn).
    int32_t getObjectState(const char* level, const char* objectName) const;
    // The first level record of that name, or null.
    pgmLevelState* findLevel(const char* level) const;
    const LevelStates& getLevelStates() const { return m_levelStates; }

    // Hands each state recorded for a game actor under the world's level
    // file name to that actor, found by its engine name in the world:
    // gcoGameActor::reservedHook1 (state).
    void applyLevelStates(Zendel::zdiWorld* world) const;

    // --- records made ahead for play
    // Level records: the level's own and the dialogues' (DIALOG_LEVEL_STATE.zle).
    static constexpr int32_t kSpareLevels = 2;
    // Object records: the first Once conditions a level fires.
    static constexpr int32_t kSpareObjects = 8;
    // Names of levels and objects fit a short text (as the stored form of a
    // level name does): that much room in each spare.
    static constexpr uint32_t kNameRoom = CommonCore::kShortTextSize - 1;
    // Tops the spares up to those counts, with room in every level record's
    // order for kSpareObjects more; false when the host refused a block.
    bool makePlayRoom();
    int32_t getSpareLevelCount() const { return m_spareLevels.getCount(); }
    int32_t getSpareObjectCount() const { return m_spareObjects.getCount(); }

    void onAttach() override;
    // The target's level records are replaced by copies of these.
    bool copyInto(gcoGameObject* target) const override;
    // Saved-game section "ObjectsStateController" (version 1). Loading
    // appends the saved level records; a section that is damaged (a count
    // past the records present, a missing field) is refused whole: false,
    // and the records as they were.
    bool serializeState(Zendel::zdiArchive& archive) override;

private:
    void freeLevels();
    void freeSpares();
    // A new level record named by the stored form, kept last in the list.
    pgmLevelState* addLevel(const char* level);

    LevelStates m_levelStates;
    CommonCore::zdVector<pgmLevelState*> m_spareLevels;
    // List nodes for the spare level records (values unused).
    LevelStates m_spareLevelNodes;
    pgmLevelState::SpareObjects m_spareObjects;
};
} // namespace ZendelGame
