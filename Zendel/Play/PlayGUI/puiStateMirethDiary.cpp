/*
 * Shows the diary two pages at a time and records how far the player has read. startOpen turns the
 * controller's page ids into m_pages and opens a spread from the last page reached; buttons and
 * commands then move by two through onControlActivated. showSpread sets the arrows, texts and
 * picture requests and moves the controller's last page forward, which in turn decides hasNew.
 * Pictures are only requested there, and updateOpen advances them each frame. m_firstPage is kept
 * even, so an even index belongs to the left page.
 */
#include "Play/PlayGUI/puiStateMirethDiary.h"

#include "Common/CommonCore/zdUniString.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoDiaryController.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiStateInGameBookMireth.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/Quests/pliDiaryLibrary.h"

namespace ZendelGame
{
// Has to be defined before the registration below, whose initialiser uses it.
gcoGameObjectDefinition puiStateMirethDiary::s_classDefinition;
const char* puiStateMirethDiary::getRegisteredName() { return "puiStateMirethDiary"; }
[[maybe_unused]] static const bool s_registeredPuiStateMirethDiary =
    puiStateMirethDiary::s_classDefinition.initAbstract(
        &puiStateMirethTab::s_classDefinition, sizeof(puiStateMirethDiary), &puiStateMirethDiary::getRegisteredName);

namespace
{
constexpr int32_t kStateMirethDiaryMenuFocusLeft = 56;
constexpr int32_t kStateMirethDiaryMenuFocusRight = 57;
// Upper limit of the 16-bit last page; showSpread applies it before the cast so that the number
// cannot wrap to a small one.
constexpr uint16_t kLastPageMost = 0xFFFF;

pgmGCoDiaryController* diaryController()
{
    pgmGAcGameState* gameState = puiGetGameState();
    return gameState ? gameState->getDiaryController() : nullptr;
}

} // namespace

puiStateMirethDiary::puiStateMirethDiary(puiStateInGameBookMireth* page)
    : puiStateMirethTab("puiStateMirethDiary", kId, page)
{
}

// Each page control is bound before its image, which is searched inside that page's content
// control. The pictures' name room is reserved even when there is no scene.
void puiStateMirethDiary::load()
{
    for (puiJournalPicture& picture : m_pictures)
        picture.resource.reserve(1, puiJournalPicture::kNameRoom);
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && m_scene)
    {
        prepareGroup();
        m_leftPage.setHandle(service->findControlDeep("ctl_page", findInGroup("scn_page_left")));
        m_rightPage.setHandle(service->findControlDeep("ctl_page", findInGroup("scn_page_right")));
        m_leftImage = service->findControlDeep("ctl_image", m_leftPage.getContentControl());
        m_rightImage = service->findControlDeep("ctl_image", m_rightPage.getContentControl());
        m_previous.setHandle(findInGroup("btn_scrollLeft"));
        m_next.setHandle(findInGroup("btn_scrollRight"));
        if (m_previous.isValid())
            registerControl(m_previous.getHandle(), kPreviousSpread);
        if (m_next.isValid())
            registerControl(m_next.getHandle(), kNextSpread);
    }
    guiState::load();
}

// Pages count from 0: with 8 pages and last page 5, 6 < 8 means something is unread; with last
// page 7 nothing is.
bool puiStateMirethDiary::hasNew() const
{
    const pgmGCoDiaryController* diary = diaryController();
    return diary && diary->getLastPage() + 1 < diary->getPageCount();
}

void puiStateMirethDiary::startOpen()
{
    puiStateMirethTab::startOpen();
    showGroup(true);
    m_pages.clear();
    const pgmGCoDiaryController* diary = diaryController();
    for (uint32_t i = 0; diary && i < diary->getPageCount(); ++i)
    {
        const uint16_t* id = diary->getPageId(i);
        // An id that is missing or not found in the library still takes a slot, as null, so that
        // the later pages keep their index and number.
        if (!m_pages.pushBack(id ? pliDiaryLibrary::findPageById(*id) : nullptr))
            break;
    }
    // showSpread stores the right page of a spread here, so 5 opens pages 4 and 5 again; 0 opens
    // the first spread.
    int32_t index = diary ? diary->getLastPage() : 0;
    if (index % 2 == 0 && index != 0)
        --index;
    showSpread(index);
}

void puiStateMirethDiary::showArrow(const guiControlItem& arrow, bool enabled)
{
    if (!arrow.isValid())
        return;
    guiControlItem item(arrow);
    item.setEnabled(enabled);
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && service->getInputDevice() != 0)
        item.setVisible(enabled);
}

// Rounds index down to an even left page: 5 shows pages 4 and 5, and anything below 1 shows 0 and
// 1. Returns whether the spread changed, which decides if the page sound plays.
bool puiStateMirethDiary::showSpread(int32_t index)
{
    const int32_t left = index > 0 ? index - index % 2 : 0;
    const bool changed = left != m_firstPage;
    m_firstPage = left;
    const int32_t count = m_pages.getCount();
    showArrow(m_previous, m_firstPage > 1);
    // With 7 pages the spread at 4 has a next one, since 4 < 5, and the spread at 6 is the last.
    showArrow(m_next, count > 2 && m_firstPage < count - 2);
    requestPicture(m_firstPage, 0);
    requestPicture(m_firstPage + 1, 1);
    showPage(m_firstPage, m_leftPage);
    showPage(m_firstPage + 1, m_rightPage);
    if (pgmGCoDiaryController* diary = diaryController(); diary && hasNew())
    {
        const int32_t reached = m_firstPage + 1 < kLastPageMost ? m_firstPage + 1 : kLastPageMost;
        // Only raised, so leafing back does not make pages new again.
        if (reached > diary->getLastPage())
            diary->setLastPage(static_cast<uint16_t>(reached));
        // Asked again after the update: the book's marks need refreshing only once the last unread
        // page has been reached.
        if (!hasNew() && m_page)
            m_page->refreshNewMarks();
    }
    return changed;
}

// An index past the end or a null slot hides the page, so with an odd number of pages the last one
// stands alone on the left.
void puiStateMirethDiary::showPage(int32_t index, guiControlItem& pageItem)
{
    const pliLibraryDiaryPage* const* listed = m_pages.at(index);
    const pliLibraryDiaryPage* page = listed ? *listed : nullptr;
    if (!page)
    {
        pageItem.setVisible(false);
        return;
    }
    pageItem.setVisible(true);
    pageItem.setText(page->desc.c_str());
    CommonCore::zdUniString number(u"");
    number.appendInt(index + 1);
    number.append(u"/");
    number.appendInt(m_pages.getCount());
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setTextWide(service->findControlDeep("lab_page_number", pageItem.getContentControl()),
                             number.c_str() ? number.c_str() : u"");
}

// A page already requested is left alone, so its loading does not start over. The old picture is
// dropped from the image named by shownSide before the index changes.
void puiStateMirethDiary::requestPicture(int32_t index, int32_t side)
{
    puiJournalPicture& picture = m_pictures[side ? 1 : 0];
    if (index == picture.pendingIndex || index < 0 || index >= m_pages.getCount() || !m_pages[index])
        return;
    picture.drop(imageOf(picture.shownSide));
    picture.pendingIndex = index;
}

void puiStateMirethDiary::updateOpen(const gcoFrameData* frame)
{
    puiStateMirethTab::updateOpen(frame);
    // shownSide is set only once a picture is loaded; until then it still names the image that a
    // drop has to clear.
    for (puiJournalPicture& picture : m_pictures)
    {
        const int32_t pending = picture.pendingIndex;
        const pliLibraryDiaryPage* const* listed = m_pages.at(pending);
        const pliLibraryDiaryPage* page = listed ? *listed : nullptr;
        // An even page shows on the left.
        if (picture.state == puiJournalPicture::kLoaded)
            picture.shownSide = pending % 2 == 0 ? 0 : 1;
        picture.advance(page ? page->picture.c_str() : nullptr, true, imageOf(picture.shownSide));
    }
}

// Both pictures go when closing starts, while the group stays visible until onClosed.
void puiStateMirethDiary::startClose()
{
    puiStateMirethTab::startClose();
    m_pictures[0].reset(m_leftImage);
    m_pictures[1].reset(m_rightImage);
}

void puiStateMirethDiary::onClosed()
{
    puiStateMirethTab::onClosed();
    showGroup(false);
}

void puiStateMirethDiary::onInput(const gcoFrameData*)
{
    if (puiIsCommandPressed(kStateMirethDiaryMenuFocusLeft))
        onControlActivated(kPreviousSpread);
    else if (puiIsCommandPressed(kStateMirethDiaryMenuFocusRight))
        onControlActivated(kNextSpread);
}

// Tests the range itself because onInput comes here without regard to the arrows. Steps of two
// keep m_firstPage even: 5 pages give spreads 0, 2 and 4, and at 4 the test 4 < 3 stops the next
// step.
void puiStateMirethDiary::onControlActivated(int32_t controlId)
{
    const int32_t count = m_pages.getCount();
    if (controlId == kPreviousSpread && m_firstPage >= 2)
    {
        if (showSpread(m_firstPage - 2))
            guiSoundCue("ui_ingame_book_log_page_left", "bk_ui.pgz").play(0);
    }
    else if (controlId == kNextSpread && count >= 2 && m_firstPage < count - 2)
    {
        if (showSpread(m_firstPage + 2))
            guiSoundCue("ui_ingame_book_log_page_right", "bk_ui.pgz").play(0);
    }
}
} // namespace ZendelGame
