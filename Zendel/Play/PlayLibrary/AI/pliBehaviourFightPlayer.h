#pragma once
// pliBehaviourFightPlayer: the fight of a player character the AI leads.

#include "Play/PlayLibrary/AI/pliBehaviourFight.h"

namespace ZendelGame
{
#define pliBehaviourFightPlayer_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliBehaviourFightPlayer, pliBehaviourFight, 36);
struct pliBehaviourFightPlayer : pliBehaviourFightPlayer_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
