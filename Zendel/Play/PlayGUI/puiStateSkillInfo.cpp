/*
 * Runs a prompt scene that stays invisible after opening until updateOpen has seen a skippable
 * action for long enough. updateOpen looks through the player characters and keeps two countdowns
 * in the object, m_showDelay until the prompt appears and m_skipTimer from the key press to the
 * skip itself. Opening puts the scene up with its root still hidden, and closing hides that root
 * again before onClosed takes the scene down.
 */
#include "Play/PlayGUI/puiStateSkillInfo.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkillCross.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateSkillInfo::s_classDefinition;
const char* puiStateSkillInfo::getRegisteredName() { return "puiStateSkillInfo"; }
// The bool exists only to make the call run during static initialisation. The definition above
// must stay ahead of it, because the statics of one source file are initialised in the order they
// are written.
[[maybe_unused]] static const bool s_registeredPuiStateSkillInfo = puiStateSkillInfo::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStateSkillInfo), &puiStateSkillInfo::getRegisteredName);

namespace
{
constexpr uint32_t kPromptFlags = 0x2000;
} // namespace

puiStateSkillInfo::puiStateSkillInfo() : puiState("puiStateSkillInfo", kId) {}

void puiStateSkillInfo::load()
{
    if (Zendel::zdiGuiService* service = loadOwnScene(kSceneFile))
    {
        service->setVisible(m_scene, false);
        service->setFlags(service->findControl("scn_ingame_skill_info", m_scene), kPromptFlags, 1, 0);
    }
    guiState::load();
}

void puiStateSkillInfo::showPrompt(bool shown)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_scene, shown);
}

// Shown without the state's visible mark: the prompt reads its key itself,
// and a visible child would keep the player's input from the overlay that
// hands it to the controlled character.
void puiStateSkillInfo::startOpen()
{
    puiState::startOpen();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->showScene(m_scene, true);
}

void puiStateSkillInfo::onClosed()
{
    puiState::onClosed();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->showScene(m_scene, false);
}

void puiStateSkillInfo::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateSkillInfo::updateClosing(const gcoFrameData*)
{
    showPrompt(false);
    nextTransitionPhase();
}

void puiStateSkillInfo::updateOpen(const gcoFrameData* frame)
{
    pgmGAcGameState* gameState = puiGetGameState();
    if (!gameState)
        return;
    pgmGCoSkillController* skippable = nullptr;
    for (uint32_t i = 0; i < gameState->getPlayerCharacterCount() && !skippable; ++i)
    {
        pgmGCoSkillController* skills = pgmGCoSkillController::getFromActor(gameState->getPlayerCharacter(i));
        if (skills && skills->canSkipCurrentSkill())
            skippable = skills;
    }
    if (!skippable)
    {
        // The delay is below its full value only after a countdown has begun, so hiding and
        // rearming happen once and not on every idle frame.
        if (m_showDelay < kShowDelay)
        {
            showPrompt(false);
            m_showDelay = kShowDelay;
        }
        puiState::updateOpen(frame);
        return;
    }
    const float step = frame ? frame->durations[0] : 0.0f;
    // With steps of 0.4 the delay goes 1.0, 0.6, 0.2, -0.2 and the prompt shows on the third
    // frame. From then on the outer test fails, so showPrompt(true) is not repeated.
    if (m_showDelay > 0.0f)
    {
        m_showDelay -= step;
        if (m_showDelay <= 0.0f)
            showPrompt(true);
    }
    Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
    // The key works before the prompt is visible, since m_showDelay is not tested here. While a
    // skip is counting down, the first condition keeps a second press from starting another fade.
    if (m_skipTimer <= 0.0f && input && input->isKeyPressed(kSkillSkip))
    {
        input->setKeyState(kSkillSkip, false);
        const pgmSkill* current = skippable->getCurrentSkill();
        const bool crossing = current && current->isKindOf(&pgmSkillCross::s_classDefinition);
        const float time = crossing ? kCrossSkipTime : kSkipTime;
        // The timer and the fade-out share one length, so the skip falls where the screen has gone
        // dark.
        m_skipTimer = time;
        if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        {
            uint32_t black[3] = {0, 0, 0};
            host->fadeScreen(time, 0.001f, time, false, false, black);
        }
    }
    else if (m_skipTimer > 0.0f)
    {
        m_skipTimer -= step;
        if (m_skipTimer <= 0.0f)
            skippable->skipCurrentSkill();
    }
    puiState::updateOpen(frame);
}
} // namespace ZendelGame
