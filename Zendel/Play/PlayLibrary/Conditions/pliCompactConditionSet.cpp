#include "Play/PlayLibrary/Conditions/pliCompactConditionSet.h"

#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Once.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Conditions/pliNestingPath.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
bool pliCompactConditionSet::build(const pliCommandCondition_Set* set)
{
    clear();
    if (!set || pliCommandCondition::getDefinition(set) != &pliCommandCondition_Set::s_definition)
        return false;
    const pliCommandCondition* entry = nullptr;
    for (uint32_t i = 0; i < set->conditions.getCount(); ++i)
    {
        const pliCommandCondition* item = set->conditions.at(i);
        if (!item)
            continue;
        if (entry)
            return false;
        entry = item;
    }
    const pliCommandConditionDefinition* kind = nullptr;
    uint32_t selectors = 0;
    if (entry)
    {
        // A Once entry is tested before the others and records its object;
        // a kind without check fails before its inversion. The set itself
        // answers for those.
        kind = pliCommandCondition::getDefinition(entry);
        if (entry->getMetadata() == pliCommandCondition_Once::getStaticMetadata() || !kind || !kind->check)
            return false;
        if (kind->targetTest)
        {
            const auto& targeted = *static_cast<const pliCommandCondition_Targeted*>(entry);
            selectors = pliCommandCondition_Targeted::getSelectors(targeted);
            // The name is not kept: a named selector is asked through the set.
            if (selectors & (1u << pliCommandCondition_Targeted::NAMED))
                return false;
        }
    }
    m_set = set;
    m_entry = entry;
    m_kind = kind;
    m_mode = set->mode.m_value;
    m_selectors = static_cast<uint8_t>(selectors);
    m_setInverted = set->isFalse;
    m_entryInverted = entry && entry->isFalse;
    return true;
}

bool pliCompactConditionSet::check(const pliConditionContext& context) const
{
    if (!m_set)
        return true;
    // The set kind's test (its cache key for a context is never 0, and no
    // cache is given): a set already on the way down fails; an empty list
    // holds in every mode; one entry decides an ALL or AT_LEAST_ONE list
    // alone and fails any other mode.
    bool answer = false;
    {
        const pliNestingPath path(m_set);
        if (path.isEntered())
        {
            if (!m_entry)
                answer = true;
            else if (m_mode == 0 || m_mode == 1)
            {
                const bool entryAnswer = m_kind->targetTest
                                             ? pliCommandCondition_Targeted::testTargets(
                                                   *static_cast<const pliCommandCondition_Targeted*>(m_entry), context,
                                                   m_kind->targetTest, m_selectors, nullptr)
                                             : m_kind->check(nullptr, m_entry, context);
                answer = m_entryInverted ? !entryAnswer : entryAnswer;
            }
        }
    }
    return m_setInverted ? !answer : answer;
}
} // namespace ZendelGame
