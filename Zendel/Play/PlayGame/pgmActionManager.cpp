#include "Play/PlayGame/pgmActionManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(pgmActionManager, gcoManager, "ActionManager", "PlayGame\\pgmActionManager", kFactoryLine,
                     "PlayGame\\pgmActionManager", kDestroyInstanceLine)

void pgmActionManager::updateCharacterActionsTimeSliced(const gcoFrameData*, Zendel::zdiWorld*) {}

void pgmActionManager::updateCharacterActions(const gcoFrameData*, Zendel::zdiWorld*) {}

void pgmActionManager::updatePlayActions(const gcoFrameData*, Zendel::zdiWorld*) {}
} // namespace ZendelGame
