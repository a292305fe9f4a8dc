#pragma once
// puiStateOutgameMenuLoadSave: the load menu (id 27, "gui_outgame_load.gui")
// and the save menu (id 28, "gui_outgame_save.gui"), one class whose id
// chooses which. It lists the user's saves on the storage device (the
// autosave and the quicksave too on the load menu, a new-save entry on the
// save menu) in ten rows over a scrolled list, shows the details and
// screenshot of the selected save, and loads, saves and deletes through the
// host's save service behind a confirmation and a waiting box. A load ends
// in a session request that replaces the running game; a save returns to
// the menu that opened this one. Every failure reaches the player in a box.

#include "Common/CommonCore/zdVector.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayGUI/puiListScrollController.h"
#include "Play/PlayGUI/puiOutGameMenuLoadSaveSlot.h"
#include "Play/PlayGUI/puiSaveDataLoad.h"
#include "Play/PlayGUI/puiState.h"

namespace Zendel
{
struct zdiSaveInfo;
}

namespace ZendelGame
{
class puiOutGameMenuLoadSaveItem;

class puiStateOutgameMenuLoadSave : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kLoadMenuId = 27;
    static constexpr int32_t kSaveMenuId = 28;
    static constexpr int32_t kRowCount = 10;
    static constexpr int32_t kMaxSaves = 50;
    // Items made with room for their texts when the menu loads.
    static constexpr int32_t kItemRoom = 4;
    static constexpr uint32_t kItemTextRoom = 64;

    // Control ids.
    static constexpr int32_t kLoadSelected = 10;
    static constexpr int32_t kSaveSelected = 11;
    static constexpr int32_t kDelete = 12;
    static constexpr int32_t kDevice = 13;
    static constexpr int32_t kScrollUp = 14;
    static constexpr int32_t kScrollDown = 15;
    static constexpr int32_t kBack = 16;

    // Modes.
    enum Mode : int32_t
    {
        Browsing = 1,
        Deleting = 2,
        Saving = 3,
        Loading = 4,
        FailureShown = 5,
        ConfirmationShown = 6,
        UnreachableShown = 7,
        ChangingDevice = 8,
        ChoosingDevice = 9,
    };

    explicit puiStateOutgameMenuLoadSave(int32_t id);
    ~puiStateOutgameMenuLoadSave() override;

    // Exported: the host may call it by its name.
    ZD_EXPORT void load() override;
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

    bool isSaveMenu() const { return m_id == kSaveMenuId; }
    int32_t getMode() const { return m_mode; }
    int32_t getEntryCount() const { return m_items.getCount(); }
    const puiOutGameMenuLoadSaveItem* getEntry(int32_t index) const;
    // The entry under the focus (scroll offset plus the focused row), -1 without.
    int32_t getSelectedIndex() const;
    puiListScrollController& getScroll() { return m_scroll; }

private:
    const char* name(const char* loadName) const;
    Zendel::zdiGuiHandle find(const char* loadName, Zendel::zdiGuiHandle parent = 0) const;
    void refreshPlatformHints();
    void rebuildList();
    void freeItems();
    void destroySpareItems();
    bool addEntry(int32_t slot, const Zendel::zdiSaveInfo* info);
    const Zendel::zdiSaveInfo* infoOf(int32_t slot) const;
    void refreshRows();
    void refreshDetails();
    void refreshScreenshot();
    void selectEntry(int32_t index);
    void startDeviceSelection(bool change);
    void leave();
    void showWaitBox(const char* key);
    void closeWaitBox();
    void showFailure(const char* key);
    void showUnreachable();
    void ask(const char* key, int32_t action);
    void saveSelected();
    void deleteSelected();
    void loadSelected();
    bool waitedLongEnough() const;

    puiOutGameMenuLoadSaveSlot m_rows[kRowCount];
    CommonCore::zdVector<puiOutGameMenuLoadSaveItem*> m_items;
    // Items of an earlier listing (reset), taken before new ones are made.
    CommonCore::zdVector<puiOutGameMenuLoadSaveItem*> m_spareItems;
    puiListScrollController m_scroll;
    Zendel::zdiAsyncHandle m_enumerateOp = Zendel::kNoAsyncHandle;
    Zendel::zdiAsyncHandle m_deleteOp = Zendel::kNoAsyncHandle;
    puiSaveDataLoad m_load;
    bool m_saveDone = false;
    int32_t m_saveResult = 0;
    int32_t m_waitBoxId = 0;
    double m_waitBoxTime = 0.0;
    bool m_playScreenshotAnimation = false;
    guiControlItem m_infosGroup;
    guiControlItem m_corruptMarker;
    guiControlItem m_screenshot;
    guiControlItem m_dateLabel;
    guiControlItem m_playTimeLabel;
    guiControlItem m_difficultyLabel;
    guiControlItem m_levelLabel;
    guiControlItem m_hintsGroup;
    Zendel::zdiGuiHandle m_availableLabel = 0;
    Zendel::zdiGuiHandle m_frame = 0;
    Zendel::zdiGuiHandle m_controls = 0;
    int32_t m_mode = Browsing;
    int32_t m_pendingAction = 0;
    // The control name of the menu made by name(): valid until the next call.
    mutable char m_nameBuffer[96] = {};
};
} // namespace ZendelGame
