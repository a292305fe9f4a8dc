#pragma once
// pliRecycleEvent: a game event (kind 5, code 1, the name as parameter) posted
// when an item is recycled.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliRecycleEvent_FIELDS(F) F(0, name, zdLibString, Required)
ZD_LIB_PLAIN_TYPE(pliRecycleEvent, 4);
struct pliRecycleEvent : pliRecycleEvent_Base
{
};
} // namespace ZendelGame
