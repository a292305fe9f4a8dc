#pragma once
// puiStateOptions: the base of the settings screens (gameplay, audio,
// graphic, brightness, controls). It owns the option rows, moves the focus
// between them, applies every change live through the screen's hooks, and on
// leaving either restores the values it opened with (back) or, after a
// confirmation, hands them to the settings manager and saves the player's
// profile, with a saving box and, when the save fails, an error box.
//
// A screen fills its rows in its constructor and supplies the hooks: show the
// focused row's description, apply the edited values live, commit them to
// the settings manager, load the defaults and restore the opening values.

#include "Interfaces/zdiAsyncService.h"
#include "Play/PlayGUI/puiListFocusController.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiSettingsOptionSlot;
struct gcoGameEvent;

class puiStateOptions : public puiState
{
    GCO_DECLARE_CLASS()

public:
    enum SaveStep : int32_t
    {
        Idle = 0,
        AwaitingConfirmation = 1,
        Saving = 2,
        ShowingSaveError = 3,
        Leaving = 4,
    };

    // Footer control ids.
    static constexpr int32_t kSaveAndQuit = 3;
    static constexpr int32_t kReset = 4;
    static constexpr int32_t kBack = 5;
    // The help-options menu every settings screen returns to.
    static constexpr int32_t kHelpOptionsMenu = 15;

    puiStateOptions(const char* name, int32_t id, uint32_t slotCount, int32_t returnStateId);
    ~puiStateOptions() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onControlActivated(int32_t controlId) override;
    void onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t extra) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    // --- the screen's hooks
    virtual void refreshAvailability() {}
    virtual void showDescription(int32_t row) = 0;
    virtual void applySettings() = 0;
    virtual void commitSettings() = 0;
    virtual void resetToDefaults() = 0;
    virtual void revertSettings() = 0;
    virtual void askSaveConfirmation();
    virtual void showSavingBox();
    virtual void closeSavingBox();
    virtual void showSaveErrorBox();

    // Focuses the focused row again when it is enabled, else the first
    // enabled row; with none enabled the focus list goes inactive.
    void focusFirstEnabledRow();
    // Hands the settings record to the platform and starts the profile save.
    void startProfileSave();
    bool isProfileSaveSucceeded() const;

    puiSettingsOptionSlot* getSlot(uint32_t index) const
    {
        return m_slots && index < m_slotCount ? m_slots[index] : nullptr;
    }
    uint32_t getSlotCount() const { return m_slotCount; }
    int32_t getSaveStep() const { return m_saveStep; }
    bool isModified() const { return m_modified; }
    int32_t getReturnStateId() const { return m_returnStateId; }
    puiListFocusController& getFocus() { return m_focusController; }
    // The focused row's index, -1 when none.
    int32_t focusedRow() const;

protected:
    // Puts a row in place (the derived constructor fills every index once).
    void setSlot(uint32_t index, puiSettingsOptionSlot* slot);
    // Binds row i to the control "but_outgame_menu_settings_slot<i>".
    void bindRowToSlotControl(uint32_t row, uint32_t controlIndex);
    // The footer buttons (save and quit 3, reset 4, back 5) of "grp_controls_pc"
    // inside "ctl_footer"; a screen without reset leaves it out.
    void registerFooter(bool withReset);
    // Shows the scene and plays "Open": the start of a screen's opening,
    // after it has copied its records.
    void showSceneOpening();
    // The host event a kind-1 message carries; null for other messages.
    static const gcoGameEvent* hostEvent(const guiMessage& message);
    // Sets a description key on a label: key_<value> when the texts have
    // key_0, else the key itself.
    static void setValueDescription(const guiControlItem& label, const puiSettingsOptionSlot* row);
    // Sets the row's description key on a label as it stands.
    static void setKeyDescription(const guiControlItem& label, const puiSettingsOptionSlot* row);
    void leave() const;

    puiSettingsOptionSlot** m_slots = nullptr;
    uint32_t m_slotCount = 0;
    int32_t m_savingBoxId = 0;
    int32_t m_promptBoxId = 0;
    int32_t m_errorBoxId = 0;
    double m_savingShownTime = 0.0;
    int32_t m_saveStep = Idle;
    puiListFocusController m_focusController;
    int32_t m_returnStateId = kHelpOptionsMenu;
    bool m_modified = false;
    Zendel::zdiAsyncHandle m_saveOperation = Zendel::kNoAsyncHandle;
    // The failed save's result, kept for its error box once the handle is released.
    int32_t m_saveResult = 0;
};
} // namespace ZendelGame
