#pragma once
// pgmCondition: the start condition of an effect. It wraps the condition
// set of the effect's definition (not owned), evaluates it in the context
// the effect hands it when it is bound, keeps the answer and evaluates it
// again on request. Made and released only by the effect factory; it lives
// as long as its effect.

#include "Game/GameCore/gcoGameObject.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"

namespace ZendelGame
{
struct pliCommandCondition;

class pgmCondition : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    // Block bits an effect takes from its condition.
    static constexpr uint32_t kBlockedNotOk = 0x10;
    static constexpr uint32_t kBlockedTargetMissing = 0x20;

    pgmCondition() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject*) const override { return true; }

    // Stores the definition; always accepted.
    virtual bool setDefinition(const pliCommandCondition* definition);
    // Takes a copy of the context (its parameters included), evaluates and
    // keeps the answer.
    virtual bool bind(const pliConditionContext& context);
    // Evaluates again with the stored context; the new answer.
    virtual bool reevaluate();
    virtual bool getResult() const { return m_result; }
    // NOT_OK when the effect's container ends unstartable effects and the
    // answer is no; TARGET_MISSING for a targeted condition that picks
    // neither the subject nor the target (it never holds for an effect).
    virtual uint32_t getBlockBits(int32_t finishUnstartable) const;

    const pliCommandCondition* getDefinition() const { return m_definition; }

private:
    pliConditionContext m_context;
    const pliCommandCondition* m_definition = nullptr;
    bool m_result = false;
};
} // namespace ZendelGame
