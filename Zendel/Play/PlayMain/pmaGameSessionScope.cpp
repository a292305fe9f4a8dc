/*
 * Acquires the GUI world named in the session record on construction and releases it on
 * destruction. The getters read the record afresh at each call and use the acquired session only
 * as a gate, so they follow a change made to the record during the scope's life.
 */
#include "Play/PlayMain/pmaGameSessionScope.h"

#include "Interfaces/zdiWorldService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayMain/pmaSessionManager.h"

namespace ZendelGame
{
pmaGameSessionScope::pmaGameSessionScope()
{
    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    Zendel::zdiWorldService* worlds = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getWorldService);
    if (sessions && worlds && sessions->getSession().guiWorld)
        m_session = worlds->getSession(sessions->getSession().guiWorld);
}

pmaGameSessionScope::~pmaGameSessionScope()
{
    if (!m_session)
        return;
    if (Zendel::zdiWorldService* worlds = Zendel::zdiHostServiceUnchecked(&Zendel::zdiZendelInterface::getWorldService))
        worlds->releaseSession(m_session);
}

gcoGameActor* pmaGameSessionScope::getSessionActor(int32_t /*index*/) const
{
    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    return (m_session && sessions) ? sessions->getSession().hudCharacter : nullptr;
}

Zendel::zdiHandle pmaGameSessionScope::getSessionActorPair(Zendel::zdiHandle* out, int32_t index) const
{
    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    Zendel::zdiHandle light = 0;
    // Another index, such as 2 or -1, leaves the light at 0 instead of reading past the two
    // entries.
    if (m_session && sessions && (index == 0 || index == 1))
        light = sessions->getSession().guiLights[index];
    // `out` may be null; the caller then takes the returned value alone.
    if (out)
        *out = light;
    return light;
}

Zendel::zdiHandle pmaGameSessionScope::getGuiCamera(Zendel::zdiHandle* out) const
{
    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    const Zendel::zdiHandle camera = (m_session && sessions) ? sessions->getSession().guiCamera : 0;
    if (out)
        *out = camera;
    return camera;
}
} // namespace ZendelGame
