/*
 * Looks the owner's fighter up once, at construction, then compares by its aggro. The comparison
 * is strict, so equal aggro puts neither entry first.
 */
#include "Play/PlayGame/Fights/pgmMostAgressiveComparer.h"

#include "Play/PlayGame/Fights/pgmFightingCharacter.h"

namespace ZendelGame
{
pgmMostAgressiveComparer::pgmMostAgressiveComparer(const gcoGameActor* owner) : m_owner(pgmGetFightingCharacter(owner))
{
}

bool pgmMostAgressiveComparer::compare(pgmFightingCharacter* const& a, pgmFightingCharacter* const& b) const
{
    if (!m_owner || !a || !b)
        return false;
    return m_owner->getAggroFor(b) < m_owner->getAggroFor(a);
}
} // namespace ZendelGame
