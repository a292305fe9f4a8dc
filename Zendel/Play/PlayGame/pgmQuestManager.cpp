#include "Play/PlayGame/pgmQuestManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(pgmQuestManager, gcoManager, "QuestManager", "PlayGame\\pgmQuestManager", kFactoryLine,
                     "PlayGame\\pgmQuestManager", kDestroyInstanceLine)

void pgmQuestManager::update(Zendel::zdiWorld*) {}
} // namespace ZendelGame
