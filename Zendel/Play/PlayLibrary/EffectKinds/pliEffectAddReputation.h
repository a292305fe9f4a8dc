/*
 * Declares a pliEffect record that pairs a mandatory group name with an optional amount.
 */
#pragma once
// pliEffectAddReputation: changes the player's reputation with a group.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
// A record that omits value holds 1.0. Groupname at 44 directly follows the 44 bytes of pliEffect.
#define pliEffectAddReputation_FIELDS(F)                                                                               \
    F(44, groupName, zdLibString, Required)                                                                            \
    F(48, value, zdLibFloat, Optional, 1.0f)
ZD_LIB_DERIVED_TYPE(pliEffectAddReputation, pliEffect, 52);
struct pliEffectAddReputation : pliEffectAddReputation_Base
{
};
} // namespace ZendelGame
