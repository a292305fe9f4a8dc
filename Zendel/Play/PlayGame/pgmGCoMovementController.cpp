#include "Play/PlayGame/pgmGCoMovementController.h"

#include "Game/GameCore/gcoPropertyInterface.h"

namespace ZendelGame
{
CommonCore::zdVec3 pgmColorTo255(const CommonCore::zdVec3& color)
{
    // One conversion for the whole module: the game layer's property
    // interface cannot call up into this layer, so this layer calls down.
    return gcoPropertyInterface::colorTo255(color);
}
} // namespace ZendelGame
