#pragma once
// pliBehaviourFightDog: the fight of the dog boss: it turns on whoever attacks it.
// No fields of its own beyond the fight's.

#include "Play/PlayLibrary/AI/pliBehaviourFight.h"

namespace ZendelGame
{
#define pliBehaviourFightDog_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliBehaviourFightDog, pliBehaviourFight, 36);
struct pliBehaviourFightDog : pliBehaviourFightDog_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
