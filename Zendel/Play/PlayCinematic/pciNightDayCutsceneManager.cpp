#include "Play/PlayCinematic/pciNightDayCutsceneManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pciNightDayCutsceneManager, gcoManager, "NightDayCutsceneManager",
                     "PlayCinematic\\pciNightDayCutsceneManager", __LINE__, "PlayCinematic/pciNightDayCutsceneManager",
                     __LINE__)

void pciNightDayCutsceneManager::update(Zendel::zdiWorld*) {}
} // namespace ZendelGame
