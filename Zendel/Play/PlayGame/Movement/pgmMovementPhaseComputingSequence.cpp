#include "Play/PlayGame/Movement/pgmMovementPhaseComputingSequence.h"

namespace ZendelGame
{
bool pgmMovementPhaseComputingSequence::add(pgmMovementPhaseComputingInterface* stage)
{
    return stage && m_stages.pushBack(stage);
}

void pgmMovementPhaseComputingSequence::run(pgmMovementContext& context) const
{
    for (pgmMovementPhaseComputingInterface* stage : m_stages)
        stage->computePhase(context);
}

void pgmMovementPhaseComputingSequence::drawStageDebug(gcoGameActor* actor) const
{
    for (pgmMovementPhaseComputingInterface* stage : m_stages)
        stage->drawStageDebug(actor);
}

pgmMovementPhaseComputingInterface* pgmMovementPhaseComputingSequence::at(int32_t index) const
{
    pgmMovementPhaseComputingInterface* const* stage = m_stages.at(index);
    return stage ? *stage : nullptr;
}
} // namespace ZendelGame
