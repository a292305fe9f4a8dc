#include "Play/PlayMain/pmaSessionManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 49;
constexpr uint32_t kDestroyInstanceLine = 88;
} // namespace

GCO_DEFINE_SINGLETON(pmaSessionManager, gcoManager, "SessionManager", "PlayMain\\pmaSessionManager", kFactoryLine,
                     "playmain\\pmaSessionManager", kDestroyInstanceLine)

void pmaSessionManager::update() {}
} // namespace ZendelGame
