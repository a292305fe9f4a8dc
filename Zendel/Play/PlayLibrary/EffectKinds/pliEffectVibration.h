/*
 * Declares a vibration record on top of pliEffectAttached, whose own fields take up the space
 * before offset 96.
 */
#pragma once
// pliEffectVibration: a vibration of the player's controller; fade times are
// in frames.

#include "Play/PlayLibrary/EffectKinds/pliEffectAttached.h"

namespace ZendelGame
{
// lowFreq is a graded amount while hiFreqOn is only on or off. All fields are optional, and a
// record that sets neither of these two reads as 0 and false. The last field ends at 116, and the
// size rounds up to 128.
#define pliEffectVibration_FIELDS(F)                                                                                   \
    F(96, lowFreq, zdLibFloat, Optional, 0.0f)                                                                         \
    F(100, hiFreqOn, zdLibBool, Optional, false)                                                                       \
    F(104, fadeInTime, zdLibFloat, Optional, 0.0f)                                                                     \
    F(108, fadeOutTime, zdLibFloat, Optional, 0.0f)                                                                    \
    F(112, interruption, zdLibBool, Optional, false)
ZD_LIB_DERIVED_TYPE(pliEffectVibration, pliEffectAttached, 128);
struct pliEffectVibration : pliEffectVibration_Base
{
};
} // namespace ZendelGame
