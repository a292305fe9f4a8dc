/*
 * Declares an effect-set record describing an attack: what strikes, its type, its reach, its
 * damage multiplier and whether it can miss. The two enums it stores come from the header of
 * pliEffectImpact, but the records are not related by inheritance.
 */
#pragma once
// pliEffectImpactor: an attack that carries child effects (its effects list),
// applied to what it reaches. It shares five names with pliEffectImpact, but
// not all their defaults (impactDistance and impactDistanceRadius differ).

#include "Play/PlayLibrary/EffectKinds/pliEffectImpact.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"

namespace ZendelGame
{
// The names shared with pliEffectImpact lie at other offsets, for example equipment at 56 here and
// 44 there, so one record cannot be read as the other. A changed default in one list does not
// reach the other. By default damageMult is 1.0, waveSpeed is -1.0 and both canMiss flags are on.
#define pliEffectImpactor_FIELDS(F)                                                                                    \
    F(56, equipment, zdLibEnum<pliLibEImpactEquipmentSlot>, Optional, pliLibEImpactEquipmentSlot_MAINHAND)             \
    F(60, impactorType, zdLibEnum<pliLibEAttackImpactorType>, Optional, pliLibEAttackImpactorType_NONE)                \
    F(64, orientToTarget, zdLibBool, Optional, true)                                                                   \
    F(68, impactDistance, zdLibFloat, Optional, 100.0f)                                                                \
    F(72, impactDistanceRadius, zdLibFloat, Optional, 0.0f)                                                            \
    F(76, maxSlideDistPerSec, zdLibFloat, Optional, 250.0f)                                                            \
    F(80, ifBlockedAction, zdLibEnum<pliLibEActionType>, Optional, pliLibEActionType_NONE)                             \
    F(84, damageMult, zdLibFloat, Optional, 1.0f)                                                                      \
    F(88, waveSpeed, zdLibFloat, Optional, -1.0f)                                                                      \
    F(92, canMissFromAngle, zdLibBool, Optional, true)                                                                 \
    F(96, canMissFromDist, zdLibBool, Optional, true)
ZD_LIB_DERIVED_TYPE(pliEffectImpactor, pliEffectSet, 100);
struct pliEffectImpactor : pliEffectImpactor_Base
{
};
} // namespace ZendelGame
