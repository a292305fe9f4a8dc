#pragma once
// pliCharCamera: how the game camera frames a character: its cut-camera shots
// file, the framing used when the camera mode has no setting of its own, the
// smoothing times and collision distances, and one optional setting per
// camera mode (1 explore to 6 full, in field order).

#include "Play/PlayLibrary/World/pliCharCameraSetting.h"
#include "Play/PlayLibrary/World/pliECameraMode.h"

namespace ZendelGame
{
#define pliCharCamera_FIELDS(F)                                                                                        \
    F(0, cutCameraShotsFile, zdLibFileName, Required)                                                                  \
    F(4, cameraExplore, zdLibSubElementPtr<pliCharCameraSetting>)                                                      \
    F(8, cameraFight, zdLibSubElementPtr<pliCharCameraSetting>)                                                        \
    F(12, cameraFightMolQue, zdLibSubElementPtr<pliCharCameraSetting>)                                                 \
    F(16, cameraFightWorm, zdLibSubElementPtr<pliCharCameraSetting>)                                                   \
    F(20, cameraZoom, zdLibSubElementPtr<pliCharCameraSetting>)                                                        \
    F(24, cameraFull, zdLibSubElementPtr<pliCharCameraSetting>)                                                        \
    F(28, defaultZOffset, zdLibFloat, Optional, 160.0f)                                                                \
    F(32, defaultXOffset, zdLibFloat, Optional, 0.0f)                                                                  \
    F(36, defaultMinDist, zdLibFloat, Optional, 50.0f)                                                                 \
    F(40, defaultMaxDist, zdLibFloat, Optional, 450.0f)                                                                \
    F(44, distSmoothTime, zdLibFloat, Optional, 3.0f)                                                                  \
    F(48, angleSmoothTime, zdLibFloat, Optional, 0.8f)                                                                 \
    F(52, offsetSmoothTime, zdLibFloat, Optional, 0.1f)                                                                \
    F(56, targetSmoothTime, zdLibFloat, Optional, 0.2f)                                                                \
    F(60, posSmoothTime, zdLibFloat, Optional, 0.2f)                                                                   \
    F(64, groundDist, zdLibFloat, Optional, 500.0f)                                                                    \
    F(68, collOffset, zdLibFloat, Optional, 100.0f)                                                                    \
    F(72, collSidesOffset, zdLibFloat, Optional, 10.0f)                                                                \
    F(76, playerEpsilon, zdLibFloat, Optional, 1.0f)                                                                   \
    F(80, charCollOffset, zdLibFloat, Optional, 50.0f)                                                                 \
    F(84, charMinCollDist, zdLibFloat, Optional, 50.0f)
ZD_LIB_PLAIN_TYPE(pliCharCamera, 88);
struct pliCharCamera : pliCharCamera_Base
{
    // What the camera applies for one mode and distance.
    struct Framing
    {
        float zOffset;
        float xOffset;
        float minDist;
        float maxDist;
    };

    // The setting of a camera mode (pliECameraMode 1 to 6, in field order),
    // or null for NONE, any other number or a mode without a setting.
    const pliCharCameraSetting* getSetting(int32_t mode) const;
    // The framing for a mode at camera distance `distance`: the mode's
    // setting when it has one, the record's defaults otherwise (the default
    // offsets do not depend on the distance or the active pause).
    Framing getFraming(int32_t mode, float distance, bool activePause) const;
    // The camera's transition factor on changing into `mode`: see
    // pliCharCameraSetting::getTransitionFactor; `current` for a mode
    // without a setting.
    float getTransitionFactor(int32_t mode, float current) const;
};
} // namespace ZendelGame
