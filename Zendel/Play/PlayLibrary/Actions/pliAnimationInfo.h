#pragma once
// pliAnimationInfo: one animation of an action's sequence: the animation's
// name (its file is found through the actor's skeleton prefix), where it
// starts, how long it plays (-1: its own length), its weight when one of
// several is picked at random (-1: not weighted) and the effects played
// with it.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"

namespace ZendelGame
{
#define pliAnimationInfo_FIELDS(F)                                                                                     \
    F(0, name, zdLibString, Required)                                                                                  \
    F(4, startFrame, zdLibFloat, Optional, 0.0f)                                                                       \
    F(8, duration, zdLibFloat, Optional, -1.0f)                                                                        \
    F(12, randomWeight, zdLibFloat, Optional, -1.0f)                                                                   \
    F(16, effectSet, zdLibSubElementPtr<pliEffectSet>)
ZD_LIB_PLAIN_TYPE(pliAnimationInfo, 20);
struct pliAnimationInfo : pliAnimationInfo_Base
{
};
} // namespace ZendelGame
