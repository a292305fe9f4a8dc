#pragma once
// pliGCoActionController: the definition of an actor's action controller (the
// component "PlayActionController"): its stances with their actions and
// skills, and the stance it starts in.

#include "Play/PlayLibrary/Characters/pliGameComponent.h"
#include "Play/PlayLibrary/Actions/pliStanceCharacter.h"

namespace ZendelGame
{
#define pliGCoActionController_FIELDS(F)                                                                               \
    F(24, stances, zdLibArray<pliStanceCharacter>)                                                                     \
    F(32, startStance, zdLibEnum<pliLibEActionStance>, Optional, pliLibEActionStance_NORMAL)
ZD_LIB_DERIVED_TYPE(pliGCoActionController, pliGameComponent, 36);
struct pliGCoActionController : pliGCoActionController_Base
{
};
} // namespace ZendelGame
