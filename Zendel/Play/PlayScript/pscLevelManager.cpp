#include "Play/PlayScript/pscLevelManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pscLevelManager, gcoManager, "ScriptLevelManager", "PlayScript\\pscLevelManager", __LINE__,
                     "PlayScript/pscLevelManager", __LINE__)
} // namespace ZendelGame
