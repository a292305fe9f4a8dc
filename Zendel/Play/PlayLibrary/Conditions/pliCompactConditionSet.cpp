#include "Play/PlayLibrary/Conditions/pliCompactConditionSet.h"

#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Once.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Conditions/pliNestingPath.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
namespace
{
// What a kept condition needs: its kind and its selectors. False for a Once
// condition (tested before the others of its list, and it records its
// object), a kind without check (which fails before its inversion) and a
// named selector (the name is not kept).
bool readCondition(const pliCommandCondition* condition, const pliCommandConditionDefinition*& kind,
                   uint32_t& selectors)
{
    kind = pliCommandCondition::getDefinition(condition);
    selectors = 0;
    if (!condition || condition->getMetadata() == pliCommandCondition_Once::getStaticMetadata() || !kind ||
        !kind->check)
        return false;
    if (kind->targetTest)
        selectors =
            pliCommandCondition_Targeted::getSelectors(*static_cast<const pliCommandCondition_Targeted*>(condition));
    return !(selectors & (1u << pliCommandCondition_Targeted::NAMED));
}

// pliCommandCondition::check without reading the condition: a targeted
// kind's test is asked for the kept selectors (the test itself reads the
// condition's fields it needs), another kind's check as it is.
bool checkCondition(const pliCommandCondition* condition, const pliCommandConditionDefinition* kind, uint32_t selectors,
                    bool inverted, const pliConditionContext& context)
{
    const bool answer =
        kind->targetTest
            ? pliCommandCondition_Targeted::testTargets(*static_cast<const pliCommandCondition_Targeted*>(condition),
                                                        context, kind->targetTest, selectors, nullptr)
            : kind->check(nullptr, condition, context);
    return inverted ? !answer : answer;
}
} // namespace

bool pliCompactCondition::build(const pliCommandCondition* condition)
{
    clear();
    const pliCommandConditionDefinition* kind = nullptr;
    uint32_t selectors = 0;
    if (!readCondition(condition, kind, selectors))
        return false;
    m_condition = condition;
    m_kind = kind;
    m_selectors = static_cast<uint8_t>(selectors);
    m_inverted = condition->isFalse;
    return true;
}

bool pliCompactCondition::check(const pliConditionContext& context) const
{
    return m_kind && checkCondition(m_condition, m_kind, m_selectors, m_inverted, context);
}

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
    if (entry && !readCondition(entry, kind, selectors))
        return false;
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
                answer = checkCondition(m_entry, m_kind, m_selectors, m_entryInverted, context);
        }
    }
    return m_setInverted ? !answer : answer;
}
} // namespace ZendelGame
