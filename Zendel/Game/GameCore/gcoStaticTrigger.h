#pragma once
// gcoStaticTrigger: an actor that reacts to the trigger targets overlapping
// it. Only its class record exists so far; the trigger grows here.

#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class gcoStaticTrigger : public gcoGameActor
{
    GCO_DECLARE_CLASS()
};
} // namespace ZendelGame
