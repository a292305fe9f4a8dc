#include "Play/PlayGame/World/pgmWaypointPathManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(pgmWaypointPathManager, gcoManager, "WaypointPathManager", "PlayGame\\pgmWaypointPathManager",
                     kFactoryLine, "PlayGame\\pgmWaypointPathManager", kDestroyInstanceLine)

void pgmWaypointPathManager::update(Zendel::zdiWorld*) {}
} // namespace ZendelGame
