#include "Play/PlayMain/pmaDebugManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 62;
constexpr uint32_t kDestroyInstanceLine = 47;
} // namespace

GCO_DEFINE_SINGLETON(pmaDebugManager, gcoManager, "PlayMainDebugManager", "PlayMain\\pmaDebugManager", kFactoryLine,
                     "playmain\\pmaDebugManager", kDestroyInstanceLine)
} // namespace ZendelGame
