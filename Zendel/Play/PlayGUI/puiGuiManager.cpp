#include "Play/PlayGUI/puiGuiManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(puiGuiManager, gcoManager, "GuiManager", "PlayGUI\\puiGuiManager", kFactoryLine,
                     "PlayGUI\\puiGuiManager", kDestroyInstanceLine)

void puiGuiManager::update(const gcoFrameData*) {}

bool puiGuiManager::loadTopState() { return true; }

void puiGuiManager::prepareStartScreens() {}

void puiGuiManager::showStartScreens() {}
} // namespace ZendelGame
