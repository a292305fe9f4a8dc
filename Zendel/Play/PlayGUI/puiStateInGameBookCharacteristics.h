#pragma once
// puiStateInGameBookCharacteristics: the book's characteristics page (id 49,
// "gui_ingame_book_characteristics.gui"): the main player character's
// attributes and feats, and the purchase of feats with feat points. Its tab
// bar (50) switches between attributes and feats and its list (51) shows
// the library's blocks for the tab, describes the focused entry and buys
// the focused feat; both work on the page's scene. Opening the page also
// dresses the book's character preview in the player character's current
// equipment.

#include "Play/PlayGUI/puiStateInGameBookPage.h"

namespace ZendelGame
{
class puiStateInGameBookCharacteristicsList;
class puiStateInGameBookCharacteristicsSlots;

class puiStateInGameBookCharacteristics : public puiStateInGameBookPage
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 49;
    static constexpr const char* kSceneFile = "gui_ingame_book_characteristics.gui";
    // From the tab bar: the list shows the tab of the first parameter.
    static constexpr int32_t kTabChanged = 43;
    static constexpr int32_t kBackButton = 0;
    static constexpr int32_t kValidateButton = 1;

    puiStateInGameBookCharacteristics();
    ~puiStateInGameBookCharacteristics() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onControlActivated(int32_t controlId) override;
    void startOpen() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void onClosed() override;
    void onInput(const gcoFrameData*) override {}

    // The feats tab's mark and the book's tab marks, anew.
    void refreshHighlights();

    puiStateInGameBookCharacteristicsSlots* getTabBar() const { return m_tabBar; }
    puiStateInGameBookCharacteristicsList* getList() const { return m_list; }

private:
    puiStateInGameBookCharacteristicsSlots* m_tabBar = nullptr;
    puiStateInGameBookCharacteristicsList* m_list = nullptr;
    // 0 idle, 1 dress the preview, 2 wait for its equipment.
    int32_t m_previewStep = 0;
};

// The controlled character's state has new feat points (the book marks the
// page's tab by it).
bool puiHasNewFeatPoints();
} // namespace ZendelGame
