/*
 * Builds the tree of interface screens and coordinates what they share: the queue that switches
 * between screens, the pointer cursor, the message boxes, the menu backgrounds and the loading and
 * streaming screens. Requests come in as messages to onMessage or as direct calls, and mostly end
 * in an open or requestClose on a child found by its id. load has to run first, since until then
 * the lookups find no child and the message box slots are null. The cursor depends on a shared
 * pause count that screens raise and lower in pairs, and the menu mixer state is checked again at
 * each navigation.
 */
#include "Play/PlayGUI/puiStateTop.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Interfaces/zdiCursorService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiMessageBoxDesc.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateIngameMenuBackground.h"
#include "Play/PlayGUI/puiStateAutosave.h"
#include "Play/PlayGUI/puiStateAutosaveFailed.h"
#include "Play/PlayGUI/puiStateDeviceSelection.h"
#include "Play/PlayGUI/puiStateGameOver.h"
#include "Play/PlayGUI/puiStateLevelChoice.h"
#include "Play/PlayGUI/puiStateLoadingScreen.h"
#include "Play/PlayGUI/puiStateMessageBox.h"
#include "Play/PlayGUI/puiStateNewGameDifficulty.h"
#include "Play/PlayGUI/puiStateOutgameMenuBackground.h"
#include "Play/PlayGUI/puiStateOutgameMenuControls.h"
#include "Play/PlayGUI/puiStateOutgameMenuCredits.h"
#include "Play/PlayGUI/puiStateOutgameMenuHelpOptions.h"
#include "Play/PlayGUI/puiStateOutgameMenuHowTo.h"
#include "Play/PlayGUI/puiStateOutgameMenuLeaderboards.h"
#include "Play/PlayGUI/puiStateOutgameMenuLoadSave.h"
#include "Play/PlayGUI/puiStateOutgameMenuMain.h"
#include "Play/PlayGUI/puiStateOutgameMenuPlay.h"
#include "Play/PlayGUI/puiStateOutgameMenuSettings.h"
#include "Play/PlayGUI/puiStateOutgameMenuSettingsAudio.h"
#include "Play/PlayGUI/puiStateOutgameMenuSettingsBrightness.h"
#include "Play/PlayGUI/puiStateOutgameMenuSettingsGraphic.h"
#include "Play/PlayGUI/puiStateOutgameMenuSettingsGraphicStart.h"
#include "Play/PlayGUI/puiStateOutgameMenuStart.h"
#include "Play/PlayGUI/puiStatePauseMenu.h"
#include "Play/PlayGUI/puiStateQuickLoad.h"
#include "Play/PlayGUI/puiStateStreaming.h"
#include "Play/PlayGUI/puiStateVideo.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"
#include "Play/PlayMain/pmaSessionManager.h"

#include <utility>

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and screen allocations report to the
// host allocator.
constexpr uint32_t kStateTopFactoryLine = 20;
constexpr uint32_t kStartScreenLine = 21;
constexpr uint32_t kMessageBoxLine = 22;
constexpr uint32_t kMainMenuLine = 23;
constexpr uint32_t kOutgameBackgroundLine = 24;
// The front-end and system screens of loading, saving and pausing.
constexpr uint32_t kLoadingScreenLine = 40;
constexpr uint32_t kStreamingScreenLine = 41;
constexpr uint32_t kDeviceSelectionLine = 42;
constexpr uint32_t kPlayMenuLine = 43;
constexpr uint32_t kDifficultyMenuLine = 44;
constexpr uint32_t kHelpOptionsLine = 45;
constexpr uint32_t kLevelChoiceLine = 46;
constexpr uint32_t kLoadSaveMenuLine = 47;
constexpr uint32_t kPauseMenuLine = 48;
constexpr uint32_t kQuickLoadLine = 49;
constexpr uint32_t kGameOverLine = 50;
constexpr uint32_t kAutosaveLine = 51;
constexpr uint32_t kAutosaveFailedLine = 52;
// The in-game screens' lines.
constexpr uint32_t kIngameBackgroundLine = 53;
constexpr uint32_t kInGameRootLine = 54;
// The option screens' lines.
constexpr uint32_t kSettingsLine = 60;
constexpr uint32_t kSettingsAudioLine = 61;
constexpr uint32_t kSettingsGraphicLine = 62;
constexpr uint32_t kSettingsBrightnessLine = 63;
constexpr uint32_t kSettingsGraphicStartLine = 64;
constexpr uint32_t kControlsLine = 65;
constexpr uint32_t kCreditsLine = 66;
constexpr uint32_t kHowToLine = 67;
constexpr uint32_t kVideoLine = 68;
constexpr uint32_t kLeaderboardsLine = 69;

constexpr int32_t kStateTopSwitchScreen = 9;
constexpr int32_t kCloseScreens = 11;
constexpr int32_t kMainMenuId = 12;
// A mixer state number, unrelated to the message kind 11 of kCloseScreens.
constexpr int32_t kStateTopMenuMixerState = 11;

// Looked up again at each use. The answer can be null, so callers test it before touching the
// cursor.
Zendel::zdiCursorService* cursor() { return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getCursorService); }
} // namespace

GCO_DEFINE_SINGLETON_OF_BASE(puiStateTop, guiStateTop, "StateTop", "PlayGUI\\puiStateTop", kStateTopFactoryLine)

puiStateTop::puiStateTop() : guiStateTop("puiStateTop", kId) {}

puiStateTop::~puiStateTop() = default;

// Creates a screen through the common allocator, with the source tag and line that are reported
// for it, and attaches it as a child at once. The order of the calls is therefore the order of the
// children.
template <typename T, typename... Args> T* puiStateTop::createScreen(uint32_t line, Args... args)
{
    T* screen = CommonCore::create<T>("PlayGUI\\puiStateTop", line, std::forward<Args>(args)...);
    addChild(screen);
    return screen;
}

// Every screen the game has, in creation order (the others join as they are
// built); then the scene query and the load of every child.
void puiStateTop::load()
{
    // The first message box slot doubles as the mark that the screens exist. It is filled after
    // all the other screens, and a later load finds it set and skips creation, so no id is added
    // twice.
    if (!m_messageBoxes[0])
    {
        // The background first: it is drawn below the menus loaded after it.
        createScreen<puiStateOutgameMenuBackground>(kOutgameBackgroundLine);
        // The in-game background and the in-game root.
        createScreen<puiStateIngameMenuBackground>(kIngameBackgroundLine);
        createScreen<puiStateInGame>(kInGameRootLine);
        createScreen<puiStateOutgameMenuStart>(kStartScreenLine);
        createScreen<puiStateOutgameMenuMain>(kMainMenuLine);
        // Loading, saving and pausing.
        createScreen<puiStateDeviceSelection>(kDeviceSelectionLine);
        createScreen<puiStateStreaming>(kStreamingScreenLine);
        createScreen<puiStateOutgameMenuPlay>(kPlayMenuLine);
        createScreen<puiStateNewGameDifficulty>(kDifficultyMenuLine);
        createScreen<puiStateOutgameMenuHelpOptions>(kHelpOptionsLine);
        createScreen<puiStateLevelChoice>(kLevelChoiceLine);
        // One class serves both menus; only the id passed in tells loading from saving.
        createScreen<puiStateOutgameMenuLoadSave>(kLoadSaveMenuLine, puiStateOutgameMenuLoadSave::kLoadMenuId);
        createScreen<puiStateOutgameMenuLoadSave>(kLoadSaveMenuLine, puiStateOutgameMenuLoadSave::kSaveMenuId);
        createScreen<puiStatePauseMenu>(kPauseMenuLine);
        createScreen<puiStateQuickLoad>(kQuickLoadLine);
        createScreen<puiStateGameOver>(kGameOverLine);
        createScreen<puiStateAutosave>(kAutosaveLine);
        createScreen<puiStateAutosaveFailed>(kAutosaveFailedLine);
        // The option screens.
        createScreen<puiStateOutgameMenuSettings>(kSettingsLine);
        createScreen<puiStateOutgameMenuSettingsAudio>(kSettingsAudioLine);
        createScreen<puiStateOutgameMenuSettingsGraphic>(kSettingsGraphicLine);
        createScreen<puiStateOutgameMenuSettingsBrightness>(kSettingsBrightnessLine);
        createScreen<puiStateOutgameMenuSettingsGraphicStart>(kSettingsGraphicStartLine);
        createScreen<puiStateOutgameMenuControls>(kControlsLine);
        createScreen<puiStateOutgameMenuCredits>(kCreditsLine);
        createScreen<puiStateOutgameMenuHowTo>(kHowToLine);
        createScreen<puiStateVideo>(kVideoLine);
        createScreen<puiStateOutgameMenuLeaderboards>(kLeaderboardsLine);
        // Above the menus it covers.
        createScreen<puiStateLoadingScreen>(kLoadingScreenLine);
        // Slot i holds the box with id 5 + i, so slot 2 is id 7. The boxes are created last, which
        // places them above the loading screen as well as the menus.
        for (int32_t i = 0; i < kMessageBoxCount; ++i)
            m_messageBoxes[i] = createScreen<puiStateMessageBox>(kMessageBoxLine, kFirstMessageBoxId + i);
    }
    guiState::load();
}

// Host events carry a pointer to the event record in param2 and here affect only the cursor. The
// two screen kinds act on the queue. Whatever was handled, the message still goes on to the base
// at the end.
void puiStateTop::onMessage(const guiMessage& message)
{
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
    {
        const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
        Zendel::zdiGuiService* service = guiGuiService();
        Zendel::zdiCursorService* pointer = cursor();
        if (event->kind == 3 && event->code == 8 && pointer)
        {
            // For code 8, param2 of the event is itself a pointer to one byte. Only the value 1
            // resets the cursor; any other value, or a null pointer, unsets it.
            const auto* flag = reinterpret_cast<const uint8_t*>(event->param2);
            if (flag && *flag == 1)
                pointer->reset();
            else
                pointer->unset();
        }
        else if (event->kind == 3 && event->code == 7 && pointer)
            pointer->reset();
        else if (event->kind == 3 && (event->code == 9 || event->code == 10) && service)
        {
            // With apply false the rule sets the cursor mode but makes no new decision about
            // visibility, so the next line sends the last stored choice to the cursor service
            // again.
            applyCursorRule(m_menuPauseCount > 0, false, 0);
            setCursorHidden(m_cursorHidden);
        }
    }
    else if (message.kind == kStateTopSwitchScreen)
        navigate(m_screenQueue, static_cast<int32_t>(message.param1));
    else if (message.kind == kCloseScreens)
        m_screenQueue.clear(true);
    guiState::onMessage(message);
}

void puiStateTop::startOpen() { guiState::startOpen(); }

void puiStateTop::updateOpening(const gcoFrameData*)
{
    // The root holds one pause of its own from here until updateClosing gives it back, so the
    // count is above zero while it is open, provided the screens pair their own requests.
    ++m_menuPauseCount;
    applyCursorRule(m_menuPauseCount > 0, true, 0);
    nextTransitionPhase();
}

void puiStateTop::updateOpen(const gcoFrameData* frame)
{
    guiState::updateOpen(frame);
    // The queue advances after the base update, so a pending screen switch is handled once that
    // update has run.
    m_screenQueue.update();
}

// Deliberately does not call the base; the closing work is done in updateClosing.
void puiStateTop::startClose() {}

void puiStateTop::updateClosing(const gcoFrameData*)
{
    // The guard keeps the count from going negative, which would make a later pause request fail
    // to raise it above zero.
    if (m_menuPauseCount > 0)
        --m_menuPauseCount;
    applyCursorRule(m_menuPauseCount > 0, true, 0);
    nextTransitionPhase();
}

void puiStateTop::onInput(const gcoFrameData*) {}

// Has the same effect on the queue as a message of kind kCloseScreens.
void puiStateTop::resetScreen() { m_screenQueue.clear(true); }

void puiStateTop::advanceTransition(guiState* child)
{
    // When the child is the loading screen, the host's loading mark is cleared before the base
    // moves the child on. Other children go straight to the base.
    if (child && child->getId() == kLoadingScreenId)
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->setLoadingScreenActive(0);
    guiState::advanceTransition(child);
}

// Lets the base switch the screen and then brings the mixer into line with whether a world exists.
// m_menuSnapshotActive remembers the last choice, so the mixer is called only on a change: the
// first navigation without a world activates the state, further ones do nothing, and the first
// with a world deactivates it. A world that loads or ends has no effect on the mixer here until
// the next navigation.
void puiStateTop::navigate(guiChildStateQueue& queue, int32_t childId)
{
    guiState::navigate(queue, childId);
    pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance();
    if (gcoWorldHelpers::hasCurrentWorld())
    {
        if (m_menuSnapshotActive)
        {
            m_menuSnapshotActive = false;
            if (mixer)
                mixer->deactivateState(kStateTopMenuMixerState);
        }
    }
    else if (!m_menuSnapshotActive)
    {
        m_menuSnapshotActive = true;
        if (mixer)
            mixer->activateState(kStateTopMenuMixerState, "menu");
    }
}

// --- menu pause and cursor ------------------------------------------------------------------

void puiStateTop::requestMenuPause(bool pause, bool apply, int32_t value)
{
    // Requests nest. Two screens that pause bring the count to 2, and when one lets go it is 1, so
    // the menu cursor stays. A release at zero leaves the count alone but still runs the cursor
    // rule.
    if (pause)
        ++m_menuPauseCount;
    else if (m_menuPauseCount > 0)
        --m_menuPauseCount;
    applyCursorRule(m_menuPauseCount > 0, apply, value);
}

// Sets the cursor mode on each call and, when apply is true, also decides whether the cursor is
// hidden. It is shown only if the host allows a cursor and a menu is active; without a host it is
// hidden.
void puiStateTop::applyCursorRule(bool menuActive, bool apply, int32_t value)
{
    Zendel::zdiGuiService* service = guiGuiService();
    // On a platform value other than 0 the menu counts as active whatever the pause count says, so
    // only the host's permission then decides visibility.
    if (service && service->getPlatform() != 0)
        menuActive = true;
    if (Zendel::zdiCursorService* pointer = cursor())
        pointer->setMode(menuActive, 0, value);
    if (!apply)
        return;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    const bool allowed = host && host->isCursorAllowed();
    setCursorHidden(!(allowed && menuActive));
}

void puiStateTop::setCursorHidden(bool hidden)
{
    // Stored even when there is no cursor service, so that isCursorHidden and the event handling
    // in onMessage have the latest choice.
    m_cursorHidden = hidden;
    if (Zendel::zdiCursorService* pointer = cursor())
    {
        pointer->setHidden(hidden);
        pointer->setHiddenSecondary(hidden);
    }
}

// --- message boxes --------------------------------------------------------------------------

puiStateMessageBox* puiStateTop::getMessageBox(int32_t index) const
{
    // An index outside 0 to 3 gives null, and so does a valid one before load has created the
    // boxes.
    return index >= 0 && index < kMessageBoxCount ? m_messageBoxes[index] : nullptr;
}

// A new box stands above the boxes still open: the scan from the fourth box
// down stops at the highest one in use (once the fourth is closing, closing
// boxes no longer count), and the first closed box above it is taken.
int32_t puiStateTop::showMessageBox(int32_t layout, const puiMessageBoxDesc& description, int32_t replyId)
{
    // -1 means that no box is in use, which makes the search below start at slot 0. With slots 0
    // and 1 open, the scan stops at 1 and slot 2 is taken.
    int32_t highest = -1;
    bool skipClosing = false;
    for (int32_t i = kMessageBoxCount - 1; i >= 0; --i)
    {
        puiStateMessageBox* box = m_messageBoxes[i];
        if (!box || !box->isOpen())
            continue;
        // A closing box is passed over only if it is the fourth, or if the fourth was passed over
        // before it. With the fourth closing and slot 0 in use, highest becomes 0 and slot 1 can
        // be taken. With only slot 1 closing, it still counts as in use and the new box goes to
        // slot 2.
        if (box->isClosing() && (i == kMessageBoxCount - 1 || skipClosing))
        {
            skipClosing = true;
            continue;
        }
        highest = i;
        break;
    }
    // The fourth box is in use and not closing, so no slot lies above it and the caller gets 0.
    if (highest == kMessageBoxCount - 1)
        return 0;
    puiStateMessageBox* chosen = nullptr;
    for (int32_t i = highest + 1; i < kMessageBoxCount && !chosen; ++i)
        if (m_messageBoxes[i] && !m_messageBoxes[i]->isOpen())
            chosen = m_messageBoxes[i];
    // Reached when the slots above the highest are all still closing. With slot 2 in use and slot
    // 3 closing, for example, slot 3 is still open and nothing is left to take.
    if (!chosen)
        return 0;
    if (!chosen->isOpen())
        chosen->open();
    // A box that is in one of these leaving phases even after open is not filled. The caller gets
    // 0 and m_lastMessageBoxId keeps its old value.
    const int32_t phase = chosen->getPhase();
    if (phase == guiPhaseLeave || phase == guiPhaseWaitChildrenDeactivate)
        return 0;
    chosen->fill(layout, description, replyId);
    // Remembered so that closeWaitMessageBox can be called with 0 for the latest box.
    m_lastMessageBoxId = chosen->getId();
    return m_lastMessageBoxId;
}

int32_t puiStateTop::showSimpleMessageBox(int32_t layout, const char* textKey, int32_t replyId, const char* titleKey)
{
    // The two keys are the same button labels that showWideMessageBox uses; only the text and
    // title vary by call.
    puiMessageBoxDesc description("ui_outgame_valid", "ui_outgame_back");
    description.text.setKey(textKey);
    description.title.setKey(titleKey);
    return showMessageBox(layout, description, replyId);
}

int32_t puiStateTop::showWideMessageBox(int32_t layout, const char16_t* text, int32_t replyId, const char* titleKey)
{
    puiMessageBoxDesc description("ui_outgame_valid", "ui_outgame_back");
    // The text is handed over as it is, where showSimpleMessageBox passes a key; the title is
    // still a key.
    description.text.pointWide(text);
    description.title.setKey(titleKey);
    return showMessageBox(layout, description, replyId);
}

bool puiStateTop::isMessageBoxOpen() const
{
    // A box that is still closing counts as open here, since isOpen stays true until it has
    // finished.
    for (const puiStateMessageBox* box : m_messageBoxes)
        if (box && box->isOpen())
            return true;
    return false;
}

// Closes a waiting box by id, with 0 standing for the one shown last.
void puiStateTop::closeWaitMessageBox(int32_t id)
{
    if (id == 0)
        id = m_lastMessageBoxId;
    // The remembered id is dropped even if the checks below leave the box open, so a second call
    // with 0 no longer reaches it.
    if (id == m_lastMessageBoxId)
        m_lastMessageBoxId = 0;
    auto* box = gcoInstanceAs<puiStateMessageBox>(findDirectChildById(id));
    // The layout test protects boxes that ask the player something: if the slot now shows another
    // layout, it stays open. A box already on its way out is not asked again.
    if (box && (box->isOpening() || box->isMain()) && box->isWaitingLayout())
        box->requestClose();
}

// --- menu backgrounds ----------------------------------------------------------------------

void puiStateTop::setMenuBackground(int32_t which)
{
    guiState* outgame = findDirectChildById(kOutgameBackgroundId);
    guiState* ingame = findDirectChildById(kIngameBackgroundId);
    // The background that is not wanted is asked to close before the wanted one opens. For 1 the
    // in-game one closes and the out-game one opens, for 2 the reverse, and a value outside 0 to 2
    // changes nothing.
    if (which == 0 || which == 1)
        if (ingame)
            ingame->requestClose();
    if (which == 0 || which == 2)
        if (outgame)
            outgame->requestClose();
    if (which == 1 && outgame)
        outgame->open();
    if (which == 2 && ingame)
        ingame->open();
}

bool puiStateTop::isMenuBackgroundOpen(int32_t which) const
{
    const guiState* background = findDirectChildById(which == 1   ? kOutgameBackgroundId
                                                     : which == 2 ? kIngameBackgroundId
                                                                  : -1);
    // True only in the main phase, so a background that is still opening or already closing does
    // not count as open.
    return background && background->isMain();
}

bool puiStateTop::isBackgroundClosed(int32_t which) const
{
    const guiState* background = findDirectChildById(which == 1   ? kOutgameBackgroundId
                                                     : which == 2 ? kIngameBackgroundId
                                                                  : -1);
    // Not the opposite of isMenuBackgroundOpen: during opening or closing both can answer false,
    // and a background that does not exist is not reported as closed.
    return background && !background->isOpen();
}

pgmGAcGameState* puiGetGameState() { return pgmGAcGameState::findInWorld(gcoWorldHelpers::getCurrentWorld()); }

// --- loading screen -------------------------------------------------------------------------

void puiStateTop::showLoadingScreen(bool show, const char* levelName)
{
    auto* screen = gcoInstanceAs<puiStateLoadingScreen>(findDirectChildById(kLoadingScreenId));
    // A screen on its way out finishes closing before it is shown again.
    if (show && screen && screen->isOpen() && screen->isClosing())
        return;
    // The request and the level name are kept even when the screen does not exist yet. The early
    // return above leaves both as they were.
    m_loadingShown = show;
    if (show && levelName)
        m_loadingLevel = levelName;
    else
        m_loadingLevel.destroy();
    if (screen)
    {
        if (show)
        {
            // The name is set before the screen opens. It may be null, as endGame and
            // returnToMainMenu pass it.
            screen->setLevelName(levelName);
            screen->open();
        }
        else
            screen->requestClose();
    }
    // The host is told even when there is no loading screen to open or close.
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setLoadingScreenActive(show ? 1 : 0);
}

void puiStateTop::endGame()
{
    if (!gcoWorldHelpers::hasCurrentWorld())
        return;
    auto* screen = gcoInstanceAs<puiStateLoadingScreen>(findDirectChildById(kLoadingScreenId));
    showLoadingScreen(true, nullptr);
    // The game's end leads back to the main menu as the pause menu's return
    // does: a loading screen that nobody told to close, or an end whose
    // completion nobody waits for, would leave the player on it for good.
    if (screen && !(screen->isOpen() && screen->isClosing()))
    {
        // These settings are left alone while the screen is closing, because showLoadingScreen has
        // then returned without opening it.
        screen->setAutoClose(true);
        screen->setCloseMessage(guiMessage(kStateTopSwitchScreen, kId, 1, kMainMenuId, 0));
        screen->setBackgroundToLoad(kOutgameBackgroundId);
    }
    // The game is ended with or without a loading screen; without one, no completion flag is
    // passed. returnToMainMenu differs here and gives up first.
    if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
        sessions->requestEndGame(screen ? screen->getEndDoneFlag() : nullptr);
}

void puiStateTop::returnToMainMenu()
{
    if (!gcoWorldHelpers::hasCurrentWorld())
        return;
    auto* screen = gcoInstanceAs<puiStateLoadingScreen>(findDirectChildById(kLoadingScreenId));
    // Nothing is ended unless the loading screen can come up, because that screen is what leads on
    // to the main menu. A call made while it is closing has no effect and has to be repeated.
    if (!screen || (screen->isOpen() && screen->isClosing()))
        return;
    showLoadingScreen(true, nullptr);
    // Once the game has ended and the background's resources are in, the
    // loading screen closes itself and the main menu opens.
    screen->setAutoClose(true);
    // On delivery to onMessage this switches the screen queue to the main menu, id 12.
    screen->setCloseMessage(guiMessage(kStateTopSwitchScreen, kId, 1, kMainMenuId, 0));
    screen->setBackgroundToLoad(kOutgameBackgroundId);
    // The flag belongs to the loading screen, which is how it learns that the game has ended and
    // that it may close itself.
    if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
        sessions->requestEndGame(screen->getEndDoneFlag());
}

void puiStateTop::applyHostStatus(const void* statusRecord)
{
    // A null record leaves the streaming screen as it is. The pointer is untyped, so the caller
    // must pass a zdiHostTimeRecord.
    if (statusRecord)
        followStreamingFlag(this, static_cast<const Zendel::zdiHostTimeRecord*>(statusRecord)->streaming != 0);
}

void puiStateTop::followStreamingFlag(guiStateTop* top, bool streaming)
{
    // The streaming screen is up exactly while the flag is set.
    guiState* screen = top ? top->findDirectChildById(kStreamingScreenId) : nullptr;
    if (!screen)
        return;
    // If the flag is set again while the screen is closing, neither branch applies: the screen
    // finishes closing and a later call opens it. This works only if the call is repeated, as one
    // call does not queue a reopening.
    if (!streaming && screen->isOpen() && !screen->isClosing())
        screen->requestClose();
    else if (streaming && !screen->isOpen())
        screen->open();
}
} // namespace ZendelGame
