#include "Game/GameCore/gcoManagerContainer.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON_BASE(gcoManagerContainer, gcoManager, "GameManagerContainer", "GameCore/gcoManagerContainer", 13)
} // namespace ZendelGame
