#include "Play/PlayGame/pgmFightManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(pgmFightManager, gcoManager, "FightManager", "PlayGame\\pgmFightManager", kFactoryLine,
                     "PlayGame\\pgmFightManager", kDestroyInstanceLine)

void pgmFightManager::updateFightState(Zendel::zdiWorld*, const gcoFrameData*) {}

void pgmFightManager::updateBehaviourControllers(Zendel::zdiWorld*, const gcoFrameData*) {}

void pgmFightManager::updateFighters(Zendel::zdiWorld*, const gcoFrameData*) {}
} // namespace ZendelGame
