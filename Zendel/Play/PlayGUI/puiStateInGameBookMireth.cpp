/*
 * Shows the journal page, whose six tab buttons are served by three tab objects: one for both
 * quest types, one for the diary and one for the three codex categories. Opening the page,
 * activating a button and a change of input device all lead to selectTab, which swaps tab objects
 * when needed and then sets the mode or category. m_currentType is the type being shown, and while
 * the page is closed it remembers which tab to focus next. The tab objects are created with the
 * page and join its children on load.
 */
#include "Play/PlayGUI/puiStateInGameBookMireth.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Play/PlayGUI/puiStateMirethCodex.h"
#include "Play/PlayGUI/puiStateMirethDiary.h"
#include "Play/PlayGUI/puiStateMirethQuests.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameBookMireth::s_classDefinition;
const char* puiStateInGameBookMireth::getRegisteredName() { return "puiStateInGameBookMireth"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookMireth =
    puiStateInGameBookMireth::s_classDefinition.initAbstract(&puiStateInGameBookPage::s_classDefinition,
                                                             sizeof(puiStateInGameBookMireth),
                                                             &puiStateInGameBookMireth::getRegisteredName);

namespace
{
// Indexed by tab type, so the order has to match the type constants used in tabOf and selectTab.
constexpr const char* kTabButtonNames[puiStateInGameBookMireth::kTabCount] = {
    "but_mireth_quests",    "but_mireth_quests_annex", "but_mireth_diary",
    "but_mireth_creatures", "but_mireth_characters",   "but_mireth_places"};
constexpr const char* kStateInGameBookMirethHighlight = "XuiVisual_highlight";
// Scene flags of the page's main group.
constexpr uint32_t kMainFlags[] = {8192, 16384};
// The host event of a changed input device (kind 3, code 9).
constexpr int32_t kStateInGameBookMirethDeviceEventKind = 3;
constexpr int32_t kStateInGameBookMirethDeviceChanged = 9;
} // namespace

puiStateInGameBookMireth::puiStateInGameBookMireth() : puiStateInGameBookPage("puiStateInGameBookMireth", kId)
{
    // The tabs exist from construction but become children only in load, so the destructor has to
    // handle both cases.
    m_quests = CommonCore::create<puiStateMirethQuests>(kSource, kQuestsLine, this);
    m_diary = CommonCore::create<puiStateMirethDiary>(kSource, kDiaryLine, this);
    m_codex = CommonCore::create<puiStateMirethCodex>(kSource, kCodexLine, this);
}

puiStateInGameBookMireth::~puiStateInGameBookMireth()
{
    // Tabs become children when the page loads; the tree frees those.
    for (puiStateMirethTab* tab : {static_cast<puiStateMirethTab*>(m_quests), static_cast<puiStateMirethTab*>(m_diary),
                                   static_cast<puiStateMirethTab*>(m_codex)})
        if (tab && tab->getParent() != this)
            tab->destroy(kDestroyFree);
}

// Several types share one object, which is why selectTab compares objects and not types. A value
// without a case gives null, which callers have to check.
puiStateMirethTab* puiStateInGameBookMireth::tabOf(int32_t type) const
{
    switch (type)
    {
    case kMainQuests:
    case kSideQuests:
        return m_quests;
    case kDiary:
        return m_diary;
    case kCreatures:
    case kCharacters:
    case kPlaces:
        return m_codex;
    default:
        return nullptr;
    }
}

void puiStateInGameBookMireth::load()
{
    Zendel::zdiGuiService* service = guiGuiService();
    // The scene and its back button are set up once; a later load keeps the handle it has.
    if (!m_scene && loadOwnScene(kSceneFile))
        registerControlByName("but_back", m_scene, kBackId);
    if (service && m_scene)
    {
        const Zendel::zdiGuiHandle main = service->findControlDeep("scn_main", m_scene);
        for (uint32_t flag : kMainFlags)
            service->setFlags(main, flag, 1, 1);
        if (m_quests)
            m_quests->attach(m_scene, service->findControlDeep("scn_quests", m_scene));
        if (m_diary)
            m_diary->attach(m_scene, service->findControlDeep("scn_diary", m_scene));
        if (m_codex)
            m_codex->attach(m_scene, service->findControlDeep("scn_codex", m_scene));
    }
    // The parent check keeps a repeated load from adding a tab twice.
    for (puiStateMirethTab* tab : {static_cast<puiStateMirethTab*>(m_quests), static_cast<puiStateMirethTab*>(m_diary),
                                   static_cast<puiStateMirethTab*>(m_codex)})
        if (tab && tab->getParent() != this)
            addChild(tab);
    if (service && m_scene)
    {
        const Zendel::zdiGuiHandle tabs = service->findControlDeep("scn_tabs", m_scene);
        for (int32_t type = 0; type < kTabCount; ++type)
            m_tabButtons[type].setHandle(service->findControlDeep(kTabButtonNames[type], tabs));
        layoutTabs();
        setFocusController(&m_tabFocus);
        // Emptied before the buttons are added below, so a repeated load leaves no duplicate focus
        // items.
        m_tabFocus.clear();
        m_tabFocus.setColumns(kTabCount);
        m_tabFocus.setWrap(true);
        m_tabFocus.setEnabledOnly(true);
        m_tabFocus.setFocusSound(guiSoundCue("ui_ingame_book_focus", "bk_ui.pgz"));
        for (int32_t type = 0; type < kTabCount; ++type)
            addFocusItem(m_tabButtons[type], type);
        service->showScene(m_scene, false);
    }
    puiState::load();
}

// Spreads the buttons between start and end, each as wide as its text, with equal gaps. The bounds
// depend on the input device, so this runs again on each opening and whenever the device changes.
void puiStateInGameBookMireth::layoutTabs()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    const Zendel::zdiGuiHandle tabs = service->findControlDeep("scn_tabs", m_scene);
    const Zendel::zdiGuiHandle plat = service->findControlDeep("scn_buttons_plat", tabs);
    if (!plat || !m_tabButtons[0].isValid())
        return;
    const bool pad = service->getInputDevice() != 0;
    float position[3] = {};
    float size[2] = {};
    float start = 0.0f;
    float end = 0.0f;
    if (pad)
    {
        // With a pad the row lies between two images, from the right edge of the left one to the
        // left edge of the right one.
        const Zendel::zdiGuiHandle left = service->findControlDeep("img_lt", tabs);
        service->getPosition(left, position);
        service->getSize(left, size);
        start = position[0] + size[0];
        service->getPosition(service->findControlDeep("img_rt", tabs), position);
        end = position[0];
    }
    else
    {
        // Without a pad the first button's left margin inside plat is repeated on the right. With
        // plat at 100 and 800 wide and the button at 120, the margin is 20 and end is 100 + 800 -
        // 20 = 880.
        service->getPosition(m_tabButtons[0].getHandle(), position);
        start = position[0];
        service->getPosition(plat, position);
        service->getSize(plat, size);
        end = position[0] + size[0] - (start - position[0]);
    }
    float widths[kTabCount] = {};
    float sum = 0.0f;
    for (int32_t type = 0; type < kTabCount; ++type)
    {
        const Zendel::zdiGuiHandle button = m_tabButtons[type].getHandle();
        if (!button)
            continue;
        // A line count of zero is taken as 1, so the division is always defined.
        const int32_t lines = service->getTextLineCount(button);
        widths[type] = service->getTextLineWidth(button, 0) / static_cast<float>(lines > 0 ? lines : 1);
        sum += widths[type];
    }
    // Six buttons have five gaps between them, and a pad adds one at each end, making seven. With
    // 350 units left over, the gap is 50 with a pad, and the first button starts 50 after start;
    // without one the gap is 70 and the first button sits at start.
    const float gap = (end - start - sum) / (pad ? 7.0f : 5.0f);
    float x = start + (pad ? gap : 0.0f);
    for (int32_t type = 0; type < kTabCount; ++type)
    {
        const Zendel::zdiGuiHandle button = m_tabButtons[type].getHandle();
        if (!button)
            continue;
        // Size and position are read first so that only the width and the horizontal position
        // change.
        service->getSize(button, size);
        service->setSize(button, widths[type], size[1]);
        service->getPosition(button, position);
        position[0] = x;
        service->setPosition3(button, position);
        x += widths[type] + gap;
    }
}

// A null visual or a negative visible leaves that property as it is, so a call can change one
// without the other.
void puiStateInGameBookMireth::setFooter(const char* name, const char* visual, int32_t visible)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    const Zendel::zdiGuiHandle control =
        service->findControlDeep(name, service->findControlDeep("scn_footer_ctl_plat", m_scene));
    if (!control)
        return;
    if (visual)
        service->setVisual(control, visual);
    if (visible >= 0)
        service->setVisible(control, visible != 0);
}

void puiStateInGameBookMireth::selectTab(int32_t type)
{
    if (type < 0 || type >= kTabCount)
        return;
    puiStateMirethTab* previous = tabOf(m_currentType);
    puiStateMirethTab* next = tabOf(type);
    // Moving from creatures to places gives the codex both times, so it is neither closed nor
    // opened again; only its category changes below.
    if (previous && previous != next)
        previous->requestClose();
    m_currentType = type;
    if (next && next != previous)
        next->open();
    setFooter("ctl_sticks", next == m_diary ? "XuiLabel_input_left_stick" : "XuiLabel_input_left_and_right_stick", -1);
    if (next == m_codex && m_codex)
        m_codex->setCategory(type);
    else if (next == m_quests && m_quests)
        m_quests->setMode(type);
    // The button for hiding finished quests is shown for the two quest types and hidden for the
    // others.
    setFooter("but_choice_hide_finished_quests", nullptr, next == m_quests ? 1 : 0);
}

void puiStateInGameBookMireth::refreshTabHighlights()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    service->setHighlight(m_tabButtons[kDiary].getHandle(), kStateInGameBookMirethHighlight,
                          m_diary && m_diary->hasNew());
    // Walks the codex types as a range, so their constants have to stay consecutive.
    for (int32_t type = kCreatures; type <= kPlaces; ++type)
        service->setHighlight(m_tabButtons[type].getHandle(), kStateInGameBookMirethHighlight,
                              m_codex && m_codex->hasNewInCategory(type));
}

// Updates this page's own buttons, then tells the book, whose marks lie outside this page.
void puiStateInGameBookMireth::refreshNewMarks()
{
    refreshTabHighlights();
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(kBook, kMarksChanged, 0, 0, 0);
}

void puiStateInGameBookMireth::startOpen()
{
    puiState::startOpen();
    m_tabFocus.setActive(true, true);
    // m_currentType still holds the tab of the last opening, or the main quests if a message asked
    // for them while the page was closed. With kNoTab the focus goes to the main quests.
    m_tabFocus.moveFocusTo(m_currentType == kNoTab ? kMainQuests : m_currentType, true);
    // Cleared once the focus has used it, so selectTab sees no previous tab and opens the object
    // even when it is the same as last time.
    m_currentType = kNoTab;
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        service->showScene(m_scene, true);
    // The input device may have changed while the page was closed, so the layout is worked out
    // again.
    layoutTabs();
    selectTab(m_tabFocus.getFocusIndex());
    refreshNewMarks();
}

// m_currentType is kept, which lets the next startOpen return to the same tab.
void puiStateInGameBookMireth::onClosed()
{
    puiState::onClosed();
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        service->showScene(m_scene, false);
}

void puiStateInGameBookMireth::onInput(const gcoFrameData* frame)
{
    // Comparing the index before and after the input selects a tab only when the focus has moved,
    // not on each frame.
    const int32_t before = m_tabFocus.getFocusIndex();
    int32_t command = 0;
    m_tabFocus.handleInput(frame, command);
    if (m_tabFocus.getFocusIndex() != before && m_tabFocus.focusedItem())
        onControlActivated(m_tabFocus.focusedItem()->id);
}

void puiStateInGameBookMireth::onControlActivated(int32_t controlId)
{
    // Ids from 0 up to kTabCount - 1 are the tab types themselves, as load gave them to the focus
    // items.
    if (controlId >= 0 && controlId < kTabCount)
    {
        selectTab(controlId);
        refreshNewMarks();
    }
    else if (controlId == kBackId)
    {
        // The page does not close itself; it asks the in-game root to leave the book.
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->postMessage(kInGameRoot, kLeaveBook, 0, 0, 0);
    }
}

void puiStateInGameBookMireth::onMessage(const guiMessage& message)
{
    // For this kind param2 is the address of the event, so null is ruled out before the cast.
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
    {
        const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
        if (event->kind == kStateInGameBookMirethDeviceEventKind && event->code == kStateInGameBookMirethDeviceChanged)
        {
            layoutTabs();
            // Selecting the focused tab again refreshes the footer without closing or reopening
            // the tab's object.
            selectTab(m_tabFocus.getFocusIndex());
            refreshNewMarks();
        }
    }
    puiState::onMessage(message);
}

void puiStateInGameBookMireth::onMessageWhileClosed(const guiMessage& message)
{
    // Only stores the type; startOpen later moves the focus there.
    if (message.kind == kOpenOnQuests)
        m_currentType = kMainQuests;
    puiState::onMessageWhileClosed(message);
}
} // namespace ZendelGame
