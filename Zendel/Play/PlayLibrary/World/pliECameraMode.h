#pragma once
// pliECameraMode: the modes of the game camera, as the camera actor numbers
// them. Modes 1 to 6 each have an optional framing setting in a character's
// camera settings (pliCharCamera); NONE has none.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliECameraMode : int32_t
{
    pliECameraMode_NONE = 0,
    pliECameraMode_EXPLORE = 1,
    pliECameraMode_FIGHT = 2,
    pliECameraMode_FIGHTMOLQUE = 3,
    pliECameraMode_FIGHTWORM = 4,
    pliECameraMode_ZOOM = 5,
    pliECameraMode_FULL = 6,
};

// An unknown name reads as NONE: a mode without a setting, which frames with
// the defaults.
inline constexpr CommonCore::zdEnumDictionaryEntry pliECameraModeEnumDict[] = {
    {"NONE", pliECameraMode_NONE},           {"EXPLORE", pliECameraMode_EXPLORE},
    {"FIGHT", pliECameraMode_FIGHT},         {"FIGHTMOLQUE", pliECameraMode_FIGHTMOLQUE},
    {"FIGHTWORM", pliECameraMode_FIGHTWORM}, {"ZOOM", pliECameraMode_ZOOM},
    {"FULL", pliECameraMode_FULL},           {nullptr, pliECameraMode_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliECameraMode) { return pliECameraModeEnumDict; }
} // namespace ZendelGame
