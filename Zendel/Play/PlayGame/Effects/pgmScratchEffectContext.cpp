/*
 * Borrows an effect context for a scope and returns it; the pointer itself records the loan, since
 * it differs from the member's address only when the manager lent one.
 */
#include "Play/PlayGame/Effects/pgmScratchEffectContext.h"

#include "Play/PlayGame/Effects/pgmEffectManager.h"

namespace ZendelGame
{
pgmScratchEffectContext::pgmScratchEffectContext(gcoGameActor* owner) : m_context(&m_own)
{
    if (pgmEffectManager* manager = pgmEffectManager::getInstanceDirect())
        if (pgmEffectContext* kept = manager->takeLaunchContext())
            m_context = kept;
    m_context->setOwner(owner);
}

pgmScratchEffectContext::~pgmScratchEffectContext()
{
    if (isKept())
        pgmEffectManager::giveLaunchContext(m_context);
}
} // namespace ZendelGame
