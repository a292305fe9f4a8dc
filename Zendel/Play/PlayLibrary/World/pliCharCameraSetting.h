#pragma once
// pliCharCameraSetting: how the game camera frames a character in one camera
// mode (explore, fight, zoom, ...); overrides the defaults of pliCharCamera
// while the camera is in that mode. The vertical offset runs from
// camZOffsetNear (at camMinNormalDist and nearer) to camZOffset (beyond
// camMaxNormalDist); camXOffsetActivePause 0 keeps camXOffset during the
// active pause; a camTransitionSmoothTime of 0 or less changes nothing.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliCharCameraSetting_FIELDS(F)                                                                                 \
    F(0, camZOffset, zdLibFloat, Required, 0.0f)                                                                       \
    F(4, camZOffsetNear, zdLibFloat, Required, 0.0f)                                                                   \
    F(8, camXOffset, zdLibFloat, Required, 0.0f)                                                                       \
    F(12, camXOffsetActivePause, zdLibFloat, Optional, 0.0f)                                                           \
    F(16, camMaxDist, zdLibFloat, Required, 0.0f)                                                                      \
    F(20, camMaxNormalDist, zdLibFloat, Required, 0.0f)                                                                \
    F(24, camMinNormalDist, zdLibFloat, Required, 0.0f)                                                                \
    F(28, camMinDist, zdLibFloat, Required, 0.0f)                                                                      \
    F(32, camTransitionSmoothTime, zdLibFloat, Optional, -1.0f)
ZD_LIB_PLAIN_TYPE(pliCharCameraSetting, 36);
struct pliCharCameraSetting : pliCharCameraSetting_Base
{
    // The vertical offset at camera distance `distance`: camZOffsetNear up to
    // camMinNormalDist, camZOffset beyond camMaxNormalDist, linear between.
    // Limits that leave no room between them (equal or crossed) give one of
    // the two values, never a division by zero.
    float getZOffset(float distance) const;
    // The lateral offset; during the active pause camXOffsetActivePause,
    // unless that is 0.
    float getXOffset(bool activePause) const;
    // The camera's transition factor on entering this setting's mode:
    // distSmoothTime / camTransitionSmoothTime when the transition time is
    // above 0, otherwise `current` unchanged.
    float getTransitionFactor(float distSmoothTime, float current) const;
};
} // namespace ZendelGame
