#pragma once
// The movement state: the translation, facing direction and look direction
// of the four phases of a frame (phase 3 is the frame's result). The setters
// refuse vectors that are not finite: a translation becomes zero, a
// direction (0, 1, 0).

#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class pgmMovementState
{
public:
    static constexpr int32_t kPhaseCount = 4;

    const CommonCore::zdVec3& getTranslationEntry(int32_t phase) const { return m_translation[clamp(phase)]; }
    const CommonCore::zdVec3& getFacingEntry(int32_t phase) const { return m_direction[clamp(phase)]; }
    const CommonCore::zdVec3& getLookEntry(int32_t phase) const { return m_lookDirection[clamp(phase)]; }
    void setTranslation(int32_t phase, const CommonCore::zdVec3& value);
    void setDirection(int32_t phase, const CommonCore::zdVec3& value);
    void setLookDirection(int32_t phase, const CommonCore::zdVec3& value);
    // Copies the parts (pgmMovementPart bits) of phase from into phase to.
    void copyPhase(int32_t from, int32_t to, int32_t parts);

private:
    static int32_t clamp(int32_t phase) { return phase < 0 ? 0 : phase >= kPhaseCount ? kPhaseCount - 1 : phase; }

    CommonCore::zdVec3 m_translation[kPhaseCount];
    CommonCore::zdVec3 m_direction[kPhaseCount] = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    CommonCore::zdVec3 m_lookDirection[kPhaseCount] = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
};
} // namespace ZendelGame
