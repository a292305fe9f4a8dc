#pragma once
// pgmBehaviour: the base of the run-time behaviours that drive a character
// (the artificial intelligence). Each plays one behaviour definition of the
// behaviour library for one owner actor; the sets (pgmBehaviourSet) arrange
// them in a tree that the owner's behaviour controller builds and steps once
// per frame. A set asks each child every frame whether its conditions hold
// (checkConditions), tells it when they start and stop holding, and steps
// it while they hold (update) or not (updateInactive).
//
// Behaviours are made only through the class registry (createByClassName,
// createForDefinition) and freed only by destroyBehaviour.

#include "Game/GameCore/gcoGameObject.h"
#include "Play/PlayGame/AI/pgmBehaviourStatesController.h"
#include "Play/PlayLibrary/Conditions/pliCompactConditionSet.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmGCoBehaviourController;
struct gcoFrameData;
struct pliBehaviour;
struct pliBehaviourConditional;

class pgmBehaviour : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    pgmBehaviour();
    ~pgmBehaviour() override = default;
    pgmBehaviour(const pgmBehaviour&) = delete;
    pgmBehaviour& operator=(const pgmBehaviour&) = delete;

    // --- creation and destruction
    // A behaviour of the class registered under the name (letter case does
    // not count). Null for an unknown name, a class without factory, a
    // refused block or a class that is no behaviour (what was made then is
    // freed at once).
    static pgmBehaviour* createByClassName(const char* name);
    // A behaviour of the run-time class that the behaviour library pairs
    // with the definition's exact type; null for null or an unpaired type.
    // The definition is not given to it (setDefinition).
    static pgmBehaviour* createForDefinition(const pliBehaviour* definition);
    // Destroys and frees a behaviour made by the two above; null is ignored.
    static void destroyBehaviour(pgmBehaviour* behaviour);

    // --- overrides
    // Nothing is copied: a behaviour is rebuilt from its definition.
    bool copyInto(gcoGameObject* target) const override;
    // Stores the owner and its behaviour controller; the states controller
    // follows.
    void setOwner(gcoGameObject* owner) override;

    // --- virtual operations added by behaviours
    // Section "pgmBehaviour" version 1, no fields.
    virtual bool serializeState(Zendel::zdiArchive& archive);
    // Whether a set saves this behaviour's state (no in the base).
    virtual bool hasSavedState() const;
    virtual void setDefinition(const pliBehaviour* definition);
    // The step while the conditions hold and the set lets it run.
    virtual void update(const gcoFrameData* frame) = 0;
    // The step of a frame in which the behaviour does not run.
    virtual void updateInactive(const gcoFrameData* frame);
    // Whether the behaviour has anything to do on its owner: every kind
    // while the owner offers a fight; otherwise only the random actions,
    // patrols and follows (which need no fight). Sets drop the others.
    virtual bool isUsable();
    // The conditions started to hold while the behaviour could run.
    virtual void onActivate();
    // The conditions stopped holding.
    virtual void onDeactivate();
    // The tree is suspended (a cutscene) and resumed.
    virtual void pause();
    virtual void resume();
    virtual void setDebug(bool on);
    virtual void selectState(int32_t key);

    // --- non-virtual
    // Whether the behaviour may run now, stored as the last check:
    // forced true or false first; no definition, no owner or a dead owner
    // fails; a guarded definition's condition set is checked on the owner
    // (none holds); and while the fight manager does not allow behaviours
    // only a controller forcing its activation lets them hold.
    bool checkConditions();
    bool getLastConditionCheck() const { return m_conditionCheck; }

    // Keeps the guard of a guarded definition in compact form (see
    // pliCompactConditionSet): a guard without set as one that holds, a set
    // of that shape in `room` (when given), which the caller then keeps as
    // long as the behaviour uses it; any other set is checked from the
    // definition as before. True when the room was taken. The caller promises that the
    // definition does not change while the guard is kept: a new definition
    // or owner, or the definition handed out for editing, drops it (the
    // behaviour controller keeps the guards of the definitions it clones and
    // gives out nowhere else).
    virtual bool keepGuardIn(pliCompactConditionSet* room);
    // The set is checked from the definition again.
    virtual void dropKeptGuard() { m_keptGuard = nullptr; }
    bool hasKeptGuard() const { return m_keptGuard != nullptr; }

    // The weighted draw of the random behaviours: a whole number drawn in
    // [0, totalWeight) picks the entry whose share of the running sum holds
    // it; -1 when none does (weights of 0, or a draw of exactly the total).
    template <typename Entries> static int32_t drawWeightedEntry(const Entries& entries, uint32_t totalWeight)
    {
        const uint32_t x = drawWeight(totalWeight);
        uint32_t sum = 0;
        int32_t index = 0;
        for (const auto& slot : entries)
        {
            const auto* entry = slot.get();
            const uint32_t weight = entry ? uint32_t(entry->weight) : 0u;
            if (sum <= x && x - sum < weight)
                return index;
            sum += weight;
            ++index;
        }
        return -1;
    }
    static uint32_t drawWeight(uint32_t totalWeight);

    const pliBehaviour* getDefinition() const { return m_definition; }
    gcoGameActor* getOwnerActor() const;
    pgmGCoBehaviourController* getController() const { return m_controller; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool getDebug() const { return m_debugDraw; }
    bool getForceConditionsTrue() const { return m_forceConditionsTrue; }
    void setForceConditionsTrue(bool on) { m_forceConditionsTrue = on; }
    bool getForceConditionsFalse() const { return m_forceConditionsFalse; }
    void setForceConditionsFalse(bool on) { m_forceConditionsFalse = on; }
    pgmBehaviourStatesController& getStates() { return m_states; }
    const pgmBehaviourStatesController& getStates() const { return m_states; }

protected:
    // The controller that embeds its root set names itself (the component is
    // not yet cached by its owner when it attaches).
    void setController(pgmGCoBehaviourController* controller) { m_controller = controller; }
    friend class pgmGCoBehaviourController;

    // What a set reads to check a child every frame sits in the object's
    // first line, behind the class pointer and the owner: the flags, the
    // kept guard, the definitions and the controller (a crowd's behaviours
    // are read from memory every frame; a child whose conditions do not
    // hold is read no further). The states follow: only a child that runs
    // steps them.
    bool m_conditionCheck = false;
    bool m_enabled = true;
    bool m_forceConditionsTrue = false;
    bool m_forceConditionsFalse = false;
    bool m_debugDraw = true;
    // Whether the owner (gcoGameObject::m_owner) is an actor, and the
    // definition as a guarded one (null when it is not), found when they are
    // given rather than on every check.
    bool m_ownerIsActor = false;
    // The guard's set in compact form, kept by the controller (null: the
    // set is read from the definition).
    const pliCompactConditionSet* m_keptGuard = nullptr;
    const pliBehaviourConditional* m_guardedDefinition = nullptr;
    const pliBehaviour* m_definition = nullptr;
    pgmGCoBehaviourController* m_controller = nullptr;
    pgmBehaviourStatesController m_states;
};
} // namespace ZendelGame
