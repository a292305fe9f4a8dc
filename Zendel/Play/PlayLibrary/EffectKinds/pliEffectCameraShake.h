/*
 * Declares a pliEffectSet record that holds the shake's speed, amplitudes, noise per direction and
 * smoothing, each with a default.
 */
#pragma once
// pliEffectCameraShake: an effect set that shakes the camera while it runs.

#include "Play/PlayLibrary/Effects/pliEffectSet.h"

namespace ZendelGame
{
// Offsets start at 56, not 44, because the base is pliEffectSet and not plain pliEffect. A record
// that sets nothing has amplitude 15 below amplitudeMax 20, equal noise of 1 in the three
// directions, and zero smoothing at both ends.
#define pliEffectCameraShake_FIELDS(F)                                                                                 \
    F(56, speed, zdLibFloat, Optional, 60.0f)                                                                          \
    F(60, amplitude, zdLibFloat, Optional, 15.0f)                                                                      \
    F(64, amplitudeMax, zdLibFloat, Optional, 20.0f)                                                                   \
    F(68, frontNoise, zdLibFloat, Optional, 1.0f)                                                                      \
    F(72, rightNoise, zdLibFloat, Optional, 1.0f)                                                                      \
    F(76, upNoise, zdLibFloat, Optional, 1.0f)                                                                         \
    F(80, startSmooth, zdLibFloat, Optional, 0.0f)                                                                     \
    F(84, endSmooth, zdLibFloat, Optional, 0.0f)
// The last field, endSmooth, sits at 84 and takes four bytes, giving 88.
ZD_LIB_DERIVED_TYPE(pliEffectCameraShake, pliEffectSet, 88);
struct pliEffectCameraShake : pliEffectCameraShake_Base
{
};
} // namespace ZendelGame
