#pragma once
// pliOnFightEvent: a game event (its code name and parameter) posted when the
// character enters a fight.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// clang-format off
#define pliOnFightEvent_FIELDS(F)                                                                                \
    F(0, event, zdLibString, Required)                                                                           \
    F(4, event_param, zdLibString, Optional, "")
ZD_LIB_PLAIN_TYPE(pliOnFightEvent, 8)
};
// clang-format on
} // namespace ZendelGame
