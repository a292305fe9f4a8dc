#pragma once
// The host's graphic-settings service: the display mode, what the machine is
// capable of, and the settings the renderer runs with.

#include "Interfaces/zdiGraphicSettings.h"

namespace Zendel
{
class zdiGraphicSettingsService
{
public:
    // The current display mode; fullscreen is non-zero in full screen.
    virtual void getCurrentMode(int32_t& first, int32_t& second, uint8_t& fullscreen) = 0;
    // Four values describing the machine; their meaning lies with the host.
    virtual void getMachineValues(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d) = 0;
    // The settings the editor runs with.
    virtual void getEditorSettings(zdiGraphicSettings& settings) = 0;
    // The display modes the screen offers, smallest first.
    virtual int32_t getModeCount() = 0;
    // Mode index (0 to getModeCount() - 1); false, with zeros, out of range.
    virtual bool getMode(int32_t index, zdiGraphicSettingsResolution& mode) = 0;
    // Shows the settings without keeping them.
    virtual void previewSettings(const zdiGraphicSettings& settings) = 0;
    // Applies the settings; false when the renderer refuses them.
    virtual bool applySettings(const zdiGraphicSettings& settings) = 0;
    // The platform's quality preset: 0 none, 1 low, 2 medium, 3 high.
    virtual int32_t getQualityPreset() = 0;
    // The size of the rendered screen in pixels.
    virtual void getResolution(int32_t& width, int32_t& height) = 0;

protected:
    ~zdiGraphicSettingsService() = default;
};
} // namespace Zendel
