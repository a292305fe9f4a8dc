#include "Play/PlayCinematic/pciCinematicManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(pciCinematicManager, gcoManager, "CinematicManager", "PlayCinematic\\pciCinematicManager",
                     kFactoryLine, "PlayCinematic\\pciCinematicManager", kDestroyInstanceLine)

void pciCinematicManager::updatePlayers(const gcoFrameData*, Zendel::zdiWorld*) {}

void pciCinematicManager::updateRequests(Zendel::zdiWorld*) {}

void pciCinematicManager::updatePreview(const gcoFrameData*, Zendel::zdiWorld*) {}

bool pciCinematicManager::hasRunningCinematic() const { return false; }

bool pciCinematicManager::isCinematicTypePlaying(int32_t type) const { return false; }

pciCinematicManager* pciCinematicManager::getInstanceGuarded() { return getInstance(); }
} // namespace ZendelGame
