#include "Play/PlayCinematic/pciCinematicManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pciCinematicManager, gcoManager, "CinematicManager", "PlayCinematic\\pciCinematicManager",
                     __LINE__, "PlayCinematic/pciCinematicManager", __LINE__)

void pciCinematicManager::updatePlayers(const gcoFrameData*, Zendel::zdiWorld*) {}

void pciCinematicManager::updateRequests(Zendel::zdiWorld*) {}

void pciCinematicManager::updatePreview(const gcoFrameData*, Zendel::zdiWorld*) {}

bool pciCinematicManager::hasRunningCinematic() const { return false; }

bool pciCinematicManager::isCinematicTypePlaying(int32_t type) const { return false; }

pciCinematicManager* pciCinematicManager::getInstanceGuarded() { return getInstance(); }
} // namespace ZendelGame
