#pragma once
// puiStateMirethDiary: the journal's diary (id 73): the pages the story
// unlocked, in unlock order, two at a time with their pictures. It reopens on
// the spread of the furthest page the player has looked at (kept in the
// game state's diary), and pages the player has not reached yet count as
// unread.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGUI/puiJournalPicture.h"
#include "Play/PlayGUI/puiStateMirethTab.h"

namespace ZendelGame
{
struct pliLibraryDiaryPage;

class puiStateMirethDiary : public puiStateMirethTab
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 73;
    // Control ids.
    static constexpr int32_t kPreviousSpread = 0;
    static constexpr int32_t kNextSpread = 1;

    explicit puiStateMirethDiary(puiStateInGameBookMireth* page);

    void load() override;
    void onControlActivated(int32_t controlId) override;
    void startOpen() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    bool hasNew() const override;

    // Shows the spread holding the page index; true when the spread changed.
    bool showSpread(int32_t index);
    void showPage(int32_t index, guiControlItem& pageItem);
    void requestPicture(int32_t index, int32_t side);

    int32_t getFirstPage() const { return m_firstPage; }
    const CommonCore::zdVector<const pliLibraryDiaryPage*>& getPages() const { return m_pages; }
    const puiJournalPicture& getPicture(int32_t side) const { return m_pictures[side ? 1 : 0]; }

private:
    Zendel::zdiGuiHandle imageOf(int32_t side) const { return side ? m_rightImage : m_leftImage; }
    void showArrow(const guiControlItem& arrow, bool enabled);

    guiControlItem m_leftPage;
    guiControlItem m_rightPage;
    Zendel::zdiGuiHandle m_leftImage = 0;
    Zendel::zdiGuiHandle m_rightImage = 0;
    CommonCore::zdVector<const pliLibraryDiaryPage*> m_pages;
    int32_t m_firstPage = 0;
    puiJournalPicture m_pictures[2];
    guiControlItem m_previous;
    guiControlItem m_next;
};
} // namespace ZendelGame
