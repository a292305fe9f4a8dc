#include "Play/PlayGame/pgmMovementManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(pgmMovementManager, gcoManager, "MovementManager", "PlayGame\\pgmMovementManager", kFactoryLine,
                     "PlayGame\\pgmMovementManager", kDestroyInstanceLine)

void pgmMovementManager::updateMovementControllers(const gcoFrameData*, Zendel::zdiWorld*) {}

void pgmMovementManager::updateControllerPass(float, Zendel::zdiWorld*) {}

void pgmMovementManager::updatePreview(const gcoFrameData*, Zendel::zdiWorld*) {}
} // namespace ZendelGame
