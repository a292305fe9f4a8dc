/*
 * Shows a leaderboard one page of rows at a time, filled by asynchronous reads. m_step carries the
 * flow: startRead() moves it from Shown to ReadStarted, updateOpen() puts up the loading box and
 * goes to Waiting, and finishRead() either fills the rows and returns to Shown or ends in
 * ErrorShown, where the answer to the box leaves the screen. Input is handled in Shown alone, so a
 * key press cannot start a second read over a running one. View changes go through prepareView(),
 * page turns through previousPage() and nextPage(), and these set up the request before
 * startRead().
 */
#include "Play/PlayGUI/puiStateOutgameMenuLeaderboards.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Common/CommonCore/zdUniString.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiLeaderboardService.h"
#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiStateTop.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOutgameMenuLeaderboards::s_classDefinition;
const char* puiStateOutgameMenuLeaderboards::getRegisteredName() { return "puiStateOutgameMenuLeaderboards"; }
[[maybe_unused]] static const bool s_registeredPuiStateOutgameMenuLeaderboards =
    puiStateOutgameMenuLeaderboards::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateOutgameMenuLeaderboards),
        &puiStateOutgameMenuLeaderboards::getRegisteredName);

namespace
{
// 9 is the message kind sent to puiStateTop, with 12 or 99 as the target screen. 97 and 98 are
// kinds that come back from message boxes and are handled in onMessage().
constexpr int32_t kStateOutgameMenuLeaderboardsSwitchScreen = 9;
constexpr int32_t kStateOutgameMenuLeaderboardsMainMenu = 12;
constexpr int32_t kStateOutgameMenuLeaderboardsPauseMenu = 99;
constexpr int32_t kStateOutgameMenuLeaderboardsMessageBoxAnswer = 97;
constexpr int32_t kNetworkBoxBack = 98;
constexpr int32_t kStateOutgameMenuLeaderboardsLayoutOkOnly = 1;
constexpr int32_t kLayoutNetwork = 11;
// A result code of a finished read, compared in finishRead(). kConnectionLost is a different kind
// of value: the event number given to onConnectionEvent().
constexpr int32_t kReadDisconnected = 3;
constexpr int32_t kConnectionLost = 1;

constexpr int32_t kStateOutgameMenuLeaderboardsMenuValidate = 52;
constexpr int32_t kStateOutgameMenuLeaderboardsMenuCancel = 53;
constexpr int32_t kStateOutgameMenuLeaderboardsMenuFocusUp = 54;
constexpr int32_t kStateOutgameMenuLeaderboardsMenuFocusDown = 55;
constexpr int32_t kMenuLeaderboardsView = 100;
constexpr int32_t kMenuLeaderboardsJumpUp = 103;
constexpr int32_t kMenuLeaderboardsJumpDown = 104;
constexpr int32_t kStateOutgameMenuLeaderboardsMenuStart = 110;
constexpr int32_t kStateOutgameMenuLeaderboardsMenuBack = 111;

constexpr const char* kLoadingKey = "#GUI_OUTGAME_MENU_LEADERBOARDS_LOADING_LEADERBOARD";
constexpr const char* kNotConnectedKey = "#GUI_OUTGAME_MENU_LEADERBOARDS_ERROR_NOT_CONNECTED";
constexpr const char* kDisconnectedKey = "#GUI_OUTGAME_MENU_LEADERBOARDS_ERROR_DISCONNECTED";
constexpr const char* kUnknownErrorKey = "#GUI_OUTGAME_MENU_LEADERBOARDS_ERROR_UNKNOWN";

// The service is fetched through the host on each call and can be null, so callers test it first.
// The same holds for the two getters below.
Zendel::zdiLeaderboardService* boards()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getLeaderboardService);
}
Zendel::zdiPlatformService* platform()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
}
Zendel::zdiAsyncService* stateOutgameMenuLeaderboardsAsyncService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAsyncService);
}
Zendel::zdiUserId stateOutgameMenuLeaderboardsCurrentUser()
{
    // Without a platform service the user is 0, and callers pass that on as it is.
    Zendel::zdiPlatformService* service = platform();
    return service ? service->getCurrentUser() : 0;
}
// A number as wide decimal text, cut to the room given.
void decimal(int32_t value, char16_t* out, uint32_t room)
{
    // 40 chars hold any int32_t, whose longest text is 11 characters. room counts the terminator
    // and must be at least 1, since the terminator is written in every case: a room of 9 leaves 8
    // characters.
    char text[40];
    std::snprintf(text, sizeof(text), "%d", static_cast<int>(value));
    uint32_t i = 0;
    for (; text[i] && i + 1 < room; ++i)
        out[i] = static_cast<char16_t>(text[i]);
    out[i] = 0;
}
} // namespace

puiStateOutgameMenuLeaderboards::puiStateOutgameMenuLeaderboards() : puiState("puiStateOutgameMenuLeaderboards", kId) {}

// The platform service was given this object's raw address, so the listener has to go before the
// object does.
puiStateOutgameMenuLeaderboards::~puiStateOutgameMenuLeaderboards() { removeConnectionListener(); }

int32_t puiStateOutgameMenuLeaderboards::onConnectionEvent(void* object, int32_t event)
{
    // object is the screen passed to addConnectionListener(). The callback just sets a flag;
    // updateOpen() and finishRead() turn it into an error box later, so no GUI work happens inside
    // the callback.
    if (event == kConnectionLost && object)
        static_cast<puiStateOutgameMenuLeaderboards*>(object)->m_disconnected = true;
    return 1;
}

void puiStateOutgameMenuLeaderboards::removeConnectionListener()
{
    // The flag makes repeated calls harmless, which matters because opening, closing and the
    // destructor all call this.
    if (!m_listening)
        return;
    if (Zendel::zdiPlatformService* service = platform())
        service->removeConnectionListener(this);
    m_listening = false;
}

void puiStateOutgameMenuLeaderboards::load()
{
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    setVisible(false);
    m_mainPanel = service->findControlDeep("scn_main", m_scene);
    m_scrollUpButton.setHandle(service->findControlDeep("btn_scrollUp", m_scene));
    m_scrollDownButton.setHandle(service->findControlDeep("btn_scrollDown", m_scene));
    m_emptyLabel.setHandle(service->findControlDeep("lab_outgame_menu_leaderboards_empty", m_scene));
    if (m_emptyLabel.isValid())
        m_emptyLabel.setVisible(false);
    m_focusController.setOwner(this);
    setFocusController(&m_focusController);
    for (int32_t i = 0; i < kRowCount; ++i)
    {
        // Rows are bound by name, from "but_entry_0" upwards, and the focus item id equals the row
        // index. onInput() relies on that when it uses the focus as an index into the entries.
        char name[24];
        std::snprintf(name, sizeof(name), "but_entry_%d", i);
        puiPlayerSlot& row = m_rows[i];
        row.bind(service->findControlDeep(name, m_scene));
        // A row missing from the scene is not added to the focus list, and the later loops over
        // m_rows test isValid() again.
        if (!row.isValid())
            continue;
        row.setEnabled(true);
        row.setVisible(false);
        m_focusController.addItem(row, i);
    }
    m_focusController.setActive(true, true);
    m_focusController.focusIfFocusable(0);
    for (const char* name : {"ctrl_r1", "ctrl_l1"})
        if (const Zendel::zdiGuiHandle control = service->findControlDeep(name, m_scene))
            service->setVisible(control, false);
    guiState::load();
}

bool puiStateOutgameMenuLeaderboards::hasEntries() const
{
    // getEntryCount() is the size of the whole list, not of the page read: paging compares
    // positions with it.
    Zendel::zdiLeaderboardService* service = boards();
    return service && service->getEntryCount() > 0;
}

void puiStateOutgameMenuLeaderboards::clearDisplay()
{
    for (puiPlayerSlot& row : m_rows)
        if (row.isValid())
            row.setVisible(false);
    if (m_scrollUpButton.isValid())
        m_scrollUpButton.setVisible(false);
    if (m_scrollDownButton.isValid())
        m_scrollDownButton.setVisible(false);
    Zendel::zdiGuiService* service = guiGuiService();
    // The button follows the count the service reports at this moment. That is why startOpen() and
    // the view change call close() on the service before they clear the display.
    if (service && m_scene)
        service->setVisible(service->findControlDeep("but_choice_a", m_scene), hasEntries());
}

void puiStateOutgameMenuLeaderboards::setLabels()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    const Zendel::zdiGuiHandle filter = service->findControlDeep("lab_outgame_menu_leaderboards_filter", m_scene);
    switch (m_view)
    {
    case Everyone:
        service->setText(filter, "#GUI_OUTGAME_MENU_LEADERBOARDS_FILTER_GLOBAL", 0);
        break;
    case Friends:
        service->setText(filter, "#GUI_OUTGAME_MENU_LEADERBOARDS_FILTER_FRIENDS", 0);
        break;
    case AroundPlayer:
        service->setText(filter, "#GUI_OUTGAME_MENU_LEADERBOARDS_FILTER_ME", 0);
        break;
    // A view without a label of its own shows "ERROR" on screen. The sort label does the same for
    // any board other than 0.
    default:
        service->setTextWide(filter, u"ERROR");
        break;
    }
    const Zendel::zdiGuiHandle sort = service->findControlDeep("lab_outgame_menu_leaderboards_sort", m_scene);
    if (m_board == 0)
        service->setText(sort, "#GUI_OUTGAME_MENU_LEADERBOARDS_XP_EARNED", 0);
    else
        service->setTextWide(sort, u"ERROR");
}

void puiStateOutgameMenuLeaderboards::startOpen()
{
    setVisible(true);
    m_loadingBoxId = 0;
    const puiStateTop* top = puiStateTop::getInstance();
    // The way back is fixed at opening: the main menu while the top state has a menu snapshot
    // active, otherwise the pause menu. leave() uses it later.
    m_returnStateId = top && top->isMenuSnapshotActive() ? kStateOutgameMenuLeaderboardsMainMenu
                                                         : kStateOutgameMenuLeaderboardsPauseMenu;
    if (Zendel::zdiLeaderboardService* service = boards())
        service->close();
    clearDisplay();
    m_board = 0;
    m_view = Friends;
    // Positions count from 1, so 1 is the top of the list.
    m_firstPosition = 1;
    setLabels();
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        service->playAnimation(m_scene, "Open", 1.0f);
    guiState::startOpen();
}

// Does not wait for the "Open" animation; the first read is started from onOpened().
void puiStateOutgameMenuLeaderboards::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateOutgameMenuLeaderboards::showError(const char* textKey)
{
    if (puiStateTop* top = puiStateTop::getInstance())
        top->showSimpleMessageBox(kStateOutgameMenuLeaderboardsLayoutOkOnly, textKey, kId, nullptr);
    // From here onInput() ignores commands, and the answer to the box makes onMessage() leave the
    // screen.
    m_step = ErrorShown;
}

void puiStateOutgameMenuLeaderboards::onOpened()
{
    Zendel::zdiLeaderboardService* service = boards();
    if (service && service->isAvailable(stateOutgameMenuLeaderboardsCurrentUser()))
    {
        // The step must be Shown before startRead(), which moves on to ReadStarted from that step
        // alone.
        m_step = Shown;
        prepareView();
        startRead();
        // A connection loss noted during an earlier opening must not count for this one. The old
        // listener is removed before a new one is added, so at most one is registered.
        m_disconnected = false;
        removeConnectionListener();
        if (Zendel::zdiPlatformService* connection = platform())
            m_listening = connection->addConnectionListener(this, &onConnectionEvent);
    }
    else
        showError(kNotConnectedKey);
    puiState::onOpened();
}

void puiStateOutgameMenuLeaderboards::prepareView()
{
    // Views other than AroundPlayer start at position 1 with the focus there. AroundPlayer leaves
    // both values alone: startRead() passes 0 as its start, and showEntries() finds the focus from
    // the user's own position.
    m_aroundPlayer = m_view == AroundPlayer;
    if (!m_aroundPlayer)
    {
        m_focusTarget = 1;
        m_requestStart = 1;
    }
}

void puiStateOutgameMenuLeaderboards::startRead()
{
    Zendel::zdiLeaderboardService* service = boards();
    if (!service)
        return;
    const Zendel::zdiUserId user = stateOutgameMenuLeaderboardsCurrentUser();
    // Reset first, so that a service that cannot start the read leaves no handle behind.
    // updateOpen() takes the missing handle as a failed read.
    m_readOperation = Zendel::kNoAsyncHandle;
    // Friends has its own call; the other two views share readBoard(). AroundPlayer passes start 0
    // for its first read, and once a page has been turned m_aroundPlayer is false and the real
    // start position is used.
    if (m_view == Friends)
        service->readFriends(m_readOperation, m_board, user, m_requestStart, kRowCount);
    else
        service->readBoard(m_readOperation, m_board, user,
                           m_view == AroundPlayer && m_aroundPlayer ? 0 : m_requestStart, kRowCount);
    if (m_step == Shown)
        m_step = ReadStarted;
}

void puiStateOutgameMenuLeaderboards::updateOpen(const gcoFrameData* frame)
{
    switch (m_step)
    {
    case Shown:
        // A connection lost while a page is on show is reported here. If it is lost during a read
        // that still succeeds, finishRead() returns to Shown and the next update reports it.
        if (m_disconnected)
            showError(kDisconnectedKey);
        break;
    case ReadStarted:
        // The id test keeps a second loading box from opening over one that is still up. The read
        // itself is not checked before the next update.
        if (m_loadingBoxId == 0)
            if (puiStateTop* top = puiStateTop::getInstance())
                m_loadingBoxId = top->showSimpleMessageBox(kLayoutNetwork, kLoadingKey, kId, nullptr);
        m_step = Waiting;
        break;
    case Waiting:
        // The read is polled once per update, and finishRead() handles both the finished read and
        // the one that never got a handle.
        if (Zendel::zdiAsyncService* async = stateOutgameMenuLeaderboardsAsyncService();
            async && m_readOperation != Zendel::kNoAsyncHandle && async->isDone(m_readOperation))
            finishRead();
        else if (m_readOperation == Zendel::kNoAsyncHandle)
            // A read the service could not start is an error like any other.
            finishRead();
        break;
    default:
        break;
    }
    puiState::updateOpen(frame);
}

void puiStateOutgameMenuLeaderboards::finishRead()
{
    Zendel::zdiAsyncService* async = stateOutgameMenuLeaderboardsAsyncService();
    const bool started = async && m_readOperation != Zendel::kNoAsyncHandle;
    // The result has to be taken before the handle is released. A read that never started counts
    // as -1, which is not 0 and so ends as an error.
    m_readResult = started ? async->getResult(m_readOperation) : -1;
    if (started)
        async->release(m_readOperation);
    m_readOperation = Zendel::kNoAsyncHandle;
    // The loading box is closed before an error box can be opened below.
    if (m_loadingBoxId != 0)
    {
        if (puiStateTop* top = puiStateTop::getInstance())
            top->closeWaitMessageBox(m_loadingBoxId);
        m_loadingBoxId = 0;
    }
    if (m_step != Waiting)
        return;
    // Code 3 or a noted connection loss gives the disconnected text. Any other failure, such as -1
    // with the connection up, gives the unknown error text.
    if (m_readResult != 0)
        showError(m_readResult == kReadDisconnected || m_disconnected ? kDisconnectedKey : kUnknownErrorKey);
    else
    {
        showEntries();
        m_step = Shown;
    }
}

void puiStateOutgameMenuLeaderboards::showEntries()
{
    Zendel::zdiLeaderboardService* service = boards();
    Zendel::zdiGuiService* gui = guiGuiService();
    if (!service || !gui)
        return;
    // count is the number of entries in this page, total the size of the whole list. A null entry
    // pointer is treated as an empty page.
    uint32_t count = 0;
    const Zendel::zdiLeaderboardEntry* entries = service->getEntries(count);
    const int32_t total = service->getEntryCount();
    if (!entries)
        count = 0;
    // The start is taken from the data because an around-player read does not know it beforehand.
    // An empty page keeps the old value.
    if (count > 0)
        m_firstPosition = entries[0].position;
    if (count == 0)
    {
        const char* key = m_view == Everyone  ? "#GUI_OUTGAME_MENU_LEADERBOARDS_EMPTY_OVERALL"
                          : m_view == Friends ? "#GUI_OUTGAME_MENU_LEADERBOARDS_EMPTY_FRIENDS"
                                              : "#GUI_OUTGAME_MENU_LEADERBOARDS_EMPTY_MYSCORE";
        if (m_emptyLabel.isValid())
        {
            m_emptyLabel.setText(key, 0);
            m_emptyLabel.setVisible(true);
        }
    }
    else
    {
        if (m_emptyLabel.isValid())
            m_emptyLabel.setVisible(false);
        Zendel::zdiPlatformService* players = platform();
        for (int32_t c = 0; c < kRowCount; ++c)
        {
            puiPlayerSlot& row = m_rows[c];
            if (!row.isValid())
                continue;
            // A row needs an entry and a position within the list. With first position 21, 3
            // entries and a total of 23, rows 0 to 2 show positions 21 to 23, and row 3 would be
            // 24 and is hidden.
            if (c < static_cast<int32_t>(count) && c + m_firstPosition <= total && m_firstPosition != 0)
            {
                row.setVisible(true);
                // A player the platform has no information on gets an empty name but keeps rank
                // and score.
                const Zendel::zdiPlayerInfo* info = players ? players->getPlayerInfo(entries[c].player) : nullptr;
                CommonCore::zdUniString name;
                CommonCore::zdStringUtil::toUniString(info ? info->name : "", name);
                char16_t rank[9];
                char16_t score[33];
                decimal(entries[c].rank, rank, sizeof(rank) / sizeof(rank[0]));
                decimal(entries[c].score, score, sizeof(score) / sizeof(score[0]));
                row.setTexts(name.c_str() ? name.c_str() : u"", rank, score);
            }
            else
                row.setVisible(false);
        }
        // Focus is a row index: the wanted position minus the first one. Around the player,
        // position 25 on a page starting at 21 gives row 4, and position 0 falls back to row 0.
        // After a page turn m_focusTarget decides, so going down lands on the first row and going
        // up on the row just above the old page.
        int32_t focus = 0;
        if (m_aroundPlayer)
        {
            const int32_t position = service->getUserPosition(stateOutgameMenuLeaderboardsCurrentUser());
            focus = position != 0 ? position - m_firstPosition : 0;
        }
        else
            focus = m_focusTarget - m_firstPosition;
        // The range must be settled before the next test uses focus as an index into m_rows. That
        // test sends the focus to the first row if the chosen one is missing or hidden.
        if (focus < 0 || focus >= kRowCount)
            focus = 0;
        if (!m_rows[focus].isValid() || !gui->isVisible(m_rows[focus].getHandle()))
            focus = 0;
        m_focusController.resetFocus(false);
        m_focusController.focusIfFocusable(focus);
    }

    // Arrows appear when the list is longer than one page. The down arrow uses the same limit as
    // nextPage(): if a page had 10 rows and started at 11, a total of 20 would hide it and 21
    // would show it.
    const bool pages = total > kRowCount;
    if (m_scrollUpButton.isValid())
        m_scrollUpButton.setVisible(pages && m_firstPosition != 1);
    if (m_scrollDownButton.isValid())
        m_scrollDownButton.setVisible(pages && total >= m_firstPosition + kRowCount);

    CommonCore::zdUniString text;
    gcoGetLocalizedText("#GUI_OUTGAME_MENU_LEADERBOARDS_ENTRIES", text);
    char16_t number[16];
    decimal(total, number, sizeof(number) / sizeof(number[0]));
    text.append(number, static_cast<int>(sizeof(number) / sizeof(number[0])));
    gui->setTextWide(gui->findControlDeep("lab_outgame_menu_leaderboards_entries", m_scene),
                     text.c_str() ? text.c_str() : number);
    gui->setVisible(gui->findControlDeep("but_choice_a", m_scene), total > 0);
}

void puiStateOutgameMenuLeaderboards::previousPage()
{
    if (!hasEntries() || m_firstPosition <= 1)
        return;
    // Starts one page earlier, but not before position 1. An around-player page can start
    // anywhere: from first position 5 the request starts at 1, and the focus target 4 becomes row
    // 3.
    m_requestStart = m_firstPosition >= 11 ? m_firstPosition - kRowCount : 1;
    // Must be cleared before startRead(), or the around-player view would pass 0 again instead of
    // m_requestStart.
    m_aroundPlayer = false;
    m_focusTarget = m_firstPosition - 1;
    startRead();
}

void puiStateOutgameMenuLeaderboards::nextPage()
{
    Zendel::zdiLeaderboardService* service = boards();
    // There is a next page if the list reaches the position right after this one. The new page's
    // first position is also the focus target, so the focus lands on row 0.
    if (!hasEntries() || !service || service->getEntryCount() < m_firstPosition + kRowCount)
        return;
    m_requestStart = m_firstPosition + kRowCount;
    m_focusTarget = m_requestStart;
    m_aroundPlayer = false;
    startRead();
}

void puiStateOutgameMenuLeaderboards::leave() const
{
    // Posts the request and returns; the screen stays as it is until the top state acts on the
    // message.
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(puiStateTop::kId, kStateOutgameMenuLeaderboardsSwitchScreen, m_returnStateId, 0, 0);
}

void puiStateOutgameMenuLeaderboards::onInput(const gcoFrameData* frame)
{
    // Input is ignored while a read is running or an error box is up.
    if (m_step != Shown)
        return;
    // Taken before handleInput() moves the focus. Up therefore turns the page when the first row
    // already had the focus, not when this press brings the focus there; down works the same way
    // at the last row.
    const int32_t focus = m_focusController.getFocusIndex();
    if (puiIsCommandPressed(kStateOutgameMenuLeaderboardsMenuCancel) ||
        puiIsCommandPressed(kStateOutgameMenuLeaderboardsMenuBack))
        leave();
    else if (puiIsCommandPressed(kStateOutgameMenuLeaderboardsMenuValidate) ||
             puiIsCommandPressed(kStateOutgameMenuLeaderboardsMenuStart))
    {
        Zendel::zdiLeaderboardService* service = boards();
        uint32_t count = 0;
        // count stays 0 unless getEntries() fills it, and the focus is checked against it because
        // a page can have fewer entries than rows.
        const Zendel::zdiLeaderboardEntry* entries = service && hasEntries() ? service->getEntries(count) : nullptr;
        if (entries && focus >= 0 && static_cast<uint32_t>(focus) < count)
            if (Zendel::zdiPlatformService* players = platform())
                players->showPlayerCard(entries[focus].player, stateOutgameMenuLeaderboardsCurrentUser());
    }
    else if (puiIsCommandPressed(kMenuLeaderboardsView))
    {
        // The views cycle from Friends to AroundPlayer to Everyone and back to Friends.
        m_view = m_view == Friends ? AroundPlayer : (m_view == AroundPlayer ? Everyone : Friends);
        if (Zendel::zdiLeaderboardService* service = boards())
            service->close();
        // The old rows are hidden at once, so entries of the previous view do not stand under the
        // new label while the read runs.
        clearDisplay();
        setLabels();
        prepareView();
        startRead();
    }
    else if ((puiIsCommandPressed(kStateOutgameMenuLeaderboardsMenuFocusUp) && focus == 0) ||
             puiIsCommandPressed(kMenuLeaderboardsJumpUp))
        previousPage();
    else if ((puiIsCommandPressed(kStateOutgameMenuLeaderboardsMenuFocusDown) && focus == kRowCount - 1) ||
             puiIsCommandPressed(kMenuLeaderboardsJumpDown))
        nextPage();
    // Runs even when a page turn was just started; showEntries() sets the focus anew when the
    // entries arrive.
    int32_t command = 0;
    m_focusController.handleInput(frame, command);
}

void puiStateOutgameMenuLeaderboards::onMessage(const guiMessage& message)
{
    // The answer counts only while an error is shown. Back in the loading box counts only if
    // param3 names the box this screen opened and its read still has a handle.
    if (message.kind == kStateOutgameMenuLeaderboardsMessageBoxAnswer && m_step == ErrorShown)
        leave();
    else if (message.kind == kNetworkBoxBack && message.param3 == m_loadingBoxId && m_loadingBoxId != 0 &&
             m_readOperation != Zendel::kNoAsyncHandle)
    {
        Zendel::zdiAsyncService* async = stateOutgameMenuLeaderboardsAsyncService();
        // The screen is left only if the cancel is accepted with 1. Otherwise box and handle are
        // kept, and the read ends through finishRead() as usual.
        if (async && async->cancelRequest(m_readOperation) == 1)
        {
            if (puiStateTop* top = puiStateTop::getInstance())
                top->closeWaitMessageBox(m_loadingBoxId);
            m_loadingBoxId = 0;
            async->release(m_readOperation);
            m_readOperation = Zendel::kNoAsyncHandle;
            leave();
        }
    }
    puiState::onMessage(message);
}

void puiStateOutgameMenuLeaderboards::startClose()
{
    if (Zendel::zdiLeaderboardService* service = boards())
        service->close();
    // From here on a lost connection no longer reaches this screen; onOpened() registers again at
    // the next opening.
    removeConnectionListener();
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        service->playAnimation(m_scene, "Close", 1.0f);
    puiState::startClose();
}

// Unlike the opening, closing goes on only when the scene is idle, which gives the "Close"
// animation time to play before onClosed() hides the screen.
void puiStateOutgameMenuLeaderboards::updateClosing(const gcoFrameData*) { advanceWhenSceneIdle(); }

void puiStateOutgameMenuLeaderboards::onClosed()
{
    setVisible(false);
    puiState::onClosed();
}

void puiStateOutgameMenuLeaderboards::resetScreen()
{
    guiState::resetScreen();
    setVisible(false);
}
} // namespace ZendelGame
