#pragma once
// The player's settings as one 108-byte record, stored whole in the user's
// profile (little-endian, the layout below is the stored format).

#include "Common/CommonCore/zdTypes.h"
#include "Interfaces/zdiGraphicSettings.h"

#include <cstddef>

namespace ZendelGame
{
using pgmEGameSettingSubtitles = int32_t; // 1 on
using pgmEGameSettingTutorial = int32_t;
using pgmEGameSettingVibrations = int32_t; // 0 off
using pgmEControlSettingYAxis = int32_t;   // non-zero inverted

enum pgmEGameOption : uint32_t
{
    pgmGameOptionDifficulty = 0,
    pgmGameOptionAutosave = 1,
    pgmGameOption2 = 2, // stored, defaulted and passed through; its use lies outside this module
    pgmGameOptionSubtitles = 3,
    pgmGameOptionTutorial = 4,
    pgmGameOptionControlMode = 5,
    pgmGameOptionVibrations = 6,
    pgmGameOptionCount = 7,
};

enum pgmEAudioVolume : uint32_t
{
    pgmVolumeMaster = 0,
    pgmVolumeEffects = 1,
    pgmVolumeMusic = 2,
    pgmVolumeDialog = 3,
    pgmVolumeCount = 4,
};

struct pgmGameSettingsRecord
{
    static constexpr uint32_t kTag = 0xABCD0014u;
    static constexpr uint32_t kSize = 108;

    uint32_t tag = kTag;
    uint8_t firstStart = 1;
    uint8_t unused[3] = {0, 0, 0}; // left as they are
    int32_t gameOptions[pgmGameOptionCount] = {1, 1, 1, 1, 1, 0, 1};
    float volumes[pgmVolumeCount] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Control options: read by the character code, not pushed to the host.
    float sensitivity = 1.0f;
    pgmEControlSettingYAxis yAxis = 0;
    // Graphic settings. The two reserved words are never taken from a stored record.
    uint32_t reserved60 = 0;
    Zendel::zdiEGraphicSettingsFullscreen fullscreen = 0;
    uint32_t reserved68 = 0;
    Zendel::zdiGraphicSettingsResolution resolution;
    Zendel::zdiEGraphicSettingsShadowQuality shadowQuality = 2;
    Zendel::zdiEGraphicSettingsSSAO ssao = 2;
    Zendel::zdiEGraphicSettingsFXAA fxaa = 1;
    Zendel::zdiEGraphicSettingsParticlesQuality particlesQuality = 1;
    Zendel::zdiEGraphicSettingsTextureQuality textureQuality = 0;
    float gamma = 1.0f;
    float dynamicResolution = 100.0f;

    // The graphic part as the host exchanges it.
    Zendel::zdiGraphicSettings getGraphicSettings() const
    {
        Zendel::zdiGraphicSettings g;
        g.fullscreen = fullscreen;
        g.resolution = resolution;
        g.shadowQuality = shadowQuality;
        g.ssao = ssao;
        g.fxaa = fxaa;
        g.particlesQuality = particlesQuality;
        g.textureQuality = textureQuality;
        g.gamma = gamma;
        g.dynamicResolution = dynamicResolution;
        return g;
    }
    // Fullscreen, resolution and the seven settings after it.
    void setGraphicSettings(const Zendel::zdiGraphicSettings& g)
    {
        fullscreen = g.fullscreen;
        resolution = g.resolution;
        shadowQuality = g.shadowQuality;
        ssao = g.ssao;
        fxaa = g.fxaa;
        particlesQuality = g.particlesQuality;
        textureQuality = g.textureQuality;
        gamma = g.gamma;
        dynamicResolution = g.dynamicResolution;
    }
};

static_assert(sizeof(pgmGameSettingsRecord) == pgmGameSettingsRecord::kSize);
static_assert(offsetof(pgmGameSettingsRecord, firstStart) == 4);
static_assert(offsetof(pgmGameSettingsRecord, gameOptions) == 8);
static_assert(offsetof(pgmGameSettingsRecord, volumes) == 36);
static_assert(offsetof(pgmGameSettingsRecord, sensitivity) == 52);
static_assert(offsetof(pgmGameSettingsRecord, yAxis) == 56);
static_assert(offsetof(pgmGameSettingsRecord, reserved60) == 60);
static_assert(offsetof(pgmGameSettingsRecord, fullscreen) == 64);
static_assert(offsetof(pgmGameSettingsRecord, reserved68) == 68);
static_assert(offsetof(pgmGameSettingsRecord, resolution) == 72);
static_assert(offsetof(pgmGameSettingsRecord, shadowQuality) == 80);
static_assert(offsetof(pgmGameSettingsRecord, textureQuality) == 96);
static_assert(offsetof(pgmGameSettingsRecord, gamma) == 100);
static_assert(offsetof(pgmGameSettingsRecord, dynamicResolution) == 104);
} // namespace ZendelGame
