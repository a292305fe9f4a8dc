#include "Play/PlayMain/pmaSessionManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pmaSessionManager, gcoManager, "SessionManager", "PlayMain\\pmaSessionManager", 49,
                     "playmain\\pmaSessionManager", 88)

void pmaSessionManager::update() {}
} // namespace ZendelGame
