#pragma once
// pliEffectThrow: the arc of a thrown object. Nothing in the game plays it;
// it is carried and walked like every effect.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectThrow_FIELDS(F)                                                                                       \
    F(44, speed, zdLibFloat, Required)                                                                                 \
    F(48, targetPositionOffset, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)                                              \
    F(64, angleOffset, zdLibFloat, Optional, 45.0f)                                                                    \
    F(68, landingDistance, zdLibFloat, Optional, 0.0f)                                                                 \
    F(72, up, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliEffectThrow, pliEffect, 80);
struct pliEffectThrow : pliEffectThrow_Base
{
};
} // namespace ZendelGame
