#include "Play/PlayMain/pmaMusicManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 18;
constexpr uint32_t kDestroyInstanceLine = 18;
} // namespace

GCO_DEFINE_SINGLETON(pmaMusicManager, gcoManager, "MusicManager", "PlayMain\\pmaMusicManager", kFactoryLine,
                     "playmain\\pmaMusicManager", kDestroyInstanceLine)

bool pmaMusicManager::copyInto(gcoGameObject*) const { return false; }

void pmaMusicManager::update(const gcoFrameData*) {}
} // namespace ZendelGame
