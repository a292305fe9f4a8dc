#pragma once
// pliBehaviourFightTecSean: the fight of Tec Sean, who alternates two phases of special attacks.
// No fields of its own beyond the fight's.

#include "Play/PlayLibrary/AI/pliBehaviourFight.h"

namespace ZendelGame
{
#define pliBehaviourFightTecSean_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliBehaviourFightTecSean, pliBehaviourFight, 36);
struct pliBehaviourFightTecSean : pliBehaviourFightTecSean_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
