#include "Play/PlayMain/pmaDebugManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pmaDebugManager, gcoManager, "PlayMainDebugManager", "PlayMain\\pmaDebugManager", 62,
                     "playmain\\pmaDebugManager", 47)
} // namespace ZendelGame
