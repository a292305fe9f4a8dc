#include "Game/GameCore/gcoInputManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON_BASE(gcoInputManager, gcoManager, "InputManager", "GameCore/gcoInputManager", 29)

bool gcoInputManager::copyInto(gcoGameObject*) const { return false; }

bool gcoInputManager::loadPlayerConfigs(const char*) { return true; }

void gcoInputManager::update() {}
} // namespace ZendelGame
