/*
 * Evaluates an effect's start condition in its own copy of the launch context and keeps the yes or
 * no. setDefinition has to come before bind, because bind evaluates at once with the stored
 * definition. getResult and getBlockBits read the kept answer, so they are only as fresh as the
 * last bind or reevaluate.
 */
#include "Play/PlayGame/Effects/pgmCondition.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmCondition::s_classDefinition;

const char* pgmCondition::getRegisteredName() { return "Condition"; }

gcoGameObject* pgmCondition::create()
{
    return CommonCore::create<pgmCondition>("PlayGame\\pgmCondition.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_conditionRegistered = pgmCondition::s_classDefinition.initWithFactory(
    &gcoGameObject::s_classDefinition, sizeof(pgmCondition), &pgmCondition::getRegisteredName, &pgmCondition::create);

bool pgmCondition::setDefinition(const pliCommandCondition* definition)
{
    m_definition = definition;
    return true;
}

bool pgmCondition::bind(const pliConditionContext& context)
{
    m_context.setWorld(context.getWorld());
    m_context.setSubject(context.getSubject());
    m_context.setData(context.getData());
    m_context.setTarget(context.getTarget());
    // Without its parameters the condition is still evaluated: the
    // conditions that need one then find none and answer for that.
    m_context.copyParams(context.getParams());
    reevaluate();
    return true;
}

bool pgmCondition::reevaluate()
{
    m_result = pliCommandCondition::check(m_definition, m_context, nullptr);
    return m_result;
}

uint32_t pgmCondition::getBlockBits(int32_t finishUnstartable) const
{
    // A failed condition blocks only where unstartable effects are ended: the bits are then 0x10,
    // otherwise 0, and the effect pauses instead of being refused.
    uint32_t bits = finishUnstartable != 0 && !m_result ? kBlockedNotOk : 0u;
    if (m_definition && m_definition->isKindOf(pliCommandCondition_Targeted::getStaticMetadata()))
    {
        const auto* targeted = static_cast<const pliCommandCondition_Targeted*>(m_definition);
        // Independent of the answer: a failed condition that also picks nobody gives 0x10 | 0x20 =
        // 0x30.
        if (!targeted->onSelf && !targeted->onTarget)
            bits |= kBlockedTargetMissing;
    }
    return bits;
}
} // namespace ZendelGame
