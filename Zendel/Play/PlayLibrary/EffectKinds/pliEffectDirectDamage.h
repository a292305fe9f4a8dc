/*
 * Declares a pliEffectSet record with a damage attribute, a trap flag and one multiplier for each
 * of three damage types.
 */
#pragma once
// pliEffectDirectDamage: damage applied without an attack roll; its child
// effects apply with it.

#include "Play/PlayLibrary/Effects/pliEffectSet.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"

namespace ZendelGame
{
// The multipliers default to 0, not 1, so a record that names none of them carries three zeros.
// The bool at 60 is followed by padding up to the float at 64.
#define pliEffectDirectDamage_FIELDS(F)                                                                                \
    F(56, damageAttribute, zdLibEnum<pliLibECharacterAttribute>, Optional, pliLibECharacterAttribute_NONE)             \
    F(60, isATrap, zdLibBool, Optional, false)                                                                         \
    F(64, damagePhyMult, zdLibFloat, Optional, 0.0f)                                                                   \
    F(68, damageElecMult, zdLibFloat, Optional, 0.0f)                                                                  \
    F(72, damageFireMult, zdLibFloat, Optional, 0.0f)
ZD_LIB_DERIVED_TYPE(pliEffectDirectDamage, pliEffectSet, 76);
struct pliEffectDirectDamage : pliEffectDirectDamage_Base
{
};
} // namespace ZendelGame
