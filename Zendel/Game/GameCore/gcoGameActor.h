#pragma once
// gcoGameActor: the game side of an object that the host engine places in a
// world. Only its class record exists so far; the actor itself grows here.

#include "Game/GameCore/gcoGameLevelObject.h"

namespace ZendelGame
{
class gcoGameActor : public gcoGameLevelObject
{
    GCO_DECLARE_CLASS()
};
} // namespace ZendelGame
