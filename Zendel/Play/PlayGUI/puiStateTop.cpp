#include "Play/PlayGUI/puiStateTop.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(puiStateTop, gcoGameObject, "StateTop", "PlayGUI\\puiStateTop", kFactoryLine,
                     "PlayGUI\\puiStateTop", kDestroyInstanceLine)

void puiStateTop::showLoadingScreen(bool, const char*) {}

bool puiStateTop::isMessageBoxOpen() const { return false; }

void puiStateTop::applyHostStatus(const void*) {}
} // namespace ZendelGame
