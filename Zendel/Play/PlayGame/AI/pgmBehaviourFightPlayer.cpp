/*
 * Drives stance changes and attacks in a fight, with one step for player type characters and
 * another for the rest. After the fight base's update, the player step counts two timers down and
 * plays stance change actions, while the companion step launches skills, either to attack or to
 * change stance. Both steps use m_calmDownTimer, but the companion step also treats kTimerOff in
 * it as a switched-off state. Successful launches go to the base's log.
 */
#include "Play/PlayGame/AI/pgmBehaviourFightPlayer.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmActionEnums.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/AI/pgmSkillBehaviour.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/General/pliLibEBoolean.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmBehaviourFightPlayer::s_classDefinition;

const char* pgmBehaviourFightPlayer::getRegisteredName() { return "pgmBehaviourFightPlayer"; }

gcoGameObject* pgmBehaviourFightPlayer::create()
{
    return CommonCore::create<pgmBehaviourFightPlayer>("PlayGame\\pgmBehaviourFightPlayer", __LINE__);
}

[[maybe_unused]] static const bool s_pgmBehaviourFightPlayerRegistered =
    pgmBehaviourFightPlayer::s_classDefinition.initWithFactory(
        &pgmBehaviourFightPlayerBase::s_classDefinition, sizeof(pgmBehaviourFightPlayer),
        &pgmBehaviourFightPlayer::getRegisteredName, &pgmBehaviourFightPlayer::create);

namespace
{
// A null frame counts as no time passed, so the timers stand still.
float frameTime(const gcoFrameData* frame) { return frame ? frame->durations[0] : 0.0f; }

bool isPlayerCharacter(gcoGameActor* actor)
{
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
    return definition && int32_t(definition->type.get()) == pliLibECharacterType_PLAYER;
}

bool isMoving(gcoGameActor* actor)
{
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    const pgmGCoMovementController* movement = character ? character->getMovementController() : nullptr;
    return movement && pgmLength2DSquared(movement->getVelocity()) > 0.0f;
}
} // namespace

pgmBehaviourFightPlayer::pgmBehaviourFightPlayer() { createSkillBehaviour(kSkillBehaviourKind); }

void pgmBehaviourFightPlayer::setDefinition(const pliBehaviour* definition)
{
    pgmBehaviourFightPlayerBase::setDefinition(definition);
    // Replaces what the base has just read from the definition, so the stance request in the
    // base's onDeactivate is not made. It has to follow the base call, which would overwrite it.
    m_keepStance = pliLibEBoolean_FALSE;
}

void pgmBehaviourFightPlayer::update(const gcoFrameData* frame)
{
    pgmBehaviourFight::update(frame);
    // An owner that is no character, or has no definition, also takes the companion step.
    if (isPlayerCharacter(getOwnerActor()))
        playerStanceStep(frame);
    else
        companionStep(frame);
}

void pgmBehaviourFightPlayer::playStanceChange(int32_t actionType)
{
    gcoGameActor* owner = getOwnerActor();
    pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(owner);
    if (!actions)
        return;
    // The action is looked up for the stance the character is leaving; if the set has none,
    // nothing is played.
    const pliActionInfo* definition = actions->getActionSet().findAction(actions->getStance(), actionType, owner);
    if (definition)
        actions->playSecondaryAction(definition, pgmActionPriority_HIGH, 0.0f, false, pgmActionBlendMode_FROM_INFO);
}

void pgmBehaviourFightPlayer::playerStanceStep(const gcoFrameData* frame)
{
    gcoGameActor* owner = getOwnerActor();
    pgmFightManager* manager = pgmFightManager::getInstance();
    pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(owner);
    if (!actions)
        return;
    const bool inFight = manager && manager->isActorInFight(owner);
    const bool underAttack = pgmIsAttackedByAnyone(pgmGetFightingCharacter(owner));
    const bool busy = pgmIsUsingSkill(owner);
    const bool secondary = actions->getSecondaryAction() != nullptr;
    const int32_t stance = actions->getStance();
    const float dt = frameTime(frame);

    if (secondary || busy)
    {
        // Reloaded on each frame of a skill or secondary action, so both delays are measured from
        // its end.
        m_calmDownTimer = kCalmDownAfterSkill;
        m_goOffensiveTimer = kGoOffensiveAfterSkill;
        // A sneaking character that has to fight drops its cover at once.
        if (!secondary && (inFight || underAttack) && stance == pliLibEActionStance_STEALTH)
        {
            // Replaces the 0.1 seconds set just above, so if the skill ends while the character
            // still sneaks, the next step does not wait.
            m_goOffensiveTimer = kTimerOff;
            playStanceChange(pliLibEActionType_TO_OFFENSIVE);
        }
    }
    else if ((inFight && stance == pliLibEActionStance_NORMAL) ||
             ((inFight || underAttack) && stance == pliLibEActionStance_STEALTH))
    {
        // After a skill the 0.1 seconds run out first: with frames of 0.04 the timer goes 0.06,
        // 0.02, -0.02 and the change is played on the third. From the initial -1 it is played on
        // the first frame. The timer stays below zero, so the request is repeated until another
        // branch is taken.
        m_goOffensiveTimer -= dt;
        if (m_goOffensiveTimer < 0.0f)
            playStanceChange(pliLibEActionType_TO_OFFENSIVE);
    }
    else if (!inFight && stance == pliLibEActionStance_OFFENSIVE)
    {
        m_calmDownTimer -= dt;
        if (m_calmDownTimer < 0.0f)
            playStanceChange(pliLibEActionType_TO_NORMAL);
    }

    // The stance is read again because the code above may have changed it.
    if (inFight && actions->getStance() == pliLibEActionStance_OFFENSIVE && manager)
        manager->startFightMusic();
}

void pgmBehaviourFightPlayer::companionStep(const gcoFrameData* frame)
{
    gcoGameActor* owner = getOwnerActor();
    pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(owner);
    pgmGCoSkillController* skills = ownerSkills();
    const bool engaged = ownerEngagement() != pgmFightEngagement_NONE;
    const bool hasSkill = ownerHasSkill();
    const bool busy = hasSkill || (actions && actions->isAnimationWeightAbove(0.0f));
    // Asked before the early return below, so it runs even on frames where a secondary action is
    // playing.
    const bool attack = shouldAutoAttack(frame);
    // A secondary action suspends the rest of the step, so neither the idle time nor the calm-down
    // timer advances.
    if (actions && actions->getSecondaryAction())
        return;
    updateIdleTime(frame, busy, engaged);

    const int32_t stance = actions ? actions->getStance() : int32_t(pliLibEActionStance_NORMAL);
    if (attack && !hasSkill)
    {
        // At rest a companion first takes its fighting stance (the last one
        // it wanted) through the skill that leads there; it attacks from it.
        if (stance == pliLibEActionStance_NORMAL)
        {
            if (actions)
                launchStanceChange(frame, actions->getLastDesiredStance());
        }
        else if (launchCompanionAttack(frame) && skills)
            skills->setAutoAttack(pgmGCoSkillController::kAutoAttackOn);
    }

    if (engaged)
    {
        // Reloaded on each engaged frame, so the 1.5 seconds run from the last one. This also arms
        // the timer again after it was switched off.
        m_calmDownTimer = kCalmDownDelay;
        return;
    }
    // These cases pause the countdown without reloading it. The exact comparison with kTimerOff
    // works because that very value is assigned when the countdown ends. A stance other than the
    // last desired one means a change is still wanted, so calming down waits.
    if (m_calmDownTimer == kTimerOff || hasSkill || !actions || stance == pliLibEActionStance_NORMAL ||
        stance == pliLibEActionStance_STEALTH || stance != actions->getLastDesiredStance() || isMoving(owner))
        return;
    m_calmDownTimer -= frameTime(frame);
    if (m_calmDownTimer <= 0.0f)
    {
        // Switched off before the launch, so the way back is tried once and not again until the
        // character has been engaged.
        m_calmDownTimer = kTimerOff;
        // Calm again: the weapon goes away through the skill that leads back.
        launchStanceChange(frame, pliLibEActionStance_NORMAL);
        if (skills)
            skills->setAutoAttack(pgmGCoSkillController::kAutoAttackAssist);
    }
}

bool pgmBehaviourFightPlayer::launchStanceChange(const gcoFrameData* frame, int32_t stance)
{
    gcoGameActor* owner = getOwnerActor();
    pgmGCoSkillController* skills = ownerSkills();
    pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(owner);
    const pliSkill* definition =
        skills && actions ? skills->findStanceChangeSkill(actions->getStance(), stance) : nullptr;
    // A definition can be found just when both controllers exist, so skills may be used below
    // without another test.
    if (!definition)
        return false;
    const pliConditionContext context(owner->getWorld(), owner, owner);
    if (!skills->launchSkillDefinition(definition, context, kLaunchFlagsAI))
        return false;
    // Logged after the launch succeeded; without a frame the one kept by the last update gives the
    // time.
    logSkill(definition, owner, frame ? *frame : m_frame);
    return true;
}

bool pgmBehaviourFightPlayer::launchCompanionAttack(const gcoFrameData* frame)
{
    const pliSkill* definition = nullptr;
    gcoGameActor* target = nullptr;
    // The skill behaviour fills in both the skill and the target, which are read just when it
    // reports a launch.
    if (!m_skillBehaviour || !m_skillBehaviour->chooseAndLaunch(frame, &definition, &target))
        return false;
    logSkill(definition, target, frame ? *frame : m_frame);
    return true;
}
} // namespace ZendelGame
