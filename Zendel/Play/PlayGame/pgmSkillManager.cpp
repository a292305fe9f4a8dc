#include "Play/PlayGame/pgmSkillManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(pgmSkillManager, gcoManager, "SkillManager", "PlayGame\\pgmSkillManager", kFactoryLine,
                     "PlayGame\\pgmSkillManager", kDestroyInstanceLine)

void pgmSkillManager::updateSkillControllers(const gcoFrameData*, Zendel::zdiWorld*) {}
} // namespace ZendelGame
