/*
 * Decides when a random behaviour switches itself off for want of anything to draw, and carries
 * its stage through a save.
 */
#include "Play/PlayGame/AI/pgmBehaviourRandom.h"

#include "Interfaces/zdiArchive.h"

namespace ZendelGame
{
bool pgmBehaviourRandom::switchOffWhenIdle(bool resolves, float minTime, float maxTime)
{
    if (m_totalWeight != 0 && resolves && maxTime >= minTime)
        return false;
    m_stage = kStageOff;
    return true;
}

void pgmBehaviourRandom::serializeStage(Zendel::zdiArchive& archive, const CommonCore::zdEnumDictionaryEntry* stages)
{
    // Works on a copy, so saving leaves m_stage untouched.
    int32_t stage = m_stage;
    archive.serializeEnum("Stage", stage, stages);
    if (archive.isReading())
        m_stage = stage >= 0 && stage <= kStageOff ? stage : 0;
}
} // namespace ZendelGame
