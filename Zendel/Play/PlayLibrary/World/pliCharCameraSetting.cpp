/*
 * Computes the vertical offset, lateral offset and transition factor of one camera mode from its
 * record's fields alone, keeping no state between calls.
 */
#include "Play/PlayLibrary/World/pliCharCameraSetting.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCharCameraSetting, "pliCharCameraSettings")

float pliCharCameraSetting::getZOffset(float distance) const
{
    const float nearDist = camMinNormalDist;
    const float farDist = camMaxNormalDist;
    // The near limit is tested first, so crossed limits switch straight from camZOffsetNear to
    // camZOffset at camMinNormalDist.
    if (distance <= nearDist)
        return camZOffsetNear;
    if (distance > farDist)
        return camZOffset;
    // Here nearDist < distance <= farDist, so the span is above 0.
    const float t = (distance - nearDist) / (farDist - nearDist);
    // With limits 100 and 300 and offsets 50 and 150, distance 150 gives t = 0.25 and an offset of
    // 75.
    return camZOffsetNear + (camZOffset - camZOffsetNear) * t;
}

float pliCharCameraSetting::getXOffset(bool activePause) const
{
    if (activePause && camXOffsetActivePause != 0.0f)
        return camXOffsetActivePause;
    return camXOffset;
}

float pliCharCameraSetting::getTransitionFactor(float distSmoothTime, float current) const
{
    const float time = camTransitionSmoothTime;
    return time > 0.0f ? distSmoothTime / time : current;
}
} // namespace ZendelGame
