#pragma once
// puiStateOutgameMenuControls: the controls screen of the options (id 21).
// Two settings, the camera's vertical axis and its sensitivity, taken by the
// settings manager on a confirmed save; above them pages that show what the
// keys do: the keyboard and the mouse page, each a list built at opening
// from a table of 27 game actions and the host's bindings of the moment, and
// the controller page (a picture of the scene). The arrows stop at the ends,
// the page commands wrap around; on a console the pad pictures stand instead.

#include "Play/PlayGUI/puiControlInfoPanelWithList.h"
#include "Play/PlayGUI/puiStateOptions.h"
#include "Play/PlayGame/GameState/pgmGameSettingsRecord.h"

namespace ZendelGame
{
class puiStateOutgameMenuControls : public puiStateOptions
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 21;
    static constexpr const char* kSceneFile = "gui_outgame_controls.gui";
    static constexpr int32_t kPreviousPage = 4096;
    static constexpr int32_t kNextPage = 8192;
    static constexpr int32_t kPageCount = 3;
    static constexpr int32_t kKeyboardPage = 0;
    static constexpr int32_t kMousePage = 1;
    static constexpr int32_t kControllerPage = 2;
    static constexpr int32_t kActionCount = 27;
    static const puiControlInfoPanelWithList::Action kActions[kActionCount];

    struct Controls
    {
        float cameraSensitivity = 1.0f;
        pgmEControlSettingYAxis yAxis = 0;
    };

    puiStateOutgameMenuControls();

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onControlActivated(int32_t controlId) override;
    void onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t extra) override;
    void startOpen() override;
    void onInput(const gcoFrameData* frame) override;

    // The values take effect only once saved: nothing to show or apply live.
    void showDescription(int32_t) override {}
    void applySettings() override {}
    void commitSettings() override;
    void resetToDefaults() override;
    void revertSettings() override;

    void switchToPage(int32_t page);
    int32_t getCurrentPage() const { return m_currentPage; }
    puiControlInfoPanelWithList& getKeyboardPage() { return m_keyboardPage; }
    puiControlInfoPanelWithList& getMousePage() { return m_mousePage; }
    const Controls& getEditedControls() const { return m_editedControls; }

private:
    void layoutForPlatform();

    Controls m_openedControls;
    Controls m_editedControls;
    puiControlInfoPanel* m_pages[kPageCount] = {};
    int32_t m_currentPage = 0;
    guiControlItem m_leftArrow;
    guiControlItem m_rightArrow;
    guiControlItem m_subtitleLabel;
    puiControlInfoPanelWithList m_keyboardPage{"#GUI_OUTGAME_MENU_CONTROLS_KEYBOARD_DESC"};
    puiControlInfoPanelWithList m_mousePage{"#GUI_OUTGAME_MENU_CONTROLS_MOUSE_DESC"};
    puiControlInfoPanel m_controllerPage{"#GUI_OUTGAME_MENU_CONTROLS_CONTROLLER_DESC"};
};
} // namespace ZendelGame
