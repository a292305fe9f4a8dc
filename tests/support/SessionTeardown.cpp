/*
 * Runs the pending requests, then ends any active session, then destroys the worlds.
 */
#include "support/SessionTeardown.h"

#include "Play/PlayMain/pmaSessionManager.h"

namespace ZendelTest
{
void endSessionAndWorlds(ZendelHost::Host& host)
{
    while (host.async().runNext())
    {
    }
    if (ZendelGame::pmaSessionManager* sessions = ZendelGame::pmaSessionManager::getInstance())
    {
        sessions->getSaveStack().clear();
        sessions->getLevelStack().clear();
        if (sessions->isSessionActive())
            sessions->endGameSession();
        sessions->releaseHeldSnapshot();
    }
    // Outside the check above, so the worlds go even when no session manager exists.
    host.worlds().destroyAll();
}
} // namespace ZendelTest
