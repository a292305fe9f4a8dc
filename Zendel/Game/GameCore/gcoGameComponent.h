#pragma once
// gcoGameComponent: the base of every game component, bound to an engine
// component. Only its class record exists so far; the component grows here.

#include "Game/GameCore/gcoGameLevelObject.h"

namespace ZendelGame
{
class gcoGameComponent : public gcoGameLevelObject
{
    GCO_DECLARE_CLASS()
};
} // namespace ZendelGame
