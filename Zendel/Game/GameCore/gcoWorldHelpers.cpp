/*
 * Asks the host for the world at each call and caches nothing.
 */
#include "Game/GameCore/gcoWorldHelpers.h"

#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
Zendel::zdiWorld* gcoWorldHelpers::getCurrentWorld()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getCurrentWorld);
}
} // namespace ZendelGame
