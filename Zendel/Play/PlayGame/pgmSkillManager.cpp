#include "Play/PlayGame/pgmSkillManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pgmSkillManager, gcoManager, "SkillManager", "PlayGame\\pgmSkillManager", __LINE__,
                     "PlayGame/pgmSkillManager", __LINE__)

void pgmSkillManager::updateSkillControllers(const gcoFrameData*, Zendel::zdiWorld*) {}
} // namespace ZendelGame
