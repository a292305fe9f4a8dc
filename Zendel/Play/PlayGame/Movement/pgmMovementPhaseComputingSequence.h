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
    // The computePhase of every stage that works in the context's pass and
    // parts, in order.
    void run(pgmMovementContext& context) const;
    void drawStageDebug(gcoGameActor* actor) const;
    int32_t getCount() const { return m_stages.getCount(); }
    pgmMovementPhaseComputingInterface* at(int32_t index) const;

private:
    // Where each stage works is kept beside it: a pass looks only at this
    // array and calls only the stages that work in it.
    struct Entry
    {
        pgmMovementPhaseComputingInterface* stage;
        uint32_t passes;
        int32_t parts;
    };
    CommonCore::zdVector<Entry> m_stages;
};
} // namespace ZendelGame
