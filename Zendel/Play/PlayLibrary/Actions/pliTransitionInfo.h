#pragma once
// pliTransitionInfo: one possible hand-over between two actions, owned by one
// of them. The action names may be an action id, a part of one, or one of
// the words "THIS", "IDLE" and "DEFAULT"; an empty "fromAnim" matches any
// animation being left, an empty "transitionAnim" plays none. A transition
// marked "interrupt" may cut the leaving action short and is preferred when
// an action is interrupted.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliTransitionInfo_FIELDS(F)                                                                                    \
    F(0, fromAction, zdLibString, Optional, "")                                                                        \
    F(4, fromAnim, zdLibString, Optional, "")                                                                          \
    F(8, toAction, zdLibString, Optional, "")                                                                          \
    F(12, toAnim, zdLibString, Optional, "")                                                                           \
    F(16, transitionAnim, zdLibString, Optional, "")                                                                   \
    F(20, blendFrom, zdLibFloat, Optional, 0.0f)                                                                       \
    F(24, blendTo, zdLibFloat, Optional, 0.0f)                                                                         \
    F(28, interrupt, zdLibBool, Optional, false)
ZD_LIB_PLAIN_TYPE(pliTransitionInfo, 32);
struct pliTransitionInfo : pliTransitionInfo_Base
{
};
} // namespace ZendelGame
