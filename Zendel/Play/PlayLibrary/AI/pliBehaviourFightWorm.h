#pragma once
// pliBehaviourFightWorm: the fight of the worm boss, under its own camera.
// No fields of its own beyond the fight's.

#include "Play/PlayLibrary/AI/pliBehaviourFight.h"

namespace ZendelGame
{
#define pliBehaviourFightWorm_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliBehaviourFightWorm, pliBehaviourFight, 36);
struct pliBehaviourFightWorm : pliBehaviourFightWorm_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
