/*
 * Declares an effect record that holds a turn as data: its duration, its direction and a flag.
 */
#pragma once
// pliEffectOrientation: turns the character towards a direction over
// goalDuration frames.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
// The vector takes 16 bytes, so targetOrientRef sits at 48 + 16 = 64. It ends at 68, and the
// record size is rounded up to the next multiple of 16, which is 80.
#define pliEffectOrientation_FIELDS(F)                                                                                 \
    F(44, goalDuration, zdLibFloat, Required)                                                                          \
    F(48, direction, zdLibVector3, Required)                                                                           \
    F(64, targetOrientRef, zdLibBool, Optional, false)
ZD_LIB_DERIVED_TYPE(pliEffectOrientation, pliEffect, 80);
struct pliEffectOrientation : pliEffectOrientation_Base
{
};
} // namespace ZendelGame
