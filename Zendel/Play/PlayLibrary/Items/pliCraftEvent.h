#pragma once
// pliCraftEvent: a game event (kind 5, code 1, the name as parameter) posted
// when a recipe is crafted.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliCraftEvent_FIELDS(F) F(0, name, zdLibString, Required)
ZD_LIB_PLAIN_TYPE(pliCraftEvent, 4);
struct pliCraftEvent : pliCraftEvent_Base
{
};
} // namespace ZendelGame
