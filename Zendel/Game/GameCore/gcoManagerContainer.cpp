#include "Game/GameCore/gcoManagerContainer.h"

namespace ZendelGame
{
namespace
{
// The line that this class's destroyInstance hook reports to the host
// allocator.
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON_BASE(gcoManagerContainer, gcoManager, "GameManagerContainer", "GameCore/gcoManagerContainer",
                          kDestroyInstanceLine)
} // namespace ZendelGame
