#include "Play/PlayCinematic/pciKeyActChaMove.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Movement/pgmDisplacementOrder.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"

#include <cmath>

namespace ZendelGame
{
const CommonCore::zdEnumDictionaryEntry pciKeyActChaMove::kPathMethods[] = {
    {"DIRECT", DIRECT}, {"PATHFIND", PATHFIND}, {"PATHFIND_STRICT", PATHFIND_STRICT}, {nullptr, 0}};

bool pciKeyActChaMove::copyInto(gcoGameObject* target) const
{
    if (!gciKeyAction::copyInto(target))
        return false;
    // The target is of this key's own class, so a walking key too.
    if (!target || !target->isKindOf(getClassDefinition()))
        return true;
    pciKeyActChaMove* copy = static_cast<pciKeyActChaMove*>(target);
    copy->TargetName = TargetName;
    copy->MaxSpeed = MaxSpeed;
    copy->SlidingDistance = SlidingDistance;
    copy->Distance = Distance;
    copy->Orientation = Orientation;
    copy->AvoidCharacters = AvoidCharacters;
    copy->PathMethod = PathMethod;
    return true;
}

void pciKeyActChaMove::getDisplayColor(float color[4]) const
{
    color[0] = 0.4f;
    color[1] = 0.0f;
    color[2] = 1.0f;
    color[3] = 0.9f;
}

CommonCore::zdVec3 pciKeyActChaMove::getLocalOffset() const
{
    return {-std::sin(Orientation) * Distance, std::cos(Orientation) * Distance, 0.0f};
}

void pciKeyActChaMove::placeActor(gcoGameActor* actor, const CommonCore::zdVec3& position)
{
    actor->setPosition(position);
    if (pgmGCoMovementController* movement = pgmGetMovementController(actor))
        movement->teleportTo(position);
}

void pciKeyActChaMove::applyRouteTo(pgmDisplacementOrder& order) const
{
    // A direct walk goes in a straight line; the path-finding methods ask
    // the host's path service for a route.
    order.request.pathMode = PathMethod == DIRECT ? 0 : 2;
}
} // namespace ZendelGame
