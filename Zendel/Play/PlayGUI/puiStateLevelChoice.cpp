/*
 * Shows a list of level names, moves a highlight through it and starts a new game at the chosen
 * entry. load fills the labels and select keeps the current index within the list. Input, or one
 * of the two automatic choices in updateOpen, sets m_validated and asks for the close. The outcome
 * is acted on only in updateClosing, which either requests the new game or, after a cancel, sends
 * an active session back to its screen.
 */
#include "Play/PlayGUI/puiStateLevelChoice.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoInputManager.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCore/pcoInputManager.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiLevelChoiceLibrary.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayMain/pmaSessionManager.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateLevelChoice::s_classDefinition;
const char* puiStateLevelChoice::getRegisteredName() { return "puiStateLevelChoice"; }
[[maybe_unused]] static const bool s_registeredPuiStateLevelChoice =
    puiStateLevelChoice::s_classDefinition.initAbstract(&puiState::s_classDefinition, sizeof(puiStateLevelChoice),
                                                        &puiStateLevelChoice::getRegisteredName);

namespace
{
constexpr int32_t kStateLevelChoiceMenuValidate = 52;
constexpr int32_t kStateLevelChoiceMenuCancel = 53;
constexpr int32_t kStateLevelChoiceMenuFocusUp = 54;
constexpr int32_t kStateLevelChoiceMenuFocusDown = 55;
constexpr int32_t kStateLevelChoiceMenuContext = 3;
constexpr int32_t kStateLevelChoiceSwitchScreen = 9;
constexpr int32_t kStateLevelChoiceInGameRoot = 36;
// In this game mode of the host the second level is taken at once.
constexpr int32_t kSecondLevelMode = 1;
constexpr float kRepeatDelay = 0.01f;

} // namespace

puiStateLevelChoice::puiStateLevelChoice() : puiState("puiStateLevelChoice", kId)
{
    const puiLevelChoiceLibrary* library = puiLevelChoiceLibrary::getCurrent();
    const int32_t count = library ? static_cast<int32_t>(library->levels.getCount()) : 0;
    // Capped at the size of m_labels: a library of 40 levels gives 35 entries here.
    m_levelCount = count < kMaxLevels ? count : kMaxLevels;
}

puiStateLevelChoice::~puiStateLevelChoice() = default;

void puiStateLevelChoice::load()
{
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    setVisible(false);
    if (Zendel::zdiGuiHandle title = service->findControlDeep("lab_title", m_scene))
        service->setVisible(title, false);
    service->setVisible(service->findControlDeep("lab_choose", m_scene), false);
    const puiLevelChoiceLibrary* library = puiLevelChoiceLibrary::getCurrent();
    // The library may have changed since the count was read: never past its end.
    const int32_t available = library ? static_cast<int32_t>(library->levels.getCount()) : 0;
    // The loop runs over all the labels, not just the listed ones, so that the unused ones get
    // hidden. Label names count from 1: index 0 is lab_choice_1.
    for (int32_t i = 0; i < kMaxLevels; ++i)
    {
        char name[24];
        std::snprintf(name, sizeof(name), "lab_choice_%d", i + 1);
        m_labels[i] = service->findControlDeep(name, m_scene);
        const bool listed = i < m_levelCount && i < available;
        service->setVisible(m_labels[i], listed);
        if (!listed)
            continue;
        const char* text = library->levels[static_cast<uint32_t>(i)].displayName.get();
        // The buffer starts zeroed and takes at most 127 units, so the text stays terminated. The
        // step through unsigned char stops sign extension: byte 0xE9 becomes 0x00E9, not 0xFFE9.
        char16_t wide[128] = {};
        for (int32_t c = 0; text && text[c] && c < 127; ++c)
            wide[c] = static_cast<char16_t>(static_cast<unsigned char>(text[c]));
        service->setTextWide(m_labels[i], wide);
    }
    guiState::load();
}

void puiStateLevelChoice::select(int32_t index)
{
    // With 3 levels an index of 5 becomes 2. With no levels the upper limit is -1, which the next
    // test turns into 0.
    m_current = index < m_levelCount - 1 ? index : m_levelCount - 1;
    if (m_current < 0)
        m_current = 0;
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    for (int32_t i = 0; i < kMaxLevels; ++i)
        if (m_labels[i])
            service->setVisual(m_labels[i], i == m_current ? "XuiLabel_normal_left_top_enable_focus" : "XuiLabel");
}

void puiStateLevelChoice::startOpen()
{
    guiState::startOpen();
    if (Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService))
        input->setInputMode(kStateLevelChoiceMenuContext, true, 0);
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->fadeScreen(0.0f, 0.0f, 0.2f, true, false, nullptr);
}

void puiStateLevelChoice::updateOpening(const gcoFrameData*)
{
    // Each opening starts on the first level, and the labels get their visuals before the scene is
    // shown.
    select(0);
    m_validated = false;
    setVisible(true);
    nextTransitionPhase();
}

void puiStateLevelChoice::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    // A single level leaves nothing to choose, so it is validated without waiting for input.
    if (m_levelCount == 1 && m_current == 0)
    {
        m_validated = true;
        requestClose();
    }
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (host && host->getGameMode() == kSecondLevelMode)
    {
        // Set directly, without the limit select applies, so the index may lie past the list;
        // updateClosing checks it against the library before using it.
        m_current = 1;
        m_validated = true;
        requestClose();
    }
}

void puiStateLevelChoice::onInput(const gcoFrameData* frame)
{
    // The timer only holds back focus moves; validating and cancelling are accepted at once.
    m_repeatTimer += frame ? frame->durations[0] : 0.0f;
    if (puiIsCommandPressed(kStateLevelChoiceMenuValidate))
    {
        m_validated = true;
        requestClose();
    }
    else if (puiIsCommandPressed(kStateLevelChoiceMenuCancel))
        requestClose();
    else if (m_repeatTimer > kRepeatDelay && m_levelCount > 0)
    {
        if (puiIsCommandPressed(kStateLevelChoiceMenuFocusDown))
        {
            // The focus wraps at both ends: with 3 levels, down from 2 gives 0 and up from 0 gives
            // 2.
            select(m_current + 1 < m_levelCount ? m_current + 1 : 0);
            m_repeatTimer = 0.0f;
        }
        else if (puiIsCommandPressed(kStateLevelChoiceMenuFocusUp))
        {
            select(m_current > 0 ? m_current - 1 : m_levelCount - 1);
            m_repeatTimer = 0.0f;
        }
    }
}

void puiStateLevelChoice::updateClosing(const gcoFrameData*)
{
    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    // Taken into a local so that the flag is already reset on each of the return paths below.
    const bool validated = m_validated;
    m_validated = false;
    setVisible(false);
    nextTransitionPhase();
    if (!validated)
    {
        // Without an active session there is no game to go back to, so a cancel posts nothing.
        if (sessions && sessions->isSessionActive())
            if (guiMessagesPool* pool = guiMessagesPool::getInstance())
                pool->postMessage(puiStateTop::kId, kStateLevelChoiceSwitchScreen, kStateLevelChoiceInGameRoot, 0, 0);
        return;
    }
    // A player input already selected is kept; otherwise the first active one is chosen before the
    // game is requested.
    if (auto* inputs = gcoInstanceAs<pcoInputManager>(gcoInputManager::getInstance());
        inputs && !inputs->getPlayerInput())
        inputs->selectFirstActivePlayerInput();
    // A choice of a level the library does not hold (none listed, or the
    // second one asked for by the host's mode with fewer) starts nothing.
    const puiLevelChoiceLibrary* library = puiLevelChoiceLibrary::getCurrent();
    if (!library || m_current < 0 || static_cast<uint32_t>(m_current) >= library->levels.getCount() || !sessions)
        return;
    const puiLevelChoiceEntry& level = library->levels[static_cast<uint32_t>(m_current)];
    sessions->requestNewGame(level.file.get(), level.startPlayer.get(), nullptr);
}
} // namespace ZendelGame
