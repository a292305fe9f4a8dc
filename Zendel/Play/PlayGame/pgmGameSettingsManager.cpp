/*
 * Defines the singleton of the settings manager, whose copyInto answers false and leaves the
 * target as it is.
 */
#include "Play/PlayGame/pgmGameSettingsManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pgmGameSettingsManager, gcoManager, "GameSettingsManager", "PlayGame\\pgmGameSettingsManager", 14,
                     "playgame\\pgmGameSettingsManager", 188)

bool pgmGameSettingsManager::copyInto(gcoGameObject*) const { return false; }
} // namespace ZendelGame
