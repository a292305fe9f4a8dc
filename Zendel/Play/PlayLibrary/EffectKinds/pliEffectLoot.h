/*
 * Declares a plain effect record that names a loot and a loot event by string, added behind the
 * pliEffect base fields.
 */
#pragma once
// pliEffectLoot: hands out a loot.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
// All three fields are optional and the two strings state no default here, so code that reads
// lootId must cope with a record that never set it.
#define pliEffectLoot_FIELDS(F)                                                                                        \
    F(44, lootId, zdLibString, Optional)                                                                               \
    F(48, forceNoComponent, zdLibBool, Optional, false)                                                                \
    F(52, lootEvent, zdLibString, Optional)
ZD_LIB_DERIVED_TYPE(pliEffectLoot, pliEffect, 56);
struct pliEffectLoot : pliEffectLoot_Base
{
};
} // namespace ZendelGame
