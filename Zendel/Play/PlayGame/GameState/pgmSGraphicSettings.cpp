/*
 * Makes a first guess of the graphic settings while the object is constructed. Outside game mode
 * it copies the editor's display mode and stops; in the game it reads the current mode, then sorts
 * the machine into low, medium or high. When none of the three fits, the quality values of the
 * base class stay.
 */
#include "Play/PlayGame/GameState/pgmSGraphicSettings.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Interfaces/zdiGraphicSettingsService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
pgmSGraphicSettings::pgmSGraphicSettings()
{
    Zendel::zdiGraphicSettingsService* service =
        Zendel::zdiHostService(&Zendel::zdiZendelInterface::getGraphicSettingsService);
    if (!service)
        return;

    if (!CommonCore::isGameMode())
    {
        Zendel::zdiGraphicSettings editor;
        service->getEditorSettings(editor);
        fullscreen = editor.fullscreen;
        resolution = editor.resolution;
        return;
    }

    uint8_t full = 0;
    service->getCurrentMode(resolution.first, resolution.second, full);
    fullscreen = full != 0 ? 1u : 0u;

    uint32_t a = 0, b = 0, c = 0, d = 0;
    service->getMachineValues(a, b, c, d);
    const int32_t preset = service->getQualityPreset();

    // With a = 4, b = 3500 the machine is neither low nor high, so d and the preset decide. With a
    // = 6, b = 5000, c = 2000 it is high, yet d = 2 still gives the medium settings.
    const bool low = a < 4 || b < 3000;
    const bool high = a > 4 && b > 4000 && c > 1000;
    // The order matters: a low machine never gets more than the low settings,
    // and an explicit medium choice wins over a high machine.
    if (low || d == 1 || preset == 1)
    {
        shadowQuality = 1;
        ssao = 1;
        fxaa = 0;
        particlesQuality = 0;
        dynamicResolution = 0.0f;
    }
    else if (d == 2 || preset == 2)
    {
        shadowQuality = 2;
        ssao = 2;
        fxaa = 1;
        particlesQuality = 1;
        dynamicResolution = 1.0f;
    }
    else if (high || d == 3 || preset == 3)
    {
        shadowQuality = 3;
        ssao = 3;
        fxaa = 1;
        particlesQuality = 1;
        // The low and medium branches leave textureQuality at its default.
        textureQuality = 1;
        dynamicResolution = 1.0f;
    }
}
} // namespace ZendelGame
