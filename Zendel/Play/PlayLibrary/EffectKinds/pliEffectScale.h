#pragma once
// pliEffectScale: scales the character over goalDuration frames. A new record
// scales to (0, 0, 0), not to (1, 1, 1).

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectScale_FIELDS(F)                                                                                       \
    F(44, goalDuration, zdLibFloat, Required)                                                                          \
    F(48, scale, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)                                                             \
    F(64, restore, zdLibBool, Optional, false)
ZD_LIB_DERIVED_TYPE(pliEffectScale, pliEffect, 80);
struct pliEffectScale : pliEffectScale_Base
{
};
} // namespace ZendelGame
