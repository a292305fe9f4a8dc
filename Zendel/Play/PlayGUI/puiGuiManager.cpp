#include "Play/PlayGUI/puiGuiManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(puiGuiManager, gcoManager, "GuiManager", "PlayGUI\\puiGuiManager", __LINE__,
                     "PlayGUI/puiGuiManager", __LINE__)

void puiGuiManager::update(const gcoFrameData*) {}

bool puiGuiManager::loadTopState() { return true; }

void puiGuiManager::prepareStartScreens() {}

void puiGuiManager::showStartScreens() {}
} // namespace ZendelGame
