#include "Play/PlayGame/pgmMovementManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pgmMovementManager, gcoManager, "MovementManager", "PlayGame\\pgmMovementManager", __LINE__,
                     "PlayGame/pgmMovementManager", __LINE__)

void pgmMovementManager::updateMovementControllers(const gcoFrameData*, Zendel::zdiWorld*) {}

void pgmMovementManager::updateControllerPass(float, Zendel::zdiWorld*) {}

void pgmMovementManager::updatePreview(const gcoFrameData*, Zendel::zdiWorld*) {}
} // namespace ZendelGame
