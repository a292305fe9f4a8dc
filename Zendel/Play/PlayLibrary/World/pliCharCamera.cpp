/*
 * Chooses a character camera's setting by mode and derives framing and transition values from it,
 * with fallbacks when the mode has no setting.
 */
#include "Play/PlayLibrary/World/pliCharCamera.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCharCamera, "pliCharCamera")

const pliCharCameraSetting* pliCharCamera::getSetting(int32_t mode) const
{
    switch (mode)
    {
    case pliECameraMode_EXPLORE:
        return cameraExplore.get();
    case pliECameraMode_FIGHT:
        return cameraFight.get();
    case pliECameraMode_FIGHTMOLQUE:
        return cameraFightMolQue.get();
    case pliECameraMode_FIGHTWORM:
        return cameraFightWorm.get();
    case pliECameraMode_ZOOM:
        return cameraZoom.get();
    case pliECameraMode_FULL:
        return cameraFull.get();
    // An unknown mode gives null just as a known mode with an unset setting does, so callers
    // handle both alike.
    default:
        return nullptr;
    }
}

pliCharCamera::Framing pliCharCamera::getFraming(int32_t mode, float distance, bool activePause) const
{
    if (const pliCharCameraSetting* setting = getSetting(mode))
        return {setting->getZOffset(distance), setting->getXOffset(activePause), setting->camMinDist,
                setting->camMaxDist};
    // The fallback ignores distance and activePause.
    return {defaultZOffset, defaultXOffset, defaultMinDist, defaultMaxDist};
}

float pliCharCamera::getTransitionFactor(int32_t mode, float current) const
{
    const pliCharCameraSetting* setting = getSetting(mode);
    // Without a setting the current value comes back unchanged: 0.4 stays 0.4.
    return setting ? setting->getTransitionFactor(distSmoothTime, current) : current;
}
} // namespace ZendelGame
