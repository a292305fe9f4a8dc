#pragma once
// pliPlayer: one entry of the player library: the tag of the character
// definition that this player plays.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliPlayer_FIELDS(F) F(0, characterTag, zdLibString, Required)
ZD_LIB_PLAIN_TYPE(pliPlayer, 4);
struct pliPlayer : pliPlayer_Base
{
};
} // namespace ZendelGame
