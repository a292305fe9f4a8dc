/*
 * Declares an effect record that holds a placement as data: a required duration and position, with
 * an optional facing and collision switch.
 */
#pragma once
// pliEffectPlace: places the character at a position, facing a direction,
// over goalDuration frames.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
// An omitted direction reads as (0, 0, 0), which points nowhere and cannot be normalized. An
// omitted disableCollision reads as true, so a record must say false to keep collision on. The
// last field ends at 84 and the size rounds up to 96.
#define pliEffectPlace_FIELDS(F)                                                                                       \
    F(44, goalDuration, zdLibFloat, Required)                                                                          \
    F(48, position, zdLibVector3, Required)                                                                            \
    F(64, direction, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)                                                         \
    F(80, disableCollision, zdLibBool, Optional, true)
ZD_LIB_DERIVED_TYPE(pliEffectPlace, pliEffect, 96);
struct pliEffectPlace : pliEffectPlace_Base
{
};
} // namespace ZendelGame
