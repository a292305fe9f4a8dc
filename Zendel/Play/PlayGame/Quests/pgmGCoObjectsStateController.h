#pragma once
// pgmGCoObjectsStateController: the recorded states of named objects, per
// level file name: whether a trigger, an interaction or a dialogue node has
// already fired (the Once rule of condition lists; dialogues record under
// the level name "DIALOG_LEVEL_STATE.zle"). A component of the GameState
// actor, saved with it. Level records stay in the order they were made and
// are never removed while the game runs.

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdList.h"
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

    // The target's level records are replaced by copies of these.
    bool copyInto(gcoGameObject* target) const override;
    // Saved-game section "ObjectsStateController" (version 1). Loading
    // appends the saved level records; a section that is damaged (a count
    // past the records present, a missing field) is refused whole: false,
    // and the records as they were.
    bool serializeState(Zendel::zdiArchive& archive) override;

private:
    void freeLevels();

    LevelStates m_levelStates;
};
} // namespace ZendelGame
