#include "Play/PlayGame/pgmActionManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pgmActionManager, gcoManager, "ActionManager", "PlayGame\\pgmActionManager", __LINE__,
                     "PlayGame/pgmActionManager", __LINE__)

void pgmActionManager::updateCharacterActionsTimeSliced(const gcoFrameData*, Zendel::zdiWorld*) {}

void pgmActionManager::updateCharacterActions(const gcoFrameData*, Zendel::zdiWorld*) {}

void pgmActionManager::updatePlayActions(const gcoFrameData*, Zendel::zdiWorld*) {}
} // namespace ZendelGame
