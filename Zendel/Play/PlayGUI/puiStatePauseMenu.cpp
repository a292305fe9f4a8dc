/*
 * Builds the pause menu from one table filtered by platform, turns presses into entry ids and acts
 * on them in onControlActivated. The flags m_closingToResume and m_closingToMain, set there or in
 * onMessage, tell the closing calls whether play goes on, the game is left, or another menu merely
 * takes this one's place. In that last case the pause stays in force, and startOpen and onOpened
 * recognise it on the way back so that nothing is applied twice. While m_pendingConfirm is nonzero
 * a question is open and input is ignored until its answer arrives as a message.
 */
#include "Play/PlayGUI/puiStatePauseMenu.h"

#include "Game/GameCore/gcoWorldHelpers.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiAchievementService.h"
#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiWorldService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiStateMessageBox.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStatePauseMenu::s_classDefinition;
const char* puiStatePauseMenu::getRegisteredName() { return "puiStatePauseMenu"; }
[[maybe_unused]] static const bool s_registeredPuiStatePauseMenu = puiStatePauseMenu::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStatePauseMenu), &puiStatePauseMenu::getRegisteredName);

namespace
{
constexpr int32_t kStatePauseMenuMenuValidate = 52;
constexpr int32_t kStatePauseMenuMenuCancel = 53;
constexpr int32_t kClosePauseMenu = 79;
constexpr int32_t kStatePauseMenuMenuStart = 110;
constexpr int32_t kStatePauseMenuMenuBack = 111;
constexpr int32_t kStatePauseMenuSwitchScreen = 9;
constexpr int32_t kStatePauseMenuInGameRoot = 36;
constexpr int32_t kStatePauseMenuHowTo = 23;
constexpr int32_t kHelpOptions = 15;
constexpr int32_t kLeaderboardsMenu = 26;
constexpr int32_t kStatePauseMenuLoadMenu = 27;
constexpr int32_t kSaveMenu = 28;
constexpr int32_t kStatePauseMenuYesNo = 6;
constexpr int32_t kStatePauseMenuAnswerYes = 3;
constexpr int32_t kStatePauseMenuMenuGameType = 5;
constexpr int32_t kPauseMixerState = 11;
// These two are values of m_pendingConfirm, where 0 means that no question is open.
constexpr int32_t kConfirmMainMenu = 1;
constexpr int32_t kConfirmExit = 2;

// The three flags match the number from getPlatform: 0 reads pc, 1 reads ps3 and any other number
// reads x360.
struct PauseEntry
{
    int32_t id;
    const char* textKey;
    bool pc;
    bool ps3;
    bool x360;
};
// Buttons are added in table order, and moveShiftedEntries moves an entry together with those
// behind it, so kExit has to stay after kBackToMain. The flags give 7 entries on platform 0, 6 on
// platform 1 and 8 elsewhere, all within kEntryRoom; raise that constant if a platform gets more
// than 9.
constexpr PauseEntry kPauseEntries[] = {
    {puiStatePauseMenu::kResume, "#GUI_TERM_PAUSE_MENU_RESUME", true, true, true},
    {puiStatePauseMenu::kSave, "#GUI_PAUSE_MENU_SAVE", true, true, true},
    {puiStatePauseMenu::kLoad, "#GUI_OUTGAME_MENU_PLAY_LOAD", true, true, true},
    {puiStatePauseMenu::kManual, "#GUI_OUTGAME_MENU_MAIN_MANUAL", true, true, true},
    {puiStatePauseMenu::kOptions, "#GUI_OUTGAME_MENU_MAIN_OPTIONS", true, true, true},
    {puiStatePauseMenu::kLeaderboards, "#GUI_TERM_OUTGAME_MENU_MAIN_LEADERBOARDS", false, false, true},
    {puiStatePauseMenu::kAchievements, "#GUI_TERM_OUTGAME_MENU_MAIN_ACHIEVEMENTS", false, false, true},
    {puiStatePauseMenu::kBackToMain, "#GUI_OUTGAME_MENU_BACKTOMAIN", true, true, true},
    {puiStatePauseMenu::kExit, "#GUI_TERM_EXIT_GAME", true, false, false},
};

Zendel::zdiPlatformService* pausePlatform()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
}
void pauseSwitchTo(int32_t screenId)
{
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(puiStateTop::kId, kStatePauseMenuSwitchScreen, screenId, 0, 0);
}
void setPresence(const char* presence)
{
    if (Zendel::zdiPlatformService* platform = pausePlatform())
        platform->setPresence(platform->getCurrentUser(), presence);
}
void statePauseMenuSetMenuActive(bool active)
{
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->setMenuActive(active);
}
} // namespace

puiStatePauseMenu::puiStatePauseMenu() : puiState("puiStatePauseMenu", kId)
{
    setButtonColumn("but_button", "grp_buttons", false);
}

puiStatePauseMenu::~puiStatePauseMenu() = default;

void puiStatePauseMenu::load()
{
    // The entries bound at each opening fit the room kept here.
    m_focus.reserve(kEntryRoom);
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    // The controller is handed over by address; it is a member and so lives as long as this state.
    setFocusController(&m_focus);
    m_focus.setWrap(true);
    m_focus.setEnabledOnly(true);
    m_focus.setActive(true, true);
    m_focus.setFocusSound(guiSoundCue("ui_outgame_focus", "bk_ui.pgz"));
    resetScreen();
    m_focus.resetFocus(false);
    service->setVisible(m_scene, false);
    // The state is marked visible while its scene stays hidden. startOpen later shows the scene
    // through the service, and resetScreen hides it the same way.
    setVisible(true);
    guiState::load();
}

// Adds dy to the y position of the shifted entry and of all entries after it in the focus list. It
// needs the list still filled, as it finds its start by handle; an entry that is not listed moves
// nothing.
void puiStatePauseMenu::moveShiftedEntries(float dy)
{
    Zendel::zdiGuiService* service = guiGuiService();
    const int32_t from = m_focus.indexOfHandle(m_shiftedEntry.getHandle());
    if (!service || from < 0)
        return;
    for (int32_t i = from; i < m_focus.getItemCount(); ++i)
    {
        const Zendel::zdiGuiHandle entry = m_focus.getItem(i).getHandle();
        float position[3] = {};
        service->getPosition(entry, position);
        position[1] += dy;
        service->setPosition3(entry, position);
    }
}

void puiStatePauseMenu::bindControls()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    // The entries moved down by an earlier binding go back up first, so a
    // second opening does not move them twice.
    if (m_wrappedEntry.isValid() && m_shiftedEntry.isValid())
        moveShiftedEntries(-m_shift);
    // Comes after the move back up, because that move looks the old entries up in the list that is
    // emptied here.
    clearMenuButtons();
    m_wrappedEntry = guiControlItem();
    m_shiftedEntry = guiControlItem();
    m_saveEntry = guiControlItem();
    m_loadEntry = guiControlItem();
    m_shift = 0.0f;
    const int32_t platform = service->getPlatform();
    for (const PauseEntry& entry : kPauseEntries)
    {
        if (!(platform == 0 ? entry.pc : platform == 1 ? entry.ps3 : entry.x360))
            continue;
        const guiControlItem button = addMenuButton(entry.textKey, entry.id);
        if (entry.id == kSave)
            m_saveEntry = button;
        else if (entry.id == kLoad)
            m_loadEntry = button;
        else if (entry.id == kBackToMain)
        {
            // On platform 0 the exit entry follows back-to-main and has to make room for it.
            // Elsewhere back-to-main is recorded as the shifted entry and m_wrappedEntry stays
            // invalid, so no shift is worked out.
            if (platform == 0)
                m_wrappedEntry = button;
            else
                m_shiftedEntry = button;
        }
        else if (entry.id == kExit && platform == 0)
            m_shiftedEntry = button;
    }
    if (m_wrappedEntry.isValid() && m_shiftedEntry.isValid())
    {
        // A back-to-main text on two lines pushes the entries after it down.
        const int32_t lines = service->getTextLineCount(m_wrappedEntry.getHandle());
        // Each line beyond the first adds one line height: 3 lines of height 20 give a shift of
        // 40, while one line, or a count of 0, gives none. The value is kept so that the next
        // binding can take it back.
        m_shift = service->getTextLineHeight(m_wrappedEntry.getHandle(), 0) *
                  static_cast<float>(lines - 1 > 0 ? lines - 1 : 0);
        moveShiftedEntries(m_shift);
    }
}

void puiStatePauseMenu::startOpen()
{
    guiState::startOpen();
    puiStateTop* top = puiStateTop::getInstance();
    if (top && top->isBackgroundClosed(2))
        top->setMenuBackground(2);
    // The in-game menu mark stays set while a sub-menu replaces this one, so the opening sound
    // plays when the player pauses and not on the way back from a sub-menu.
    if (top && !top->isInGameMenu())
    {
        guiSoundCue("ui_outgame_pause_in", "bk_ui.pgz").play(0);
        top->setInGameMenu(true);
    }
    // m_seenStartCount begins at -1, so even a first count of 0 differs. Within one play start the
    // focus index is kept.
    if (top && top->getSessionStartCount() != m_seenStartCount)
    {
        // Each play start opens the menu on its first entry.
        m_focus.resetFocus(false);
        m_seenStartCount = top->getSessionStartCount();
    }
    m_focus.setFocus(m_focus.getFocusIndex());
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->fadeScreen(0.0f, 0.0f, 0.2f, true, false, nullptr);
    const pgmGAcGameState* state = puiGetGameState();
    const int32_t gameType = state ? state->getGameType() : 0;
    // Coming back from a sub-menu, the game type is already MENU. The answer from the first
    // opening is then kept, since canSave would now be asked about the paused state instead of the
    // play state.
    if (gameType != kStatePauseMenuMenuGameType)
        m_saveAllowed = state && state->canSave();
    m_saveEntry.setEnabled(m_saveAllowed);
    m_loadEntry.setEnabled(true);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Open", 1.0f);
    setPresence("in_menus");
    statePauseMenuSetMenuActive(true);
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->activateState(kPauseMixerState, "pause");
    // Remembers the type to return to before MENU is requested. If play ran with type 2,
    // m_savedGameType becomes 2; on return from the options the type is 5 and the 2 is kept.
    // Without this test the 5 would be stored and resuming would ask for MENU again.
    if (gameType != kStatePauseMenuMenuGameType)
    {
        m_savedGameType = gameType;
        if (pmaGameStateManager* states = pmaGameStateManager::getInstance())
            states->requestGameType(kStatePauseMenuMenuGameType, 0);
    }
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_scene, true);
}

void puiStatePauseMenu::updateOpening(const gcoFrameData*) { advanceWhenSceneIdle(); }

void puiStatePauseMenu::onOpened()
{
    puiState::onOpened();
    puiStateTop* top = puiStateTop::getInstance();
    // A pause still held from before a sub-menu is not requested a second time, as startClose
    // gives back just one.
    if (top && top->getMenuPauseCount() <= 0)
        top->requestMenuPause(true, true, 0);
}

void puiStatePauseMenu::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

void puiStatePauseMenu::onInput(const gcoFrameData* frame)
{
    if (m_pendingConfirm != 0)
        return;
    int32_t command = 0;
    // Runs before the presses are read, so a focus move in this frame already counts for the entry
    // that is activated below.
    m_focus.handleInput(frame, command);
    if (puiIsCommandPressed(kStatePauseMenuMenuValidate) || puiIsCommandPressed(kStatePauseMenuMenuStart))
    {
        const int32_t index = m_focus.getFocusIndex();
        // Covers an empty list and a list without focus, where there is no item to activate.
        if (index < 0 || index >= m_focus.getItemCount())
            return;
        m_focus.getItem(index).activate();
        onControlActivated(m_focus.focusedId());
    }
    else if (puiIsCommandPressed(kClosePauseMenu))
        onControlActivated(kResume);
    else if (puiIsCommandPressed(kStatePauseMenuMenuCancel) || puiIsCommandPressed(kStatePauseMenuMenuBack))
        onControlActivated(kBackInput);
}

// Acts on an entry id, whether it comes from a button or from the back commands, which arrive as
// kBackInput and are handled like kResume. Most entries post a screen switch and leave both
// closing flags false, which marks the close that follows as a change of menu.
void puiStatePauseMenu::onControlActivated(int32_t entryId)
{
    if (m_pendingConfirm != 0)
        return;
    // The flags keep their values after a close. Without this reset, opening the options after an
    // earlier resume would end the pause while the player is still in the menus.
    m_closingToResume = false;
    m_closingToMain = false;
    const bool back = entryId == kResume || entryId == kBackInput;
    guiSoundCue(back ? "ui_outgame_back" : "ui_outgame_valid", "bk_ui.pgz").play(0);
    puiStateTop* top = puiStateTop::getInstance();
    switch (entryId)
    {
    case kResume:
    case kBackInput:
    {
        pauseSwitchTo(kStatePauseMenuInGameRoot);
        m_closingToResume = true;
        // The presence names the level played again.
        Zendel::zdiWorldService* worlds = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getWorldService);
        // The session is borrowed and has to be released after its name is used. Without a session
        // the presence stays at the menu text.
        if (Zendel::zdiWorldSession* session = worlds ? worlds->getSession(worlds->getActiveWorld()) : nullptr)
        {
            setPresence(session->getName());
            worlds->releaseSession(session);
        }
        break;
    }
    case kManual:
        pauseSwitchTo(kStatePauseMenuHowTo);
        break;
    case kOptions:
        pauseSwitchTo(kHelpOptions);
        break;
    case kLeaderboards:
        pauseSwitchTo(kLeaderboardsMenu);
        break;
    case kLoad:
        pauseSwitchTo(kStatePauseMenuLoadMenu);
        break;
    case kSave:
        // Tested here as well as through the disabled button, so the id alone cannot open the save
        // menu.
        if (m_saveAllowed)
            pauseSwitchTo(kSaveMenu);
        break;
    case kAchievements:
    {
        Zendel::zdiAchievementService* achievements =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAchievementService);
        Zendel::zdiPlatformService* platform = pausePlatform();
        if (achievements && platform)
            achievements->showUi(platform->getCurrentUser());
        break;
    }
    case kBackToMain:
        if (top)
            top->showSimpleMessageBox(kStatePauseMenuYesNo, "#GUI_OUTGAME_MENU_BACKTOMAIN_CONFIRM", kId, nullptr);
        m_pendingConfirm = kConfirmMainMenu;
        break;
    case kExit:
        if (top)
            top->showSimpleMessageBox(kStatePauseMenuYesNo, "#GUI_OUTGAME_MENU_EXIT_CONFIRM", kId, nullptr);
        m_pendingConfirm = kConfirmExit;
        break;
    default:
        break;
    }
}

// Takes the answer to the question asked by kBackToMain or kExit. Other message kinds go no
// further than the base class.
void puiStatePauseMenu::onMessage(const guiMessage& message)
{
    puiState::onMessage(message);
    if (message.kind != puiStateMessageBox::kAnswerKind)
        return;
    const int32_t pending = m_pendingConfirm;
    // Cleared before the answer is examined, so a no also gives the player the menu back.
    m_pendingConfirm = 0;
    if (message.param1 != kStatePauseMenuAnswerYes)
        return;
    if (pending == kConfirmMainMenu)
    {
        // Both flags together let onClosed undo the mixer state, game type and menu flags, while
        // startClose leaves the menu pause in place because play does not go on.
        m_closingToResume = true;
        m_closingToMain = true;
        requestClose();
        if (puiStateTop* top = puiStateTop::getInstance())
            top->returnToMainMenu();
    }
    else if (pending == kConfirmExit)
    {
        m_closingToResume = true;
        if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
            host->quitApplication();
    }
}

void puiStatePauseMenu::startClose()
{
    puiState::startClose();
    puiStateTop* top = puiStateTop::getInstance();
    // The background is taken away only when the menus are left; a sub-menu keeps it.
    if (m_closingToResume && top)
        top->setMenuBackground(0);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Close", 1.0f);
    // Gives back the pause requested in onOpened, and only when play continues from here.
    if (m_closingToResume && !m_closingToMain && top)
        top->requestMenuPause(false, true, 0);
}

void puiStatePauseMenu::updateClosing(const gcoFrameData*)
{
    // Asked for again in each closing update, so a background set since startClose does not stay.
    if (m_closingToResume)
        if (puiStateTop* top = puiStateTop::getInstance())
            top->setMenuBackground(0);
    advanceWhenSceneIdle();
}

// Takes back what startOpen applied: the mixer state, the game type, the host's menu flag and the
// in-game menu mark. The menu pause and the presence are handled earlier, in startClose and
// onControlActivated.
void puiStatePauseMenu::resumeGame()
{
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->deactivateState(kPauseMixerState);
    if (pmaGameStateManager* states = pmaGameStateManager::getInstance())
        states->requestGameType(m_savedGameType, 0);
    statePauseMenuSetMenuActive(false);
    if (puiStateTop* top = puiStateTop::getInstance())
        top->setInGameMenu(false);
}

void puiStatePauseMenu::onClosed()
{
    // When a sub-menu takes over, this is skipped: the game stays paused, and the focus stays on
    // the entry that led there.
    if (m_closingToResume)
    {
        resumeGame();
        m_focus.resetFocus(false);
    }
    resetScreen();
    puiState::onClosed();
}

void puiStatePauseMenu::resetScreen()
{
    guiState::resetScreen();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_scene, false);
}
} // namespace ZendelGame
