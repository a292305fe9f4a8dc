/*
 * Keeps the stages in the order they were added and calls those whose pass and part masks both
 * meet the context.
 */
#include "Play/PlayGame/Movement/pgmMovementPhaseComputingSequence.h"

namespace ZendelGame
{
bool pgmMovementPhaseComputingSequence::add(pgmMovementPhaseComputingInterface* stage)
{
    // The null test comes first because the masks are read from the stage. They are copied here,
    // once, and run never asks the stage again.
    return stage && m_stages.pushBack(Entry{stage, stage->getPasses(), stage->getParts()});
}

void pgmMovementPhaseComputingSequence::run(pgmMovementContext& context) const
{
    const uint32_t pass = pgmMovementPassBit(context.pass);
    for (const Entry& entry : m_stages)
        if ((entry.passes & pass) != 0 && (entry.parts & context.parts) != 0)
            entry.stage->computePhase(context);
}

void pgmMovementPhaseComputingSequence::drawStageDebug(gcoGameActor* actor) const
{
    for (const Entry& entry : m_stages)
        entry.stage->drawStageDebug(actor);
}

pgmMovementPhaseComputingInterface* pgmMovementPhaseComputingSequence::at(int32_t index) const
{
    // A null entry is passed on as a null stage.
    const Entry* entry = m_stages.at(index);
    return entry ? entry->stage : nullptr;
}
} // namespace ZendelGame
