#pragma once
// pgmGAcStartPlayer: a start point of the party ("StartPlayer"): where a new
// game or a level change places the party when no saved placement applies.
// Its position, yaw and X axis give the row the party stands in; its engine
// sub-object of kind 18 is handed to the characters' node records as their
// start.

#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class pgmGAcStartPlayer : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameActor::gcoGameActor;
    static gcoGameObject* createWithArg(uintptr_t handle);
};
} // namespace ZendelGame
