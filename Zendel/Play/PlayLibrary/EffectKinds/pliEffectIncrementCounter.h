#pragma once
// pliEffectIncrementCounter: adds value to every counter named id_counter of
// the steps of the player's active quests when it starts, and takes it back
// when it stops unless the increment is persistent.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectIncrementCounter_FIELDS(F)                                                                            \
    F(44, id_counter, zdLibString, Required)                                                                           \
    F(48, value, zdLibInt, Optional, 1)                                                                                \
    F(52, persistent, zdLibBool, Optional, true)
ZD_LIB_DERIVED_TYPE(pliEffectIncrementCounter, pliEffect, 56);
struct pliEffectIncrementCounter : pliEffectIncrementCounter_Base
{
};
} // namespace ZendelGame
