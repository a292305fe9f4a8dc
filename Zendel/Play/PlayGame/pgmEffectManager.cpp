#include "Play/PlayGame/pgmEffectManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pgmEffectManager, gcoManager, "EffectManager", "PlayGame\\pgmEffectManager", __LINE__,
                     "PlayGame/pgmEffectManager", __LINE__)

void pgmEffectManager::updateEffects(const gcoFrameData*, Zendel::zdiWorld*) {}
} // namespace ZendelGame
