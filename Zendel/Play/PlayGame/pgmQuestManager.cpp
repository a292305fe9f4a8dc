#include "Play/PlayGame/pgmQuestManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pgmQuestManager, gcoManager, "QuestManager", "PlayGame\\pgmQuestManager", __LINE__,
                     "PlayGame/pgmQuestManager", __LINE__)

void pgmQuestManager::update(Zendel::zdiWorld*) {}
} // namespace ZendelGame
