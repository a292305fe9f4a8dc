#pragma once
// The movement controller's pipeline: its stages in order (not owned).

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Movement/pgmMovementPhaseComputingInterface.h"

namespace ZendelGame
{
class pgmMovementPhaseComputingSequence
{
public:
    // Appends a stage; false for null or when the host refuses the memory.
    bool add(pgmMovementPhaseComputingInterface* stage);
    // Every stage's computePhase, in order.
    void run(pgmMovementContext& context) const;
    void drawStageDebug(gcoGameActor* actor) const;
    int32_t getCount() const { return m_stages.getCount(); }
    pgmMovementPhaseComputingInterface* at(int32_t index) const;

private:
    CommonCore::zdVector<pgmMovementPhaseComputingInterface*> m_stages;
};
} // namespace ZendelGame
