#pragma once
// gcoDynamicTrigger: a component around an engine trigger volume. Only its
// class record exists so far; the trigger grows here.

#include "Game/GameCore/gcoGameComponent.h"

namespace ZendelGame
{
class gcoDynamicTrigger : public gcoGameComponent
{
    GCO_DECLARE_CLASS()
};
} // namespace ZendelGame
