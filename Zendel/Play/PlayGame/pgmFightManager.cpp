#include "Play/PlayGame/pgmFightManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pgmFightManager, gcoManager, "FightManager", "PlayGame\\pgmFightManager", __LINE__,
                     "PlayGame/pgmFightManager", __LINE__)

void pgmFightManager::updateFightState(Zendel::zdiWorld*, const gcoFrameData*) {}

void pgmFightManager::updateBehaviourControllers(Zendel::zdiWorld*, const gcoFrameData*) {}

void pgmFightManager::updateFighters(Zendel::zdiWorld*, const gcoFrameData*) {}
} // namespace ZendelGame
