#include "Game/GameCore/gcoWorldHelpers.h"

#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
Zendel::zdiWorld* gcoWorldHelpers::getCurrentWorld()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    return host ? host->getCurrentWorld() : nullptr;
}
} // namespace ZendelGame
