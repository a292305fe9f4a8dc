/*
 * Orders fighters by distance, reading the positions anew at each comparison, so actors should
 * stand still while a list is sorted. Squares keep the order of the true distances without a root:
 * 3 and 4 compare as 9 and 16.
 */
#include "Play/PlayGame/Fights/pgmNearestComparer.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"

namespace ZendelGame
{
namespace
{
// Each difference, square and sum is held as a 32-bit float.
float squaredDistance(const CommonCore::zdVec3& from, const CommonCore::zdVec3& to)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float dz = to.z - from.z;
    float sum = dx * dx;
    sum = sum + dy * dy;
    sum = sum + dz * dz;
    return sum;
}
} // namespace

bool pgmNearestComparer::compare(pgmFightingCharacter* const& a, pgmFightingCharacter* const& b) const
{
    const gcoGameActor* actorA = a ? a->getActor() : nullptr;
    const gcoGameActor* actorB = b ? b->getActor() : nullptr;
    // Equal distances give false both ways round too.
    if (!m_origin || !actorA || !actorB)
        return false;
    const CommonCore::zdVec3 origin = m_origin->getPosition();
    return squaredDistance(origin, actorA->getPosition()) < squaredDistance(origin, actorB->getPosition());
}
} // namespace ZendelGame
