/*
 * Stores one movement goal as a kind plus either an actor or a vector, and answers where it lies,
 * which way to face and whether a given actor already faces it. The setters keep kind, actor and
 * position in step, because the position and direction getters look at the actor pointer alone and
 * not at the kind. The offset and facing tests build on those getters.
 */
#include "Play/PlayGame/Movement/pgmDisplacementTarget.h"

#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
namespace
{
using CommonCore::zdVec3;

// The vector scaled to unit length; zero stays zero.
zdVec3 displacementTargetUnitOrZero(const zdVec3& v)
{
    const float length = v.length();
    return length > 0.0f ? v / length : zdVec3();
}
} // namespace

void pgmDisplacementTarget::init()
{
    kind = pgmDisplacementTargetKind_NONE;
    actor = nullptr;
}

void pgmDisplacementTarget::setPosition(const zdVec3& value, int32_t targetKind)
{
    kind = targetKind == pgmDisplacementTargetKind_DIRECTION ? pgmDisplacementTargetKind_DIRECTION
                                                             : pgmDisplacementTargetKind_POSITION;
    // Without this an actor left from an earlier setActor() would win over the new vector in
    // getPosition() and getDirection().
    actor = nullptr;
    position = value;
}

void pgmDisplacementTarget::setActor(gcoGameActor* target, int32_t targetKind)
{
    kind = targetKind == pgmDisplacementTargetKind_ACTOR_NEAR ? pgmDisplacementTargetKind_ACTOR_NEAR
                                                              : pgmDisplacementTargetKind_ACTOR_PLACE;
    actor = target;
    position = zdVec3();
}

void pgmDisplacementTarget::setDirectionTarget(const zdVec3& direction)
{
    setPosition(direction, pgmDisplacementTargetKind_DIRECTION);
}

bool pgmDisplacementTarget::hasActor() const
{
    return (kind == pgmDisplacementTargetKind_ACTOR_NEAR || kind == pgmDisplacementTargetKind_ACTOR_PLACE) && actor;
}

bool pgmDisplacementTarget::check() const
{
    if (kind == pgmDisplacementTargetKind_NONE)
        return false;
    if (kind == pgmDisplacementTargetKind_ACTOR_NEAR || kind == pgmDisplacementTargetKind_ACTOR_PLACE)
        return actor != nullptr;
    return true;
}

zdVec3 pgmDisplacementTarget::getPosition() const { return actor ? actor->getPosition() : position; }

zdVec3 pgmDisplacementTarget::getDirection() const { return actor ? actor->getAxisX() : position; }

bool pgmDisplacementTarget::equals(const pgmDisplacementTarget& other) const
{
    if (kind != other.kind)
        return false;
    // The limit is on the squared length, so positions 3 units apart (9) count as the same and
    // positions 4 units apart (16) do not.
    if (kind == pgmDisplacementTargetKind_POSITION || kind == pgmDisplacementTargetKind_DIRECTION)
        return (position - other.position).squaredLength() <= 10.0f;
    return actor == other.actor;
}

zdVec3 pgmDisplacementTarget::getOffsetToTarget(const gcoGameActor& from) const
{
    if (kind != pgmDisplacementTargetKind_ACTOR_NEAR)
        return getDirection();
    zdVec3 offset = getPosition() - from.getPosition();
    offset.z = 0.0f;
    return offset;
}

bool pgmDisplacementTarget::isFacing(const gcoGameActor& from, float cosine) const
{
    const zdVec3 forward = displacementTargetUnitOrZero(from.getAxisX());
    if (kind == pgmDisplacementTargetKind_DIRECTION)
        return displacementTargetUnitOrZero(getDirection()).dot(forward) > 0.95f;
    zdVec3 wanted = kind == pgmDisplacementTargetKind_ACTOR_NEAR ? getPosition() - from.getPosition() : getDirection();
    // Height is dropped so that a target above or below can still be faced. If nothing horizontal
    // remains, the unit helper gives zero, the dot product is 0 and a cosine of 0 or more yields
    // false.
    wanted.z = 0.0f;
    return displacementTargetUnitOrZero(wanted).dot(forward) > cosine;
}
} // namespace ZendelGame
