/*
 * Holds one world session for the life of an object: the constructor acquires it from the host's
 * world service and looks up the game state in its world, the accessors read through it, and the
 * destructor gives it back.
 */
#include "Play/PlayMain/pmaWorldGameStateScope.h"

#include "Interfaces/zdiWorldService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"

namespace ZendelGame
{
pmaWorldGameStateScope::pmaWorldGameStateScope(Zendel::zdiHandle world)
{
    Zendel::zdiWorldService* worlds = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getWorldService);
    if (!worlds || world == 0)
        return;
    m_session = worlds->getSession(world);
    if (m_session)
        m_gameState = pgmGAcGameState::findInWorld(m_session->getWorld());
}

pmaWorldGameStateScope::~pmaWorldGameStateScope()
{
    // A constructor that returned early left m_session null, so nothing was acquired and the
    // service is not asked for at all.
    if (!m_session)
        return;
    // Given back even when the host stopped answering valid meanwhile.
    if (Zendel::zdiWorldService* worlds = Zendel::zdiHostServiceUnchecked(&Zendel::zdiZendelInterface::getWorldService))
        worlds->releaseSession(m_session);
}

Zendel::zdiWorld* pmaWorldGameStateScope::getWorld() const { return m_session ? m_session->getWorld() : nullptr; }

Zendel::zdiHandle pmaWorldGameStateScope::getRoot() const { return m_session ? m_session->getRoot() : 0; }

const char* pmaWorldGameStateScope::getName() const
{
    const char* name = m_session ? m_session->getName() : nullptr;
    return name ? name : "";
}
} // namespace ZendelGame
