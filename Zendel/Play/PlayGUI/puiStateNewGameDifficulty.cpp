/*
 * Runs a menu scene with four difficulty buttons and a back button, driven by one wrapping focus
 * list. load() gives the buttons their ids and onInput() turns menu commands into the same ids, so
 * that both meet in onControlActivated(). A difficulty is written into the shared game settings
 * before the session manager is asked for a new game, and the screen then closes itself; back
 * posts a switch request to the top state instead. The scene is hidden by load(), shown by
 * startOpen() and hidden again once closed.
 */
#include "Play/PlayGUI/puiStateNewGameDifficulty.h"

#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayMain/pmaSessionManager.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateNewGameDifficulty::s_classDefinition;
const char* puiStateNewGameDifficulty::getRegisteredName() { return "puiStateNewGameDifficulty"; }
// The variable exists so that the registration runs during static initialisation. Variables of one
// source file are initialised in the order of their definitions, so s_classDefinition has to stay
// above it.
[[maybe_unused]] static const bool s_registeredPuiStateNewGameDifficulty =
    puiStateNewGameDifficulty::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateNewGameDifficulty), &puiStateNewGameDifficulty::getRegisteredName);

namespace
{
constexpr int32_t kStateNewGameDifficultyMenuValidate = 52;
constexpr int32_t kStateNewGameDifficultyMenuCancel = 53;
constexpr int32_t kStateNewGameDifficultyMenuStart = 110;
constexpr int32_t kStateNewGameDifficultyMenuBack = 111;
constexpr int32_t kStateNewGameDifficultyPlayMenu = 13;
constexpr int32_t kStateNewGameDifficultySwitchScreen = 9;
// In this game mode of the host the easiest difficulty is not offered.
constexpr int32_t kNoEasyMode = 4;

// Without a host interface the answer is false, and the easiest difficulty stays on offer.
bool noEasyMode()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    return host && host->getGameMode() == kNoEasyMode;
}
} // namespace

puiStateNewGameDifficulty::puiStateNewGameDifficulty()
    : puiState("puiStateNewGameDifficulty", kId), m_levelFile(kFirstLevel)
{
    setButtonColumn("but_button", "grp_buttons", false);
}

puiStateNewGameDifficulty::~puiStateNewGameDifficulty() = default;

void puiStateNewGameDifficulty::load()
{
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    setFocusController(&m_focus);
    m_focus.setWrap(true);
    m_focus.setEnabledOnly(true);
    m_focus.setActive(true, true);
    m_focus.setSoundOnClick(false);
    m_focus.setFocusSound(guiSoundCue("ui_outgame_focus", "bk_ui.pgz"));
    for (int32_t i = 0; i < 4; ++i)
    {
        // "but_diff3" takes nine characters and a terminator, so 16 bytes are enough for the four
        // names.
        char name[16];
        std::snprintf(name, sizeof(name), "but_diff%d", i);
        guiControlItem button(service->findControlDeep(name, m_scene));
        addFocusItem(button, i);
        // The button keeps its id 0 even when disabled, so the ids of the others still equal the
        // difficulty values that get stored.
        if (i == 0 && noEasyMode())
            button.setEnabled(false);
    }
    addFocusItem(guiControlItem(service->findControlDeep("but_back", m_scene)), kBack);
    resetScreen();
    guiState::load();
}

void puiStateNewGameDifficulty::bindControls()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    // Input device 0 selects the mouse look of the button group, every other value the pad look.
    service->playAnimation(service->findControlDeep("grp_buttons", m_scene),
                           service->getInputDevice() != 0 ? "pad" : "mouse", 1.0f);
}

void puiStateNewGameDifficulty::startOpen()
{
    setVisible(true);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Open", 1.0f);
    m_focus.resetFocus(false);
    guiState::startOpen();
    // The first focus has to match load(): where button 0 was disabled, the focus starts on button
    // 1.
    m_focus.focusIfFocusable(noEasyMode() ? 1 : 0);
}

// Does not wait for the "Open" animation, unlike updateClosing(), which holds the state until the
// scene is idle.
void puiStateNewGameDifficulty::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateNewGameDifficulty::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

void puiStateNewGameDifficulty::onInput(const gcoFrameData* frame)
{
    if (puiIsCommandPressed(kStateNewGameDifficultyMenuValidate) ||
        puiIsCommandPressed(kStateNewGameDifficultyMenuStart))
        onControlActivated(kValidate);
    else if (puiIsCommandPressed(kStateNewGameDifficultyMenuCancel) ||
             puiIsCommandPressed(kStateNewGameDifficultyMenuBack))
        onControlActivated(kBack);
    int32_t command = 0;
    m_focus.handleInput(frame, command);
}

void puiStateNewGameDifficulty::onControlActivated(int32_t buttonId)
{
    if (buttonId >= 0 && buttonId <= 3)
    {
        // The button id is itself the stored value: button 2 writes 2. This comes before the new
        // game request, and the game is requested even when there is no settings manager.
        if (pgmGameSettingsManager* settings = pgmGameSettingsManager::getInstance())
            settings->getSettings().gameOptions[pgmGameOptionDifficulty] = buttonId;
        if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
            sessions->requestNewGame(m_levelFile.getString().c_str(), nullptr, nullptr);
        guiSoundCue("ui_outgame_valid", "bk_ui.pgz").play(0);
        requestClose();
    }
    else if (buttonId == kValidate)
    {
        // Validate stands for whatever has the focus: with button 2 focused the method calls
        // itself once with 2, with back focused once with kBack. A negative id means there is
        // nothing to activate, and the kValidate test rules out endless recursion.
        const int32_t focused = m_focus.focusedId();
        if (focused != kValidate && focused >= 0)
            onControlActivated(focused);
    }
    else if (buttonId == kBack)
    {
        guiSoundCue("ui_outgame_back", "bk_ui.pgz").play(0);
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->postMessage(puiStateTop::kId, kStateNewGameDifficultySwitchScreen, kStateNewGameDifficultyPlayMenu, 0,
                              0);
    }
}

void puiStateNewGameDifficulty::startClose()
{
    puiState::startClose();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Close", 1.0f);
}

void puiStateNewGameDifficulty::updateClosing(const gcoFrameData*) { advanceWhenSceneIdle(); }

void puiStateNewGameDifficulty::onClosed()
{
    puiState::onClosed();
    resetScreen();
}

void puiStateNewGameDifficulty::resetScreen() { setVisible(false); }
} // namespace ZendelGame
