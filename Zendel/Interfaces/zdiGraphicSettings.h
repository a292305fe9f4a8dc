#pragma once
// The graphic settings as exchanged with the host's graphic-settings service
// (see zdiGraphicSettingsService.h) and kept in the player's profile.
//
// Plain values without a table of virtual operations: the settings are a
// fixed slot of the profile's settings record, which is stored byte for byte,
// and on a 64-bit machine a table pointer would not fit that layout.

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
// The enumerations' labels and ranges belong to the settings screens; the
// module fixes only the numbers it stores and the numbers quality detection
// sets, so each is a signed 32-bit number.
using zdiEGraphicSettingsFullscreen = uint32_t; // 0 windowed, 1 full screen
using zdiEGraphicSettingsShadowQuality = int32_t;
using zdiEGraphicSettingsSSAO = int32_t;
using zdiEGraphicSettingsFXAA = int32_t;
using zdiEGraphicSettingsParticlesQuality = int32_t;
using zdiEGraphicSettingsTextureQuality = int32_t;

// A display mode as the service's current-mode query gives it.
struct zdiGraphicSettingsResolution
{
    int32_t first = 0;
    int32_t second = 0;
};

struct zdiGraphicSettings
{
    zdiEGraphicSettingsFullscreen fullscreen = 0;
    zdiGraphicSettingsResolution resolution;
    zdiEGraphicSettingsShadowQuality shadowQuality = 2;
    zdiEGraphicSettingsSSAO ssao = 2;
    zdiEGraphicSettingsFXAA fxaa = 1;
    zdiEGraphicSettingsParticlesQuality particlesQuality = 1;
    zdiEGraphicSettingsTextureQuality textureQuality = 0;
    // The brightness screen sets 0.7 + 0.6 x its slider position (0 to 1).
    float gamma = 1.0f;
    float dynamicResolution = 100.0f;
};
} // namespace Zendel
