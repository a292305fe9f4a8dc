#pragma once
// pliBehaviourFightKid: the fight of the kid, who waits before joining in and follows the player's fight orders.
// No fields of its own beyond the fight's.

#include "Play/PlayLibrary/AI/pliBehaviourFight.h"

namespace ZendelGame
{
#define pliBehaviourFightKid_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliBehaviourFightKid, pliBehaviourFight, 36);
struct pliBehaviourFightKid : pliBehaviourFightKid_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
