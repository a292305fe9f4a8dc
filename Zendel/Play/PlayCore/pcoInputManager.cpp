#include "Play/PlayCore/pcoInputManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON_OF_BASE(pcoInputManager, gcoInputManager, "InputManager", "PlayCore\\pcoInputManager", 12)

pcoInputManager* pcoInputManager::getInstanceGuarded()
{
    return gcoInstanceAs<pcoInputManager>(gcoInputManager::getInstance());
}

void pcoInputManager::update() {}
} // namespace ZendelGame
