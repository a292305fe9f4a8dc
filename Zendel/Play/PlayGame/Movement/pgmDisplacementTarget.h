#pragma once
// pgmDisplacementTarget: what a displacement is about (an actor to approach or
// to take the place of, a world position, or a direction to face). A plain
// record copied by value; the actor is not owned.

#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoGameActor;

enum pgmDisplacementTargetKind : int32_t
{
    pgmDisplacementTargetKind_NONE = 0,
    // An actor approached at a distance and faced.
    pgmDisplacementTargetKind_ACTOR_NEAR = 1,
    // An actor whose own place and facing are taken.
    pgmDisplacementTargetKind_ACTOR_PLACE = 2,
    pgmDisplacementTargetKind_POSITION = 3,
    // Only meaningful as a facing target.
    pgmDisplacementTargetKind_DIRECTION = 4,
};

struct pgmDisplacementTarget
{
    int32_t kind = pgmDisplacementTargetKind_NONE;
    gcoGameActor* actor = nullptr;
    // A world position (POSITION), a direction (DIRECTION), zero for actors.
    CommonCore::zdVec3 position;

    // Kind NONE, no actor; the position stays as it was.
    void init();
    // Kind POSITION or DIRECTION (any other kind becomes POSITION), no actor.
    void setPosition(const CommonCore::zdVec3& value, int32_t targetKind);
    // Kind ACTOR_NEAR or ACTOR_PLACE (any other kind becomes ACTOR_PLACE),
    // position zero.
    void setActor(gcoGameActor* target, int32_t targetKind);
    void setDirectionTarget(const CommonCore::zdVec3& direction);
    void assign(const pgmDisplacementTarget& other) { *this = other; }

    // Valid unless the kind is NONE or an actor kind has no actor.
    bool check() const;
    bool isValid() const { return check(); }
    bool hasActor() const;

    // The actor's position when there is an actor, else the stored position.
    CommonCore::zdVec3 getPosition() const;
    // The actor's forward axis when there is an actor, else the stored vector.
    CommonCore::zdVec3 getDirection() const;
    // Same kind; positions and directions within a squared distance of 10,
    // actors by identity.
    bool equals(const pgmDisplacementTarget& other) const;
    // For ACTOR_NEAR the horizontal vector from the actor to the target
    // (z = 0); for other kinds getDirection.
    CommonCore::zdVec3 getOffsetToTarget(const gcoGameActor& from) const;
    // DIRECTION: the normalised direction against the actor's normalised
    // forward axis above 0.95 (cosine is not used). Other kinds: the
    // horizontal direction to face (ACTOR_NEAR: towards the target, else
    // getDirection) against the forward axis above cosine.
    bool isFacing(const gcoGameActor& from, float cosine) const;
};
} // namespace ZendelGame
