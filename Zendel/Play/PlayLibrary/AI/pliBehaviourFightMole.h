#pragma once
// pliBehaviourFightMole: the fight of a mole, which never parries.
// No fields of its own beyond the fight's.

#include "Play/PlayLibrary/AI/pliBehaviourFight.h"

namespace ZendelGame
{
#define pliBehaviourFightMole_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliBehaviourFightMole, pliBehaviourFight, 36);
struct pliBehaviourFightMole : pliBehaviourFightMole_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
