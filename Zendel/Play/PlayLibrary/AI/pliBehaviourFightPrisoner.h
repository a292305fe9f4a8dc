#pragma once
// pliBehaviourFightPrisoner: the fight of the prisoner, who may be kept off
// the player or off the companions. With both flags the same, the fight's
// own target choice decides.

#include "Play/PlayLibrary/AI/pliBehaviourFight.h"

namespace ZendelGame
{
#define pliBehaviourFightPrisoner_FIELDS(F)                                                                            \
    F(36, canAttackPlayer, zdLibBool, Optional, true)                                                                  \
    F(40, canAttackCompanion, zdLibBool, Optional, true)
ZD_LIB_DERIVED_TYPE(pliBehaviourFightPrisoner, pliBehaviourFight, 44);
struct pliBehaviourFightPrisoner : pliBehaviourFightPrisoner_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
