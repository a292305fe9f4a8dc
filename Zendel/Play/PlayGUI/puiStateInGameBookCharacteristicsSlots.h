#pragma once
// puiStateInGameBookCharacteristicsSlots: the tab bar of the characteristics
// page (id 50): attributes (0) and feats (1), moved by the secondary page
// keys. A change of tab tells the page (kind 43) and the book (kind 38);
// leaving the feats tab clears the controlled character's new-feat-points
// flag. The first opening selects the feats.

#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiListFocusControllerLRT.h"
#include "Play/PlayGUI/puiStateInGameBookPage.h"

namespace ZendelGame
{
class puiStateInGameBookCharacteristics;

class puiStateInGameBookCharacteristicsSlots : public puiStateInGameBookPage
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 50;
    static constexpr int32_t kAttributes = 0;
    static constexpr int32_t kFeats = 1;
    static constexpr int32_t kNoTab = 2;

    explicit puiStateInGameBookCharacteristicsSlots(puiStateInGameBookCharacteristics* page);

    void load() override;
    void onControlActivated(int32_t controlId) override;
    void startOpen() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onInput(const gcoFrameData* frame) override;

    // The feats tab is marked while the player character has new feat points.
    void refreshFeatsHighlight();
    int32_t getCurrentTab() const { return m_currentTab; }
    const guiControlItem& getTab(int32_t index) const { return m_tabs[index]; }

private:
    void onTabChanged();

    puiStateInGameBookCharacteristics* m_page = nullptr;
    guiControlItem m_tabs[2];
    puiListFocusControllerLRT m_tabFocus;
    int32_t m_currentTab = kNoTab;
};
} // namespace ZendelGame
