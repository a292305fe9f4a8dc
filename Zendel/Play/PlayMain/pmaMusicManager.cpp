#include "Play/PlayMain/pmaMusicManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pmaMusicManager, gcoManager, "MusicManager", "PlayMain\\pmaMusicManager", 18,
                     "playmain\\pmaMusicManager", 18)

bool pmaMusicManager::copyInto(gcoGameObject*) const { return false; }

void pmaMusicManager::update(const gcoFrameData*) {}
} // namespace ZendelGame
