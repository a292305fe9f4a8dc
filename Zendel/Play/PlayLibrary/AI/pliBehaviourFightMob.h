#pragma once
// pliBehaviourFightMob: the fight of an enemy.

#include "Play/PlayLibrary/AI/pliBehaviourFight.h"

namespace ZendelGame
{
#define pliBehaviourFightMob_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliBehaviourFightMob, pliBehaviourFight, 36);
struct pliBehaviourFightMob : pliBehaviourFightMob_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
