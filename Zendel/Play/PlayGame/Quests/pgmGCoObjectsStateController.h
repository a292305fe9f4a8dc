#pragma once
// pgmGCoObjectsStateController: the recorded states of named objects, per
// level file name: whether a trigger, an interaction or a dialogue node has
// already fired (the Once rule of condition lists). A component of the
// GameState actor, saved with it.

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"

namespace ZendelGame
{
class pgmGCoObjectsStateController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    struct ObjectState
    {
        CommonCore::zdString name;
        int32_t state = 0;
        int32_t isGameActor = 0;
    };
    struct LevelStates
    {
        CommonCore::zdFileName level;
        CommonCore::zdVector<ObjectState> objects;
    };

    using gcoGameComponent::gcoGameComponent;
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

    const CommonCore::zdVector<LevelStates>& getLevels() const { return m_levels; }

private:
    LevelStates* findLevel(const CommonCore::zdFileName& level) const;

    CommonCore::zdVector<LevelStates> m_levels;
};
} // namespace ZendelGame
