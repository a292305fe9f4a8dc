/*
 * Runs the main menu from scene load to exit confirmation. Loading prepares the focus list and
 * title and leaves the scene hidden; opening shows it, registers a platform listener and starts
 * music and presence. The entry table is chosen by the platform number, and its ids come back
 * through the focused item when a validate or start command is pressed. Choices become screen
 * switch messages to the top state, except achievements, which open the platform's own view, and
 * exit, which waits for a yes answer message. The listener handle lasts from opening to closing,
 * with zero meaning none is registered.
 */
#include "Play/PlayGUI/puiStateOutgameMenuMain.h"

#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessage.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiAchievementService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiStateTop.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOutgameMenuMain::s_classDefinition;
const char* puiStateOutgameMenuMain::getRegisteredName() { return "puiStateOutgameMenuMain"; }
// Registration runs during static initialisation, so it must stay below s_classDefinition in this
// file: statics of one file are built in order of definition. The parent's definition may belong
// to another file and not be built yet; only its address is passed here.
[[maybe_unused]] static const bool s_registeredPuiStateOutgameMenuMain =
    puiStateOutgameMenuMain::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateOutgameMenuMain), &puiStateOutgameMenuMain::getRegisteredName);

namespace
{
Zendel::zdiPlatformService* stateOutgameMenuMainPlatformService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
}

constexpr int32_t kStateOutgameMenuMainMenuValidate = 52;
constexpr int32_t kStateOutgameMenuMainMenuStart = 110;
// Message kind sent to the top state, with the wanted screen id as its first parameter.
constexpr int32_t kStateOutgameMenuMainSwitchScreen = 9;
constexpr int32_t kStateOutgameMenuMainMessageBoxAnswer = 97;
// Compared with param1 of a message box answer; other answers leave the game running.
constexpr int32_t kStateOutgameMenuMainAnswerYes = 3;
constexpr int32_t kStateOutgameMenuMainYesNoLayout = 6;
constexpr int32_t kStateOutgameMenuMainPlayMenu = 13;
constexpr int32_t kStateOutgameMenuMainOptionsMenu = 15;
constexpr int32_t kManual = 23;
constexpr int32_t kLeaderboards = 26;
// The scene holds at most this many numbered buttons.
constexpr int32_t kMaxButtons = 16;

struct MenuEntry
{
    int32_t id;
    const char* textKey;
};

constexpr const char* kPlayKey = "#GUI_TERM_OUTGAME_MENU_MAIN_PLAY";
constexpr const char* kManualKey = "#GUI_OUTGAME_MENU_MAIN_MANUAL";
constexpr const char* kOptionsKey = "#GUI_OUTGAME_MENU_MAIN_OPTIONS";
constexpr const char* kExitKey = "#GUI_TERM_EXIT_GAME";

// The order of a table is the order in which its buttons are added, while the ids stay the same on
// each platform, so rows can be moved without touching the activation switch.
constexpr MenuEntry kPcEntries[] = {{puiStateOutgameMenuMain::kEntryPlay, kPlayKey},
                                    {puiStateOutgameMenuMain::kEntryManual, kManualKey},
                                    {puiStateOutgameMenuMain::kEntryOptions, kOptionsKey},
                                    {puiStateOutgameMenuMain::kEntryExit, kExitKey}};
constexpr MenuEntry kPs3Entries[] = {{puiStateOutgameMenuMain::kEntryPlay, kPlayKey},
                                     {puiStateOutgameMenuMain::kEntryManual, kManualKey},
                                     {puiStateOutgameMenuMain::kEntryOptions, kOptionsKey}};
constexpr MenuEntry kX360Entries[] = {
    {puiStateOutgameMenuMain::kEntryPlay, kPlayKey},
    {puiStateOutgameMenuMain::kEntryLeaderboards, "#GUI_TERM_OUTGAME_MENU_MAIN_LEADERBOARDS"},
    {puiStateOutgameMenuMain::kEntryAchievements, "#GUI_TERM_OUTGAME_MENU_MAIN_ACHIEVEMENTS"},
    {puiStateOutgameMenuMain::kEntryManual, kManualKey},
    {puiStateOutgameMenuMain::kEntryOptions, kOptionsKey},
    {puiStateOutgameMenuMain::kEntryExit, kExitKey}};

// Without a message pool the request is dropped and this menu simply stays open.
void switchScreen(int32_t id)
{
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(puiStateTop::kId, kStateOutgameMenuMainSwitchScreen, id, 0, 0);
}

void playMenuMusic()
{
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->playMusic("bk_music_main_menu.pgz", "music_main_menu", 0);
}
} // namespace

puiStateOutgameMenuMain::puiStateOutgameMenuMain() : puiState("puiStateOutgameMenuMain", kId)
{
    setButtonColumn("but_button", "grp_buttons", true);
}

// The platform service was given a pointer to this object, so the registration must not outlive
// it.
puiStateOutgameMenuMain::~puiStateOutgameMenuMain() { removePlatformListener(); }

void puiStateOutgameMenuMain::removePlatformListener()
{
    if (m_listener == 0)
        return;
    if (Zendel::zdiPlatformService* platform = stateOutgameMenuMainPlatformService())
        platform->removeListener(m_listener);
    // The handle is cleared even when the service is already gone, so a later call returns at once
    // and a handle is not removed twice.
    m_listener = 0;
}

void puiStateOutgameMenuMain::load()
{
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    // Without a scene nothing below runs, and the base load is skipped as well.
    if (!service)
        return;
    setFocusController(&m_focus);
    m_focus.setWrap(true);
    m_focus.setActive(true, true);
    m_focus.setFocusSound(guiSoundCue("ui_outgame_focus", "bk_ui.pgz"));
    CommonCore::zdUniString title;
    gcoGetLocalizedText("#GUI_OUTGAME_MENU_MAIN_TITLE", title);
    // The title may have no text buffer; an empty string is passed then instead of null.
    service->setTextWide(service->findControlDeep("ctl_background", m_scene), title.c_str() ? title.c_str() : u"");
    resetScreen();
    guiState::load();
}

void puiStateOutgameMenuMain::bindControls()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    clearMenuButtons();
    // Buttons of an earlier row that this one does not use stay hidden.
    const Zendel::zdiGuiHandle group = service->findControlDeep("grp_buttons", m_scene);
    // The scan stops at the first missing number, so the scene's buttons must be numbered from 0
    // without gaps. For example, after a row of six, a row of four leaves but_button4 and
    // but_button5 hidden.
    for (int32_t i = 0; i < kMaxButtons; ++i)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "but_button%d", i);
        if (!service->hasControl(name, group ? group : m_scene))
            break;
        service->setVisible(service->findControl(name, group ? group : m_scene), false);
    }
    // The PC table is the default: a platform value other than 1 or 2 gets its four entries.
    const MenuEntry* entries = kPcEntries;
    int32_t count = static_cast<int32_t>(sizeof(kPcEntries) / sizeof(kPcEntries[0]));
    const int32_t platform = service->getPlatform();
    if (platform == 1)
    {
        entries = kPs3Entries;
        count = static_cast<int32_t>(sizeof(kPs3Entries) / sizeof(kPs3Entries[0]));
    }
    else if (platform == 2)
    {
        entries = kX360Entries;
        count = static_cast<int32_t>(sizeof(kX360Entries) / sizeof(kX360Entries[0]));
    }
    for (int32_t i = 0; i < count; ++i)
        addMenuButton(entries[i].textKey, entries[i].id);
}

void puiStateOutgameMenuMain::startOpen()
{
    puiState::startOpen();
    if (puiStateTop* top = puiStateTop::getInstance(); top && top->isBackgroundClosed(1))
        top->setMenuBackground(1);
    setVisible(true);
    // Drops a registration left from an earlier opening, so that opening twice in a row still
    // leaves one listener.
    removePlatformListener();
    if (Zendel::zdiPlatformService* platform = stateOutgameMenuMainPlatformService())
        m_listener = platform->addListener(this);
    m_focus.focusFirstVisibleEnabled();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Open", 1.0f);
    playMenuMusic();
    if (Zendel::zdiPlatformService* platform = stateOutgameMenuMainPlatformService())
        platform->setPresence(platform->getCurrentUser(), "in_menus");
}

void puiStateOutgameMenuMain::onPlatformChanged()
{
    // Calls the base step because this class's startOpen would replace the listener from within
    // its own callback. A menu that is closed or closing ignores the change.
    if (isOpen() && !isClosingOrAfter())
        startOpenBase();
}

// Moves on at the first update, without waiting for the Open animation.
void puiStateOutgameMenuMain::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateOutgameMenuMain::onOpened()
{
    puiState::onOpened();
    puiStateTop* top = puiStateTop::getInstance();
    // A pause is requested only when none is counted, so reopening the menu while one is held does
    // not add another.
    if (top && top->getMenuPauseCount() <= 0)
        top->requestMenuPause(true, true, 0);
}

void puiStateOutgameMenuMain::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

void puiStateOutgameMenuMain::onInput(const gcoFrameData* frame)
{
    int32_t command = 0;
    m_focus.handleInput(frame, command);
    if (!puiIsCommandPressed(kStateOutgameMenuMainMenuValidate) && !puiIsCommandPressed(kStateOutgameMenuMainMenuStart))
        return;
    // Read after handleInput, so a focus move made in the same frame decides which entry is
    // activated. An empty list or no focus ends here.
    const int32_t index = m_focus.getFocusIndex();
    if (index < 0 || index >= m_focus.getItemCount())
        return;
    m_focus.getItem(index).activate();
    onControlActivated(m_focus.focusedId());
}

void puiStateOutgameMenuMain::onControlActivated(int32_t entryId)
{
    guiSoundCue("ui_outgame_valid", "bk_ui.pgz").play(0);
    switch (entryId)
    {
    case kEntryPlay:
        switchScreen(kStateOutgameMenuMainPlayMenu);
        break;
    case kEntryLeaderboards:
        switchScreen(kLeaderboards);
        break;
    case kEntryAchievements:
    {
        Zendel::zdiAchievementService* achievements =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAchievementService);
        Zendel::zdiPlatformService* platform = stateOutgameMenuMainPlatformService();
        // Needs both services, otherwise the choice does nothing; this menu stays open underneath.
        if (achievements && platform)
            achievements->showUi(platform->getCurrentUser());
        break;
    }
    case kEntryManual:
        switchScreen(kManual);
        break;
    case kEntryOptions:
        switchScreen(kStateOutgameMenuMainOptionsMenu);
        break;
    case kEntryExit:
        // Nothing quits here: the box is opened with this menu's id, and the quit happens in
        // onMessage once the yes answer arrives.
        if (puiStateTop* top = puiStateTop::getInstance())
            top->showSimpleMessageBox(kStateOutgameMenuMainYesNoLayout, "#GUI_OUTGAME_MENU_EXIT_CONFIRM", kId, nullptr);
        break;
    default:
        break;
    }
}

void puiStateOutgameMenuMain::onMessage(const guiMessage& message)
{
    if (message.kind == kStateOutgameMenuMainMessageBoxAnswer && message.param1 == kStateOutgameMenuMainAnswerYes)
    {
        guiSoundCue("ui_outgame_valid", "bk_ui.pgz").play(0);
        if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
            host->quitApplication();
    }
    // Every message still goes on to the base class, including the answer that asked the
    // application to quit.
    puiState::onMessage(message);
}

void puiStateOutgameMenuMain::startClose()
{
    puiState::startClose();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Close", 1.0f);
    // Removed as closing begins, so platform changes during the Close animation do not rebuild the
    // entries.
    removePlatformListener();
}

void puiStateOutgameMenuMain::updateClosing(const gcoFrameData*) { advanceWhenSceneIdle(); }

void puiStateOutgameMenuMain::onClosed()
{
    puiState::onClosed();
    resetScreen();
}

void puiStateOutgameMenuMain::resetScreen()
{
    guiState::resetScreen();
    // Hidden both after loading and after closing; startOpen makes the scene visible again.
    setVisible(false);
}
} // namespace ZendelGame
