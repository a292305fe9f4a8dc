#include "Play/PlayMain/pmaGameStateManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 53;
constexpr uint32_t kDestroyInstanceLine = 81;
} // namespace

GCO_DEFINE_SINGLETON(pmaGameStateManager, gcoManager, "GameStateManager", "PlayMain\\pmaGameStateManager", kFactoryLine,
                     "playmain\\pmaGameStateManager", kDestroyInstanceLine)

void pmaGameStateManager::update(Zendel::zdiWorld*) {}
} // namespace ZendelGame
