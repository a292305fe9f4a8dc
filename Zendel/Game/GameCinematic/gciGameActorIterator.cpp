/*
 * Steps through a player's objects by index while registered as its observer, so that a player
 * destroyed during the walk ends it.
 */
#include "Game/GameCinematic/gciGameActorIterator.h"

#include "Game/GameCinematic/gciGAcCutscenePlayer.h"

namespace ZendelGame
{
gciGameActorIterator::gciGameActorIterator(gciGAcCutscenePlayer* player, bool skipEmpty)
    : m_player(player), m_skipEmpty(skipEmpty)
{
    if (m_player && !m_player->addObserver(this))
    {
        // Unobserved, the player could go unnoticed: nothing is walked.
        m_player = nullptr;
        m_index = -1;
        return;
    }
    skip();
}

gciGameActorIterator::~gciGameActorIterator()
{
    // The pointer is null once the player was destroyed or refused the observer, so there is
    // nothing to unregister from.
    if (m_player)
        m_player->removeObserver(this);
}

bool gciGameActorIterator::isValid() const
{
    return m_player && m_index >= 0 && m_index < m_player->getGameObjectCount();
}

gcoGameObject* gciGameActorIterator::current() const
{
    return m_player ? m_player->getGameObjectOfHandle(m_index) : nullptr;
}

void gciGameActorIterator::next()
{
    ++m_index;
    skip();
}

void gciGameActorIterator::skip()
{
    if (!m_skipEmpty || !m_player)
        return;
    // With entries 0 and 1 empty and 2 filled, a new walk starts at 2. If the rest is empty the
    // index stops at the count, which isValid rejects.
    while (m_index < m_player->getGameObjectCount() && !m_player->getGameObjectOfHandle(m_index))
        ++m_index;
}

void gciGameActorIterator::onActorDestroyed(gcoGameActor* actor)
{
    if (actor != m_player)
        return;
    m_player = nullptr;
    m_index = -1;
}
} // namespace ZendelGame
