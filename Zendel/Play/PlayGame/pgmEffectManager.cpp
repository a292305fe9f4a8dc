#include "Play/PlayGame/pgmEffectManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(pgmEffectManager, gcoManager, "EffectManager", "PlayGame\\pgmEffectManager", kFactoryLine,
                     "PlayGame\\pgmEffectManager", kDestroyInstanceLine)

void pgmEffectManager::updateEffects(const gcoFrameData*, Zendel::zdiWorld*) {}
} // namespace ZendelGame
