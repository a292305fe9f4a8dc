#pragma once
// pgmConditionList: the conditions a level object tests before it acts (a
// trigger before it accepts an object, an event matcher before it fires, an
// interaction before it is offered). Like the action list it owns two
// arrays: own conditions, edited by slot and stored with the level data
// (construction makes five empty slots), and external conditions cloned from
// library definitions at run time and never stored.
//
// An evaluation combines the own array and, when the own result has not
// decided, the external array, by the validation type (0 ALL, 1
// AT_LEAST_ONE), and keeps the answer in lastResult. The Once bookkeeping
// records in the objects-state controller that the owner has acted, after
// which a list with a Once condition no longer holds in that level.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Conditions/pliConditionCache.h"

namespace Zendel
{
class zdiWorld;
}

namespace CommonCore
{
class zdLibElementMetadata;
}

namespace ZendelGame
{
class pliConditionContext;
class gcoGameActor;
class gcoGameLevelObject;
struct gcoGameEvent;

class pgmConditionList : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    static constexpr uint32_t kVersion = 4;
    static constexpr int32_t kInitialSlots = 5;
    enum ValidationType : int32_t
    {
        ALL = 0,
        AT_LEAST_ONE = 1,
    };

    pgmConditionList();
    pgmConditionList(const pgmConditionList&) = delete;
    pgmConditionList& operator=(const pgmConditionList&) = delete;
    ~pgmConditionList() override;

    // --- overrides
    bool copyInto(gcoGameObject* target) const override;
    bool isDebugDisplayEnabled() const override;
    bool serialize(Zendel::zdiArchive& archive) override;

    // Evaluates with the context (absent subject: the owner; absent target:
    // the controlled character of the world's GameState) and stores the
    // answer, which getLastResult gives.
    void evaluate(const pliConditionContext& context);
    // evaluate with {owner's world, owner, no target, no parameter}.
    void evaluateDefault();
    // evaluateDefault on every gameplay event (kind 5).
    void onGameEvent(const gcoGameEvent* event);
    bool getLastResult() const { return m_lastResult; }

    // Records the Once state {name, value, isGameActor} in the level named
    // like the world, for each array that holds a Once condition. False
    // when a Once condition could not be recorded (no name, world or game
    // state); true otherwise, also for lists without one.
    bool recordOnceConditions(bool isGameActor, Zendel::zdiWorld* world, const char* name, int32_t value);
    // The editor's reset switch: with true, records {owner's engine name, 1,
    // not a game actor} in the level of the owner's world.
    void resetOnceConditions(bool value);

    // The own slot gets a new condition of that type; null, and nothing
    // changed, when the type is not a condition kind. The element the slot
    // held is not destroyed here (setConditionType does that).
    pliCommandCondition* setCondition(int32_t index, CommonCore::zdLibElementMetadata* metadata);
    // Empties the slot (growing the array to hold it), then sets a condition
    // of the "Conditions" dictionary kind; "None" or an unregistered kind
    // leaves the slot empty.
    pliCommandCondition* setConditionType(int32_t index, int32_t value);
    int32_t getConditionType(int32_t index) const;

    pliCommandCondition* getOwnCondition(int32_t index) const;
    pliCommandCondition* getExternalCondition(int32_t index) const;
    int32_t getOwnCount() const { return m_own.getCount(); }
    int32_t getExternalCount() const { return m_external.getCount(); }

    bool addExternalCondition(const gliLibInstanciableElt* element);
    void clear();
    // Clones both arrays and copies the validation type (not the result).
    bool copyTo(pgmConditionList& target) const;

    int32_t getValidationType() const { return m_validationType; }
    void setValidationType(int32_t type) { m_validationType = type; }
    // The editor's setter: stores the type and asks the quest manager for a
    // refresh of the level's conditional objects.
    void editValidationType(int32_t type);

private:
    gcoGameLevelObject* getLevelOwner() const;

    pliCommandCondition::Vector m_own;
    pliCommandCondition::Vector m_external;
    int32_t m_validationType = ALL;
    bool m_lastResult = false;
    pliConditionCache m_cache;
};
} // namespace ZendelGame
