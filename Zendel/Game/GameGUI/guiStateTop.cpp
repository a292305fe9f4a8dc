#include "Game/GameGUI/guiStateTop.h"

namespace ZendelGame
{
namespace
{
// The line that this class's destroyInstance hook reports to the host allocator.
constexpr uint32_t kStateTopDestroyInstanceLine = 16;
} // namespace

GCO_DEFINE_SINGLETON_BASE(guiStateTop, guiState, "guiStateTop", "GameGUI\\guiStateTop", kStateTopDestroyInstanceLine)

bool guiStateTop::copyInto(gcoGameObject*) const { return false; }

void guiStateTop::updateOpening(const gcoFrameData*) {}

void guiStateTop::updateOpen(const gcoFrameData* frame) { guiState::updateOpen(frame); }

void guiStateTop::updateClosing(const gcoFrameData*) {}
} // namespace ZendelGame
