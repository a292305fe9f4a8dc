#pragma once
// The stand-in host's graphic-settings service: a settable display mode,
// machine values, editor settings and preset; the settings previewed and
// applied are recorded, and applying can be refused. The screen offers a
// list of display modes (settable); settings applied with one of them as
// their resolution switch the display to it (and to their fullscreen flag).

#include "Interfaces/zdiGraphicSettingsService.h"

#include <vector>

namespace ZendelHost
{
class GraphicSettingsService final : public Zendel::zdiGraphicSettingsService
{
public:
    void setCurrentMode(int32_t first, int32_t second, bool fullscreen)
    {
        m_first = first;
        m_second = second;
        m_fullscreen = fullscreen ? 1 : 0;
    }
    void setMachineValues(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { m_machine = {a, b, c, d}; }
    void setEditorSettings(const Zendel::zdiGraphicSettings& settings) { m_editor = settings; }
    void setQualityPreset(int32_t preset) { m_preset = preset; }
    void setModes(const std::vector<Zendel::zdiGraphicSettingsResolution>& modes) { m_modes = modes; }
    void setRefuseApply(bool refuse) { m_refuse = refuse; }
    // Every settings record handed to applySettings (refused ones too) and to previewSettings.
    const std::vector<Zendel::zdiGraphicSettings>& applied() const { return m_applied; }
    const std::vector<Zendel::zdiGraphicSettings>& previewed() const { return m_previewed; }
    // The settings in force: the last accepted ones.
    const Zendel::zdiGraphicSettings& current() const { return m_current; }

    void getCurrentMode(int32_t& first, int32_t& second, uint8_t& fullscreen) override;
    void getMachineValues(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d) override;
    void getEditorSettings(Zendel::zdiGraphicSettings& settings) override { settings = m_editor; }
    void previewSettings(const Zendel::zdiGraphicSettings& settings) override { m_previewed.push_back(settings); }
    int32_t getModeCount() override { return int32_t(m_modes.size()); }
    bool getMode(int32_t index, Zendel::zdiGraphicSettingsResolution& mode) override;
    bool applySettings(const Zendel::zdiGraphicSettings& settings) override;
    int32_t getQualityPreset() override { return m_preset; }
    // The screen is the current display mode.
    void getResolution(int32_t& width, int32_t& height) override
    {
        width = m_first;
        height = m_second;
    }

private:
    int32_t m_first = 1920;
    int32_t m_second = 1080;
    uint8_t m_fullscreen = 1;
    // A middling machine by default: neither low nor high.
    struct
    {
        uint32_t a, b, c, d;
    } m_machine = {4, 3500, 500, 0};
    Zendel::zdiGraphicSettings m_editor;
    Zendel::zdiGraphicSettings m_current;
    int32_t m_preset = 0;
    bool m_refuse = false;
    std::vector<Zendel::zdiGraphicSettings> m_applied;
    std::vector<Zendel::zdiGraphicSettings> m_previewed;
    std::vector<Zendel::zdiGraphicSettingsResolution> m_modes = {{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}};
};
} // namespace ZendelHost
