#pragma once
// A stage of the movement controller's pipeline. Each frame the pipeline runs
// its stages in passes; a stage reads the phase `source` of the movement
// state and writes the phase `destination`, for the parts it owns (bits of
// `parts`: 1 translation, 2 facing direction, 4 look direction).

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmGCoMovementController;
struct gcoFrameData;

// The parts of the movement state.
enum pgmMovementPart : int32_t
{
    pgmMovementPart_TRANSLATION = 1,
    pgmMovementPart_FACING = 2,
    pgmMovementPart_LOOK = 4,
};

struct pgmMovementContext
{
    const gcoFrameData* frame = nullptr;
    // The frame's time step in seconds.
    float dt = 0.0f;
    pgmGCoMovementController* controller = nullptr;
    int32_t pass = 0;
    int32_t source = 0;
    int32_t destination = 0;
    int32_t parts = 0;
};

// The bit of a pass in a stage's pass mask.
constexpr uint32_t pgmMovementPassBit(int32_t pass) { return 1u << pass; }

class pgmMovementPhaseComputingInterface
{
public:
    // Where the stage works: the passes (pgmMovementPassBit of each) and the
    // parts. Elsewhere its computePhase changes nothing, and the pipeline
    // does not call it: most stages work in one or two of the four passes
    // that every character runs twice a frame.
    pgmMovementPhaseComputingInterface(uint32_t passes, int32_t parts) : m_passes(passes), m_parts(parts) {}
    virtual ~pgmMovementPhaseComputingInterface() = default;
    // The stage's work for the context's pass (the result is not used).
    virtual bool computePhase(pgmMovementContext& context) = 0;
    // The stage's debug drawing; none unless a stage draws.
    virtual void drawStageDebug(gcoGameActor*) {}

    uint32_t getPasses() const { return m_passes; }
    int32_t getParts() const { return m_parts; }

private:
    uint32_t m_passes;
    int32_t m_parts;
};
} // namespace ZendelGame
