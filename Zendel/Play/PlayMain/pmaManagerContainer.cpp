#include "Play/PlayMain/pmaManagerContainer.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON_OF_BASE(pmaManagerContainer, gcoManagerContainer, "PlayManagerContainer",
                             "PlayMain\\pmaManagerContainer", 37)
} // namespace ZendelGame
