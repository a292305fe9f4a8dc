/*
 * Decides whether the fight display is needed, and moves it through idle, starting, shown, ending
 * delay and ending as that answer changes. updateOpen asks isFightDisplayNeeded on each update,
 * opens the character and damage children while the answer is yes, and closes them only once the
 * ending animation is over; the info child is opened by startOpen instead. Apart from those
 * phases, the controlled character's life drives an alarm made of an animation, a mixer state and
 * a sound, which changes only when m_lowLife flips. updateClosing hides the scene and ends the
 * alarm, so that nothing keeps sounding after the display is gone.
 */
#include "Play/PlayGUI/puiStateInGameFight.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayGUI/puiStateInGameFightCharacter.h"
#include "Play/PlayGUI/puiStateInGameFightCharacterActions.h"
#include "Play/PlayGUI/puiStateInGameFightDamageInfo.h"
#include "Play/PlayGUI/puiStateInGameFightInfo.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameFight::s_classDefinition;
const char* puiStateInGameFight::getRegisteredName() { return "puiStateInGameFight"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameFight =
    puiStateInGameFight::s_classDefinition.initAbstract(&puiState::s_classDefinition, sizeof(puiStateInGameFight),
                                                        &puiStateInGameFight::getRegisteredName);

namespace
{
// The lines the children's allocations report to the host allocator.
constexpr uint32_t kCharacterLine = 20;
constexpr uint32_t kInfoLine = 21;
constexpr uint32_t kDamageLine = 22;
constexpr const char* kStateInGameFightSource = "PlayGUI\\puiStateInGameFight";
// The cutscenes of crossing an object hide the display.
constexpr int32_t kCrossingCutscene = 3;
constexpr int32_t kCrossSkill = 6;
constexpr int32_t kFinishOffPurpose = 15;

bool crossingCutscenePlays()
{
    const pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded();
    return cinematics && cinematics->isCinematicTypePlaying(kCrossingCutscene);
}

// A running skill that is a fight's: neither a crossing nor a finishing off.
bool isFightSkill(const pgmSkill* skill)
{
    // A null skill or one without a definition counts as no fight skill, so callers can pass the
    // current or a queued skill without testing it.
    const pliSkill* definition = skill ? skill->getDefinition() : nullptr;
    return definition && definition->type != kCrossSkill && definition->purpose != kFinishOffPurpose;
}
} // namespace

puiStateInGameFight::puiStateInGameFight() : puiState("puiStateInGameFight", kId) {}

void puiStateInGameFight::load()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    loadOwnScene(kSceneFile);
    // Both controls are searched inside m_scene, so the scene has to be loaded first. The phase
    // animations play on the first control and the life alarm's on the second.
    m_fightScene = service->findControlDeep("scn_fight", m_scene);
    m_lifeFrame = service->findControlDeep("grp_fight_life", m_scene);
    // m_character stands for all three children: they are created together, so a second load
    // reloads the scene but adds no duplicates.
    if (!m_character)
    {
        m_character = CommonCore::create<puiStateInGameFightCharacter>(kStateInGameFightSource, kCharacterLine,
                                                                       puiGetFightPanelTag());
        addChild(m_character);
        m_info = CommonCore::create<puiStateInGameFightInfo>(kStateInGameFightSource, kInfoLine);
        addChild(m_info);
        m_damage = CommonCore::create<puiStateInGameFightDamageInfo>(kStateInGameFightSource, kDamageLine);
        addChild(m_damage);
    }
    // The scene stays hidden until startOpen shows it.
    service->setVisible(m_scene, false);
    guiState::load();
}

// The order of the tests sets their priority: an active pause shows the display even during a
// crossing cutscene, while that cutscene overrides skills, life and fights. After that, one player
// character meeting one condition is enough. With checkLife false, wounds alone do not count.
bool puiStateInGameFight::isFightDisplayNeeded(bool checkLife) const
{
    pgmGAcGameState* gameState = puiGetGameState();
    if (!gameState)
        return false;
    if (gameState->isActivePause())
        return true;
    if (crossingCutscenePlays())
        return false;
    const pgmFightManager* fights = pgmFightManager::getInstance();
    for (uint32_t i = 0; i < gameState->getPlayerCharacterCount(); ++i)
    {
        pgmGAcCharacter* character = gameState->getPlayerCharacter(i);
        pgmGCoSkillController* skills = character ? pgmGCoSkillController::getFromActor(character) : nullptr;
        pgmCharacterState* state = character ? character->getCharacterState() : nullptr;
        // A character lacking either part is passed over entirely, including the fight test at the
        // end of the loop.
        if (!skills || !state)
            continue;
        if (isFightSkill(skills->getCurrentSkill()))
            return true;
        // Queued skills count too, so the display is already needed before the first of them
        // starts running.
        for (int32_t q = 0; q < skills->getQueuedCount(); ++q)
            if (isFightSkill(skills->getQueuedSkill(q)))
                return true;
        // The comparison is exact: a ratio of 0.99 keeps the display needed, and only 1.0 lets it
        // go.
        if (checkLife && state->getLifeRatio() != 1.0f)
            return true;
        if (fights && fights->isActorInFight(character))
            return true;
    }
    return false;
}

// The phases wait for the end of these animations: played looped they would
// never end, and the display would stay in its starting or ending phase.
void puiStateInGameFight::playOnScene(const char* animation)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_fightScene, animation, 1.0f);
}

// Meant for changes of state only: updateOpen calls it when the low-life answer differs from
// m_lowLife. Calling it on every update would restart the animation and the sound each time.
void puiStateInGameFight::setLowLifeAlarm(bool on)
{
    Zendel::zdiGuiService* service = guiGuiService();
    pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance();
    if (!on)
    {
        switchAlarmOff();
        return;
    }
    if (service)
        service->playAnimationLooped(m_lifeFrame, "LoopLifeLow", 2.0f);
    if (mixer)
        mixer->activateState(kLowLifeMixerState);
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        // A sound still kept from before is not left running unreachable.
        if (m_lowLifeSound)
            host->stopSound(m_lowLifeSound);
        // Cleared before the address is passed on, so the member cannot go on naming the stopped
        // sound if no new handle is written.
        m_lowLifeSound = 0;
        host->playSound(&m_lowLifeSound, 0, "bk_ui.pgz", "ui_ingame_low_life", 0);
    }
}

// Does not depend on the alarm being on, which lets updateClosing call it unconditionally; with no
// sound kept, the stop is skipped.
void puiStateInGameFight::switchAlarmOff()
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimationLooped(m_lifeFrame, "LifeOk", 1.0f);
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->deactivateState(kLowLifeMixerState);
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface(); host && m_lowLifeSound)
        host->stopSound(m_lowLifeSound);
    m_lowLifeSound = 0;
}

void puiStateInGameFight::startOpen()
{
    guiState::startOpen();
    // Shown without the state's visible mark: the display takes no input,
    // and a visible child would keep the player's input from the overlay
    // that hands it to the controlled character.
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        service->showScene(m_scene, true);
        service->setVisible(m_scene, true);
    }
    if (m_info)
        m_info->open();
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(puiStateInGameFightCharacterActions::kId, puiStateInGameFightCharacterActions::kRefresh, 0, 0,
                          0);
    // Each opening starts again from idle, whatever phase the last one ended in. If a fight is
    // already under way, the next updateOpen plays the start animation.
    m_phase = PHASE_IDLE;
    playOnScene("End_EndFight");
}

void puiStateInGameFight::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInGameFight::updateOpen(const gcoFrameData* frame)
{
    Zendel::zdiGuiService* service = guiGuiService();
    const float step = frame ? frame->durations[0] : 0.0f;
    if (m_endDelay > 0.0f)
        m_endDelay -= step;
    const bool needed = isFightDisplayNeeded(true);
    // The braced list needs a single element type, hence the casts to the common base. The
    // children are opened in whatever phase the display is, so they are there before the start
    // animation plays.
    if (needed)
        for (guiState* child : {static_cast<guiState*>(m_character), static_cast<guiState*>(m_damage)})
            if (child)
                child->open();

    // Read once, before the switch: an animation started in this pass is first tested in the next
    // one. Without a GUI service it is false, so the phases that wait for an animation still move
    // on.
    const bool animating = service && service->isAnimationPlaying(m_fightScene);
    switch (m_phase)
    {
    case PHASE_IDLE:
        if (needed)
        {
            playOnScene("Start_StartFight");
            m_phase = PHASE_STARTING;
            if (guiMessagesPool* pool = guiMessagesPool::getInstance())
                pool->sendMessage(puiStateInGameFightCharacterActions::kId,
                                  puiStateInGameFightCharacterActions::kRefresh, 0, 0, 0);
        }
        break;
    case PHASE_STARTING:
        // The need is not looked at here. If it ends during the start animation, that animation
        // still plays out, and the shown phase then begins the ending.
        if (!animating)
            m_phase = PHASE_SHOWN;
        break;
    case PHASE_SHOWN:
        if (!needed)
        {
            // The delay bridges short gaps: if the need returns during it, the phase goes back to
            // shown and no animation is replayed.
            m_phase = PHASE_ENDING_DELAY;
            m_endDelay = kEndDelay;
        }
        break;
    case PHASE_ENDING_DELAY:
        if (needed)
            m_phase = PHASE_SHOWN;
        else if (m_endDelay < 0.0f || crossingCutscenePlays())
        {
            playOnScene("Start_EndFight");
            m_phase = PHASE_ENDING;
            // The secondary target latch is released as the ending begins, not when its animation
            // is over.
            if (m_info)
                m_info->clearSecondaryTargetLatch();
        }
        break;
    case PHASE_ENDING:
        // A need that returns during the ending animation restarts the start animation straight
        // away, and the children, not yet asked to close, simply stay.
        if (needed)
        {
            playOnScene("Start_StartFight");
            m_phase = PHASE_STARTING;
        }
        else if (!animating)
        {
            m_phase = PHASE_IDLE;
            // Closing waits until the ending animation is over, because the two children would
            // otherwise vanish in the middle of it. The info child is left open.
            for (guiState* child : {static_cast<guiState*>(m_character), static_cast<guiState*>(m_damage)})
                if (child)
                    child->requestClose();
        }
        break;
    default:
        break;
    }

    pgmGAcGameState* gameState = puiGetGameState();
    pgmGAcCharacter* controlled = gameState ? gameState->getControlledCharacter() : nullptr;
    // With no controlled character or no state, the alarm stays as it was. After a switch of
    // character, the new one's life is compared with the same m_lowLife flag.
    if (pgmCharacterState* state = controlled ? controlled->getCharacterState() : nullptr)
    {
        // The ratio is scaled to a percentage, so 0.25 is compared as 25. A value equal to
        // kLowLife is not low.
        const bool low = state->getLifeRatio() * 100.0f < kLowLife;
        if (low != m_lowLife)
        {
            setLowLifeAlarm(low);
            m_lowLife = low;
        }
    }
    puiState::updateOpen(frame);
}

void puiStateInGameFight::startClose() { puiState::startClose(); }

void puiStateInGameFight::updateClosing(const gcoFrameData*)
{
    // The display can be closed in any phase, so the latch is released here as well as at the
    // start of the ending.
    if (m_info)
        m_info->clearSecondaryTargetLatch();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_scene, false);
    switchAlarmOff();
    // Reset together with the alarm: if life is still low at the next opening, the comparison in
    // updateOpen sees a change and raises the alarm again. Left true, the alarm would stay silent.
    m_lowLife = false;
    nextTransitionPhase();
}

void puiStateInGameFight::onClosed()
{
    puiState::onClosed();
    // Undoes the showScene call of startOpen; updateClosing has only cleared the visibility.
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->showScene(m_scene, false);
}
} // namespace ZendelGame
