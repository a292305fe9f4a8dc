/*
 * Fills the codex list, cuts the selected entry's description into pages and drives its picture.
 * setCategory rebuilds m_entries, where a null slot stands for an undiscovered entry, and the rows
 * are refilled from it as the list scrolls. showSelectedEntry sets the whole description, has
 * paginate read its lines back and lets showPage put in one page at a time. Opening and category
 * changes raise m_refreshPending, and updateOpen then lays the page out at its measured size.
 * Focus index plus m_listOffset gives the selected entry, so m_listOffset must follow the list's
 * scroll offset.
 */
#include "Play/PlayGUI/puiStateMirethCodex.h"

#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoCodexController.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateInGameBookMireth.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/Quests/pliCodexLibrary.h"

#include <cstdio>

namespace ZendelGame
{
// Must stay above the registration below: objects of one source file are initialised in order, and
// the registration's initialiser calls into this one.
gcoGameObjectDefinition puiStateMirethCodex::s_classDefinition;
const char* puiStateMirethCodex::getRegisteredName() { return "puiStateMirethCodex"; }
[[maybe_unused]] static const bool s_registeredPuiStateMirethCodex =
    puiStateMirethCodex::s_classDefinition.initAbstract(
        &puiStateMirethTab::s_classDefinition, sizeof(puiStateMirethCodex), &puiStateMirethCodex::getRegisteredName);

namespace
{
// Commands polled in onInput: 60 turns to the previous page and 61 to the next, by the same path
// as the page buttons.
constexpr int32_t kMenuFocusSecLeft = 60;
constexpr int32_t kMenuFocusSecRight = 61;
constexpr int32_t kStateMirethCodexPointerWheel = 8;
constexpr const char* kStateMirethCodexHighlight = "XuiVisual_highlight";
// Rows shown past the first new entry when the list opens on it.
constexpr int32_t kRowsBeforeNew = 6;
// Together with the rows before it and the new entry itself this makes 6 + 1 + 5 = 12, which is
// kListRows; the three numbers have to change together.
constexpr int32_t kRowsAfterNew = 5;

// The laid-out lines of a description; the interface runs on one thread.
char16_t s_lines[puiStateMirethCodex::kMaxLines][Zendel::zdiGuiService::kMaxTextLineLength];

// Looked up again at each use, and null while there is no game state, so callers must cope with
// null.
pgmGCoCodexController* codexController()
{
    pgmGAcGameState* gameState = puiGetGameState();
    return gameState ? gameState->getCodexController() : nullptr;
}
} // namespace

puiStateMirethCodex::puiStateMirethCodex(puiStateInGameBookMireth* page)
    : puiStateMirethTab("puiStateMirethCodex", kId, page)
{
}

// Takes the room for entries, pages and text first, even without a scene, then binds the controls.
// m_pageText has to be bound before m_image, which is searched inside its content control.
void puiStateMirethCodex::load()
{
    m_entries.reserve(kEntryRoom);
    m_pages.reserve(kPageRoom);
    m_pagesText.reserve(kPageTextRoom);
    m_picture.resource.reserve(1, puiJournalPicture::kNameRoom);
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && m_scene)
    {
        prepareGroup();
        m_pageText.setHandle(service->findControlDeep("ctl_page", findInGroup("scn_codex_desc")));
        m_image = service->findControlDeep("ctl_image", m_pageText.getContentControl());
        setFocusController(&m_entryList);
        const Zendel::zdiGuiHandle up = findInGroup("btn_scrollUp");
        const Zendel::zdiGuiHandle down = findInGroup("btn_scrollDown");
        registerControl(up, kListUp);
        registerControl(down, kListDown);
        guiControlItem upArrow(up);
        guiControlItem downArrow(down);
        upArrow.setEnabled(false);
        downArrow.setEnabled(false);
        m_entryList.setArrows(upArrow, downArrow);
        m_pageLeft.setHandle(findInGroup("btn_scrollLeft"));
        m_pageRight.setHandle(findInGroup("btn_scrollRight"));
        if (m_pageLeft.isValid())
            registerControl(m_pageLeft.getHandle(), kPageLeft);
        if (m_pageRight.isValid())
            registerControl(m_pageRight.getHandle(), kPageRight);
        for (int32_t row = 0; row < kRowCount; ++row)
        {
            char name[32];
            std::snprintf(name, sizeof(name), "but_codex%d", row);
            m_entryRows[row].setHandle(findInGroup(name));
            // Rows 0 and 13 stay out of the focus: they hold the entries just above and just below
            // the window of twelve. Row 1 is added with 0 and row 12 with 11, the same range that
            // the default case of onControlActivated accepts.
            if (row >= 1 && row <= kListRows)
                addFocusItem(m_entryRows[row], row - 1);
        }
        m_choices.setHandle(findInGroup("scn_codex_choices"));
        m_entryList.setAnimateScroll(true, m_choices.getHandle());
    }
    m_entryList.setWrap(false);
    m_entryList.setEnabledOnly(false);
    m_entryList.setFocusSound(guiSoundCue("ui_ingame_book_focus", "bk_ui.pgz"));
    guiState::load();
}

// Clears the old text and pages at once but leaves the new layout to updateOpen, which measures
// the page control first. While m_pages is empty, showPage returns early and there is no next page
// to turn to.
void puiStateMirethCodex::startOpen()
{
    puiStateMirethTab::startOpen();
    m_entryList.setActive(true, true);
    showGroup(true);
    m_pageText.setTextWide(u"");
    m_pages.clear();
    m_refreshPending = true;
}

// The picture goes as soon as closing starts, while the group stays shown until onClosed.
void puiStateMirethCodex::startClose()
{
    puiStateMirethTab::startClose();
    m_picture.reset(m_image);
}

void puiStateMirethCodex::onClosed()
{
    puiStateMirethTab::onClosed();
    showGroup(false);
}

bool puiStateMirethCodex::hasNew() const
{
    const pgmGCoCodexController* codex = codexController();
    return codex && codex->anyNew();
}

// Type 3 gives category 0 and type 5 gives 2. A type outside the range answers false before the
// cast, which would turn a negative category into a huge number.
bool puiStateMirethCodex::hasNewInCategory(int32_t type) const
{
    const pgmGCoCodexController* codex = codexController();
    const int32_t category = type - puiStateInGameBookMireth::kCreatures;
    return codex && category >= 0 && category < kNoCategory && codex->categoryHasNew(static_cast<uint32_t>(category));
}

// A type outside the three tabs becomes kNoCategory. The refresh is requested in any case, since
// rebuildEntries shows the page again only when the list offset has moved.
void puiStateMirethCodex::setCategory(int32_t type)
{
    const int32_t category = type - puiStateInGameBookMireth::kCreatures;
    m_category = category >= 0 && category < kNoCategory ? category : kNoCategory;
    rebuildEntries();
    m_refreshPending = true;
}

// Works in a fixed order: entries, opening position, list window, rows, focus. The later steps
// read what the earlier ones set, so they cannot be swapped freely.
void puiStateMirethCodex::rebuildEntries()
{
    m_entries.clear();
    // Without a controller count is 0, so the loops below that use codex do not run on a null
    // pointer.
    const pgmGCoCodexController* codex = puiGetGameState() ? codexController() : nullptr;
    const int32_t count = codex ? static_cast<int32_t>(pliCodexLibrary::getEntryCount(m_category)) : 0;
    // Grown within the room kept from the screen's load.
    if (count > 0 && !m_entries.reserve(count))
        return;
    // Each slot starts as null; those not filled below remain as the rows of undiscovered entries.
    for (int32_t i = 0; i < count; ++i)
        m_entries.pushBack(nullptr);
    // Creatures keep their place in the library; characters and places show
    // the discovered ones first.
    for (int32_t i = 0, packed = 0; i < count; ++i)
    {
        const pliLibraryCodexEntry* entry = pliCodexLibrary::getEntry(m_category, static_cast<uint32_t>(i));
        if (!entry || !codex->isUnlocked(entry->getName()))
            continue;
        // With entries 1 and 3 of four unlocked, category 0 gives null, 1, null, 3, and the other
        // categories give 1, 3, null, null.
        m_entries[m_category == 0 ? i : packed++] = entry;
    }
    int32_t firstNew = -1;
    for (int32_t i = 0; i < count && firstNew < 0; ++i)
        if (m_entries[i] && codex->isNew(m_entries[i]))
            firstNew = i;
    int32_t offset = 0;
    int32_t focus = 0;
    // Only a list longer than the twelve rows is moved to the new entry. With 30 entries and the
    // first new one at 10, offset is 4 and focus 6. At 27 the window would run past the end, so
    // offset becomes 30 - 12 = 18 and focus 9. A list that fits opens at offset 0 with the focus
    // on its first row.
    if (firstNew >= 0 && count > kListRows)
    {
        offset = firstNew <= kRowsBeforeNew - 1 ? 0 : firstNew - kRowsBeforeNew;
        if (firstNew + kRowsAfterNew >= count)
            offset = count - kListRows;
        focus = firstNew - offset;
    }
    const int32_t before = m_listOffset;
    m_entryList.setTotal(count);
    // Every row shows while the window is placed, so that the list counts
    // its whole height; the rows past the list hide again when filled.
    for (int32_t row = 1; row <= kListRows; ++row)
        m_entryRows[row].setVisible(true);
    m_entryList.countVisibleItems();
    m_entryList.setScrollOffset(offset);
    // Read back from the list so that both hold the same offset, and before the rows are filled,
    // because fillEntryRow counts from m_listOffset.
    m_listOffset = m_entryList.getScrollOffset();
    for (int32_t row = 0; row < kRowCount; ++row)
        fillEntryRow(row);
    // Counted again because fillEntryRow has just hidden the rows that have no entry.
    m_entryList.countVisibleItems();
    m_entryList.moveFocusTo(focus, true);
    if (m_listOffset != before)
        showSelectedEntry();
    if (m_page)
        m_page->refreshNewMarks();
}

// Maps a row to its entry: at offset 4, row 0 holds entry 3, row 1 entry 4 and row 13 entry 16. At
// offset 0, row 0 gets index -1 and hides, as do rows past the last entry. Rows are reused when
// the list scrolls, so both paths that show a row set its enabled state, text and highlight anew.
void puiStateMirethCodex::fillEntryRow(int32_t row)
{
    if (row < 0 || row >= kRowCount)
        return;
    guiControlItem& item = m_entryRows[row];
    const int32_t index = m_listOffset - 1 + row;
    if ((row == 0 && m_listOffset == 0) || index < 0 || index >= m_entries.getCount())
    {
        item.setVisible(false);
        return;
    }
    item.setVisible(true);
    Zendel::zdiGuiService* service = guiGuiService();
    if (const pliLibraryCodexEntry* entry = m_entries[index])
    {
        const pgmGCoCodexController* codex = codexController();
        item.setEnabled(true);
        char key[48];
        // The buffer keeps at most 47 characters, the # included; a longer name is cut, and a null
        // name leaves the # alone.
        std::snprintf(key, sizeof(key), "#%s", entry->getName() ? entry->getName() : "");
        item.setText(key);
        if (service)
            service->setHighlight(item.getHandle(), kStateMirethCodexHighlight, codex && codex->isNew(entry));
        return;
    }
    item.setEnabled(false);
    if (service)
        service->setHighlight(item.getHandle(), kStateMirethCodexHighlight, false);
    // Composed on the stack from the host's text.
    puiComposedText text;
    text.add(u"( ");
    text.addHostText("#CODEX_EMPTY_ENTRY");
    text.add(u" )");
    item.setTextWide(text.shown());
}

// Brings m_listOffset and the rows in line with the list's scroll offset. The page is redone only
// if that offset changed; a focus that moved inside an unmoved window is left to the caller.
void puiStateMirethCodex::refreshRows()
{
    const int32_t before = m_listOffset;
    m_listOffset = m_entryList.getScrollOffset();
    for (int32_t row = 0; row < kRowCount; ++row)
        fillEntryRow(row);
    if (m_listOffset != before)
        showSelectedEntry();
    if (m_page)
        m_page->refreshNewMarks();
}

// Searches inside the page's content control rather than the whole group, and gives 0 without the
// interface service.
Zendel::zdiGuiHandle puiStateMirethCodex::pageChild(const char* name) const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service ? service->findControlDeep(name, m_pageText.getContentControl()) : 0;
}

// Starts the selected entry at its first page. The order matters: the whole description goes into
// the control, paginate reads the laid-out lines back, and only then does showPage replace the
// text with a single page.
void puiStateMirethCodex::showSelectedEntry()
{
    m_pageIndex = 0;
    m_pages.clear();
    Zendel::zdiGuiService* service = guiGuiService();
    const int32_t index = m_entryList.getFocusIndex() + m_listOffset;
    if (!service || index < 0 || index >= m_entries.getCount())
    {
        // Nothing listed: no page shows.
        m_pageText.setVisible(false);
        // For an index outside the list this drops the old picture and leaves pendingIndex at -1.
        selectPicture();
        return;
    }
    m_pageText.setVisible(true);
    const pliLibraryCodexEntry* entry = m_entries[index];
    if (!entry)
    {
        service->setVisible(pageChild("lab_main_text"), false);
        service->setVisible(pageChild("lab_unknown"), true);
    }
    else
    {
        m_pageText.setText(entry->desc.c_str());
        pgmGCoCodexController* codex = codexController();
        // When markRead returns true the highlight comes off the focused row directly, without
        // refilling the other rows.
        if (codex && codex->markRead(entry))
            if (const guiListFocusController::Entry* row = m_entryList.focusedItem())
                service->setHighlight(row->item.getHandle(), kStateMirethCodexHighlight, false);
        service->setVisible(pageChild("lab_main_text"), true);
        service->setVisible(pageChild("lab_unknown"), false);
    }
    paginate();
    showPage();
    selectPicture();
}

// Cuts the laid-out lines into pages, kept as start and length because m_pagesText may move in
// memory while it grows. With 7 lines on the first page and 17 on the others, 40 lines give pages
// of 7, 17 and 16.
void puiStateMirethCodex::paginate()
{
    m_pages.clear();
    m_pagesText.clear();
    Zendel::zdiGuiService* service = guiGuiService();
    const int32_t written = service ? service->getTextLines(m_pageText.getHandle(), s_lines, kMaxLines) : 0;
    // Ends at the last line that has text: empty lines at the end make no page, while those
    // between paragraphs are kept.
    int32_t lineCount = 0;
    for (int32_t i = 0; i < written && i < kMaxLines; ++i)
        if (s_lines[i][0])
            lineCount = i + 1;
    // A scene whose labels hold no whole line would page without end: every
    // page holds at least one line.
    const int32_t first = m_firstPageLines > 0 ? m_firstPageLines : 1;
    const int32_t other = m_otherPageLines > 0 ? m_otherPageLines : 1;
    // The test for start == 0 lets the body run once even without lines, so an empty description
    // still gets one empty page.
    for (int32_t start = 0; start == 0 || start < lineCount;)
    {
        const int32_t end = start == 0 ? first : start + other;
        Page page;
        page.start = m_pagesText.len();
        for (int32_t line = start; line < end && line < lineCount; ++line)
        {
            m_pagesText.append(s_lines[line]);
            m_pagesText.append(u"\n\r");
        }
        page.length = m_pagesText.len() - page.start;
        // If the page cannot be added, the earlier ones stay usable; with none at all showPage
        // returns early.
        if (!m_pages.pushBack(page))
            return;
        start = end;
    }
}

// An arrow that leads nowhere is disabled, and hidden as well only when the input device is not 0.
// The setters work on a copy because the arrow comes in as const.
void puiStateMirethCodex::showPageArrow(const guiControlItem& arrow, bool enabled)
{
    if (!arrow.isValid())
        return;
    guiControlItem item(arrow);
    item.setEnabled(enabled);
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && service->getInputDevice() != 0)
        item.setVisible(enabled);
}

// Page 0 goes into m_pageText with the "Image" animation, later pages into lab_sec_text with
// "NoImage". The two labels differ in height, which is why paginate uses separate line counts for
// them.
void puiStateMirethCodex::showPage()
{
    const int32_t count = m_pages.getCount();
    if (count == 0)
        return;
    showPageArrow(m_pageLeft, m_pageIndex > 0);
    showPageArrow(m_pageRight, count > 1 && m_pageIndex < count - 1);
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    // The footer names the right stick as well only when there is a second page to turn to.
    if (Zendel::zdiGuiHandle sticks = service->findControlDeep("ctl_sticks", findInBook("scn_footer_ctl_plat")))
        service->setVisual(sticks, count >= 2 ? "XuiLabel_input_left_and_right_stick" : "XuiLabel_input_left_stick");
    if (m_pageIndex > count - 1)
        m_pageIndex = count - 1;
    if (m_pageIndex < 0)
        m_pageIndex = 0;
    const Zendel::zdiGuiHandle content = m_pageText.getContentControl();
    const Page& page = m_pages[m_pageIndex];
    puiComposedText pageText;
    // The length bounds the copy, since a page's units run straight on into those of the next
    // page.
    if (page.length)
        pageText.add(m_pagesText.c_str() + page.start, page.length);
    const char16_t* text = pageText.shown();
    if (m_pageIndex == 0)
    {
        service->playAnimation(content, "Image", 1.0f);
        m_pageText.setTextWide(text);
    }
    else
    {
        service->playAnimation(content, "NoImage", 1.0f);
        service->setTextWide(pageChild("lab_sec_text"), text);
    }
    puiComposedText number;
    number.addInt(m_pageIndex + 1);
    number.add(u"/");
    number.addInt(count);
    service->setTextWide(pageChild("lab_page_number"), number.shown());
}

// Only notes whose picture is wanted; updateOpen advances it frame by frame. An undiscovered entry
// gives -1, which means no picture.
void puiStateMirethCodex::selectPicture()
{
    m_picture.drop(m_image);
    const int32_t index = m_entryList.getFocusIndex() + m_listOffset;
    m_picture.pendingIndex = index >= 0 && index < m_entries.getCount() && m_entries[index] ? index : -1;
}

void puiStateMirethCodex::updateOpen(const gcoFrameData* frame)
{
    puiStateMirethTab::updateOpen(frame);
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        const float width = service->getRectWidth(m_pageText.getHandle());
        const float height = service->getRectHeight(m_pageText.getHandle());
        // A new size, the first measurement included, changes how many lines fit. The cast drops
        // the fraction: a label 165 high holds 165 / 22 = 7 whole lines.
        if ((width != m_measuredWidth || height != m_measuredHeight) && width > 0.0f)
        {
            m_measuredWidth = width;
            m_measuredHeight = height;
            m_firstPageLines = static_cast<int32_t>(service->getRectHeight(pageChild("lab_main_text")) / kLineHeight);
            m_otherPageLines = static_cast<int32_t>(service->getRectHeight(pageChild("lab_sec_text")) / kLineHeight);
            m_refreshPending = true;
        }
        // Without a width nothing can be laid out, so the request is dropped; a later size that
        // differs from the remembered one raises it again.
        if (width <= 0.0f)
            m_refreshPending = false;
    }
    if (m_refreshPending)
    {
        showSelectedEntry();
        m_refreshPending = false;
    }
    const int32_t pending = m_picture.pendingIndex;
    // The index is checked again because a rebuild may have shortened m_entries since the picture
    // was requested.
    const pliLibraryCodexEntry* entry = pending >= 0 && pending < m_entries.getCount() ? m_entries[pending] : nullptr;
    m_picture.advance(entry ? entry->picture.c_str() : nullptr, false, m_image);
}

// Focus and offset are compared around handleInput, so a frame without movement costs no new
// layout. showSelectedEntry is called here too because refreshRows calls it only for a changed
// offset, not for a focus that moved within the window.
void puiStateMirethCodex::onInput(const gcoFrameData* frame)
{
    if (puiIsCommandPressed(kMenuFocusSecLeft))
        onControlActivated(kPageLeft);
    else if (puiIsCommandPressed(kMenuFocusSecRight))
        onControlActivated(kPageRight);
    const int32_t focus = m_entryList.getFocusIndex();
    const int32_t offset = m_entryList.getScrollOffset();
    int32_t command = 0;
    m_entryList.handleInput(frame, command);
    if (m_entryList.getFocusIndex() == focus && m_entryList.getScrollOffset() == offset)
        return;
    refreshRows();
    showSelectedEntry();
}

// The page cases test the range themselves, since onInput sends their ids without looking at
// whether the arrows are enabled.
void puiStateMirethCodex::onControlActivated(int32_t controlId)
{
    switch (controlId)
    {
    case kListUp:
    case kListDown:
    {
        const int32_t offset = m_entryList.getScrollOffset();
        if (controlId == kListUp)
            m_entryList.scrollUp(false);
        else
            m_entryList.scrollDown(false);
        if (m_entryList.getScrollOffset() != offset)
            refreshRows();
        break;
    }
    case kPageLeft:
        if (m_pageIndex > 0)
        {
            --m_pageIndex;
            showPage();
        }
        break;
    case kPageRight:
        if (m_pageIndex < m_pages.getCount() - 1)
        {
            ++m_pageIndex;
            showPage();
        }
        break;
    default:
        // Ids 0 to 11 belong to the rows. The entry shown is the one under the list's focus, not
        // one worked out from the id, and the activation is ignored while m_choices is still
        // animated.
        if (controlId >= 0 && controlId < kListRows && !m_choices.isAnimationPlaying())
        {
            refreshRows();
            showSelectedEntry();
        }
        break;
    }
}

void puiStateMirethCodex::onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event,
                                         int32_t extra)
{
    // A positive value scrolls up and any other, 0 included, scrolls down; the base class still
    // receives the event afterwards.
    if (event && event->kind == kStateMirethCodexPointerWheel)
        onControlActivated(event->value > 0 ? kListUp : kListDown);
    puiStateMirethTab::onControlEvent(control, event, extra);
}
} // namespace ZendelGame
