#include "Play/PlayMain/pmaManagerContainer.h"

namespace ZendelGame
{
namespace
{
// The line that this class's factory reports to the host allocator.
constexpr uint32_t kFactoryLine = 37;
} // namespace

GCO_DEFINE_SINGLETON_OF_BASE(pmaManagerContainer, gcoManagerContainer, "PlayManagerContainer",
                             "PlayMain\\pmaManagerContainer", kFactoryLine)
} // namespace ZendelGame
