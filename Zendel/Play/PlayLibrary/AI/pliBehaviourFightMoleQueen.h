#pragma once
// pliBehaviourFightMoleQueen: the fight of the mole queen, whose story dialogs start from the fight.
// No fields of its own beyond the fight's.

#include "Play/PlayLibrary/AI/pliBehaviourFight.h"

namespace ZendelGame
{
#define pliBehaviourFightMoleQueen_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliBehaviourFightMoleQueen, pliBehaviourFight, 36);
struct pliBehaviourFightMoleQueen : pliBehaviourFightMoleQueen_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
