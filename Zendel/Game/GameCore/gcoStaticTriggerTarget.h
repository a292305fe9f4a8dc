#pragma once
// gcoStaticTriggerTarget: the component that static triggers detect. Only its
// class record exists so far (its factory around an engine component comes
// with the component); the target grows here.

#include "Game/GameCore/gcoGameComponent.h"

namespace ZendelGame
{
class gcoStaticTriggerTarget : public gcoGameComponent
{
    GCO_DECLARE_CLASS()
};
} // namespace ZendelGame
