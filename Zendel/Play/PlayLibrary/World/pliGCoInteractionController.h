#pragma once
// pliGCoInteractionController: the definition of an actor's interaction
// controller (the component "InteractionController"): the interactions it
// offers, in order. An empty list is valid and offers nothing.

#include "Play/PlayLibrary/Characters/pliGameComponent.h"
#include "Play/PlayLibrary/World/pliInteraction.h"

namespace ZendelGame
{
#define pliGCoInteractionController_FIELDS(F) F(24, interactions, zdLibArray<pliInteraction>)
ZD_LIB_DERIVED_TYPE(pliGCoInteractionController, pliGameComponent, 32);
struct pliGCoInteractionController : pliGCoInteractionController_Base
{
};
} // namespace ZendelGame
