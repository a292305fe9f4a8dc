#pragma once
// pliDeathEvent: the name of a generic game event posted when the character dies.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// clang-format off
#define pliDeathEvent_FIELDS(F) F(0, name, zdLibString, Required)
ZD_LIB_PLAIN_TYPE(pliDeathEvent, 4)
};
// clang-format on
} // namespace ZendelGame
