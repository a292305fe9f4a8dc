#pragma once
// puiStateOutgameMenuHowTo: the game's manual (id 23), a book of pages the
// player turns left and right. Each page is a child screen made at load from
// an info message of the library that is a how-to entry (type 2, usage 1,
// with a scene); the pages are switched through a child-state queue, and
// back returns to the pause menu in a game, to the main menu otherwise.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameGUI/guiChildStateQueue.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateOutgameMenuHowToBox;

class puiStateOutgameMenuHowTo : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 23;
    static constexpr const char* kSceneFile = "gui_outgame_how.gui";
    static constexpr int32_t kPrevious = 0;
    static constexpr int32_t kNext = 1;
    static constexpr int32_t kBack = 4;
    // The info messages that are pages of the manual.
    static constexpr int32_t kHowToType = 2;
    static constexpr int32_t kHowToUsage = 1;

    puiStateOutgameMenuHowTo();

    void load() override;
    void onControlActivated(int32_t controlId) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    void showPage(int32_t index);
    int32_t getPageIndex() const { return m_pageIndex; }
    int32_t getPageCount() const { return m_pages.getCount(); }
    puiStateOutgameMenuHowToBox* getPage(int32_t index) const
    {
        return m_pages.isIndexValid(index) ? m_pages[index] : nullptr;
    }

private:
    void makePages();

    // The pages, children of the manual (the tree frees them with it).
    CommonCore::zdVector<puiStateOutgameMenuHowToBox*> m_pages;
    guiChildStateQueue m_queue;
    guiControlItem m_previousButton;
    guiControlItem m_nextButton;
    guiControlItem m_pageTitle;
    int32_t m_pageIndex = 0;
};
} // namespace ZendelGame
