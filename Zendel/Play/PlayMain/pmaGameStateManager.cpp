#include "Play/PlayMain/pmaGameStateManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pmaGameStateManager, gcoManager, "GameStateManager", "PlayMain\\pmaGameStateManager", 53,
                     "playmain\\pmaGameStateManager", 81)

void pmaGameStateManager::update(Zendel::zdiWorld*) {}
} // namespace ZendelGame
