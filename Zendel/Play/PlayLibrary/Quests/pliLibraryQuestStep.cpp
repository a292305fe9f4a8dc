/*
 * Defines the quest step type and two linear scans over its state records: one counts Counter
 * conditions, the other finds a record by target state.
 */
#include "Play/PlayLibrary/Quests/pliLibraryQuestStep.h"

#include "Play/PlayLibrary/Conditions/pliCommandCondition_Counter.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryQuestStep, "questStep")

uint32_t pliLibraryQuestStep::countCounterConditions(const pliLibraryQuestStep* step)
{
    uint32_t count = 0;
    // The test of step sits in the loop condition, so a null step falls through to the count of 0.
    for (uint32_t i = 0; step && i < step->states.getCount(); ++i)
    {
        const pliLibraryQuestState& record = step->states[i];
        for (uint32_t k = 0; k < record.conditions.getCount(); ++k)
        {
            const pliCommandCondition* condition = record.conditions[k];
            if (condition && condition->isKindOf(pliCommandCondition_Counter::getStaticMetadata()))
                ++count;
        }
    }
    return count;
}

const pliLibraryQuestState* pliLibraryQuestStep::findStateRecord(int32_t state) const
{
    for (uint32_t i = 0; i < states.getCount(); ++i)
    {
        // With two records for the same state, the later one is never returned.
        if (states[i].to.m_value == state)
            return &states[i];
    }
    return nullptr;
}
} // namespace ZendelGame
