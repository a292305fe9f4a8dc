#include "Play/PlayScript/pscLevelManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 42;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(pscLevelManager, gcoManager, "ScriptLevelManager", "PlayScript\\pscLevelManager", kFactoryLine,
                     "PlayScript\\pscLevelManager", kDestroyInstanceLine)
} // namespace ZendelGame
