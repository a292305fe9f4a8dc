/*
 * Runs the frame step of boss fights, with the differences between bosses held as settings in
 * m_traits. Once the gate is passed, update drops the current skill, asks pickTarget for a target
 * and then either selects a state or calls act, which chooses and launches a skill. The base
 * class's update closes the frame whichever way that went. The small helpers answer questions
 * about fighters or change the owner's movement and the camera, and give a neutral answer or do
 * nothing when a controller or fighter is missing.
 */
#include "Play/PlayGame/AI/pscBehaviourFightBoss.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightInstance.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"

namespace ZendelGame
{
pscBehaviourFightBoss::pscBehaviourFightBoss(const Traits& traits) : m_traits(traits)
{
    m_states.addState(kStateCannotFindTarget);
    m_states.addState(kStateAction);
}

bool pscBehaviourFightBoss::isOffensive(gcoGameActor* actor)
{
    pgmGCoActionController* actions = pgmGetActionController(actor);
    return actions && actions->getStance() == pliLibEActionStance_OFFENSIVE;
}

bool pscBehaviourFightBoss::isEngagedNear(gcoGameActor* actor, gcoGameActor* other)
{
    const pgmFightingCharacter* fighter = pgmGetFightingCharacter(actor);
    const pgmFightingCharacter* opponent = pgmGetFightingCharacter(other);
    // Only the opponent has to be engaged; the actor's own engagement is not asked for.
    return fighter && opponent && opponent->isEngaged() && pgmIsNearHostile(fighter, opponent);
}

bool pscBehaviourFightBoss::hasAsMeleeTarget(gcoGameActor* other, gcoGameActor* actor)
{
    // The arguments change places: the question is whether the second parameter is targeted by the
    // first.
    return pgmIsTargetedBy(actor, other);
}

bool pscBehaviourFightBoss::isStruckByAnyone(gcoGameActor* actor)
{
    const pgmFightingCharacter* fighter = pgmGetFightingCharacter(actor);
    return fighter && pgmIsAttackedByAnyone(fighter);
}

bool pscBehaviourFightBoss::hasEngagedNear(gcoGameActor* actor)
{
    const pgmFightingCharacter* fighter = pgmGetFightingCharacter(actor);
    const pgmFightInstance* instance = fighter ? fighter->getInstance() : nullptr;
    if (!instance)
        return false;
    // Stops at the first match and skips empty entries, so the cost grows with the number of
    // fighters in the instance.
    for (int32_t i = 0; i < instance->getCount(); ++i)
    {
        const pgmFightingCharacter* other = instance->getAt(i);
        if (other && isEngagedNear(actor, other->getActor()))
            return true;
    }
    return false;
}

float pscBehaviourFightBoss::attribute(gcoGameActor* actor, int32_t index)
{
    return pgmGetCharacterAttribute(actor, index);
}

float pscBehaviourFightBoss::draw() { return pgmRandomFloat(0.0f, 1.0f); }

void pscBehaviourFightBoss::setUrgentMove(bool on)
{
    if (pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(getOwnerActor()))
        actions->getDisplacementAction().setUrgentMove(on);
}

void pscBehaviourFightBoss::setCameraMode(int32_t mode)
{
    gcoGameActor* owner = getOwnerActor();
    // The camera is reached through the owner's world and its game state; if one link is missing,
    // the mode stays as it was.
    pgmGAcGameState* gameState = owner ? pgmGAcGameState::findInWorld(owner->getWorld()) : nullptr;
    if (pgmGAcCamera* camera = gameState ? gameState->getCamera() : nullptr)
        camera->setMode(mode);
}

void pscBehaviourFightBoss::onActivate()
{
    pgmBehaviourFight::onActivate();
    if (m_traits.urgentMove)
        setUrgentMove(true);
}

void pscBehaviourFightBoss::onDeactivate()
{
    pgmBehaviourFight::onDeactivate();
    // Switched off outright rather than put back to an earlier value.
    if (m_traits.urgentMove)
        setUrgentMove(false);
}

bool pscBehaviourFightBoss::passesGate()
{
    if (!canFight())
        return false;
    // This gate asks for nothing beyond canFight; the others also require a character action
    // controller and a skill controller.
    if (m_traits.gate == Gate::InFight)
        return true;
    gcoGameActor* owner = getOwnerActor();
    return pgmGetCharacterActionController(owner) && ownerSkills();
}

void pscBehaviourFightBoss::update(const gcoFrameData* frame)
{
    // Kept because act logs a launched skill with it. A null frame leaves the previous copy in
    // place and counts as zero time.
    if (frame)
        m_frame = *frame;
    const float frameTime = frame ? frame->durations[0] : 0.0f;
    gcoGameActor* me = getOwnerActor();
    if (me && passesGate())
    {
        // Comes before the target is known, so the current skill is given up even in a frame where
        // pickTarget answers false.
        pgmGiveUpCurrentSkill(me);
        gcoGameActor* target = nullptr;
        // False means nothing more is decided this frame; true with a null target is a different
        // answer and selects the state for having no target.
        if (pickTarget(frameTime, target))
        {
            pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(me);
            if (!target)
                selectState(kStateCannotFindTarget);
            else if (m_traits.waitsOnSecondary && actions && actions->getSecondaryAction())
                selectState(kStateAction);
            else
                act(me, target, frameTime);
        }
    }
    // The fight's own closing step.
    pgmBehaviourFight::update(frame);
}

void pscBehaviourFightBoss::act(gcoGameActor* me, gcoGameActor* target, float frameTime)
{
    pgmGCoSkillController* skills = ownerSkills();
    if (!skills)
        return;
    // The change is scaled by frame time, so it follows elapsed time and not the number of frames;
    // a zero frame time changes nothing.
    if (m_traits.needsSlotFirst && !pgmHasSurroundingSlotOf(me, target))
    {
        // No room around the target: the boss cares less for it for now.
        pgmAddAggroBetween(pgmGetFightingCharacter(me), pgmGetFightingCharacter(target), frameTime * kAggroBackOff);
        return;
    }
    const pliConditionContext context(me->getWorld(), me, target);
    int32_t stopReason = 0;
    pgmSkill* skill = nullptr;
    // Both choosers need an idle controller, and this one goes first; the slot's skill is chosen
    // only if it gives nothing. While the controller is busy, skill stays null and act ends below.
    if (skills->getState() == pgmSkillControllerState_IDLE)
        skill = pgmChooseToOffensiveSkill(context, &stopReason);
    if (!skill && skills->getState() == pgmSkillControllerState_IDLE)
        skill = pgmChooseSkillInSlot(context, choosePurpose(me, target));
    if (!skill)
        return;
    // The reason stays 0 unless the first chooser sets it. The stops must precede the launch, or
    // stopAllSkills would reach the new skill as well.
    if (stopReason != 0)
    {
        skills->stopCurrentSkill(stopReason, false, pgmGCoSkillController::kStopPriorityLimit);
        skills->stopAllSkills(stopReason);
    }
    const pliSkill* definition = skill->getDefinition();
    // The delays are set before the launch hands the skill over.
    if (m_traits.delays == Delays::Randomized)
        pgmRandomizeSkillDelays(me, target, skill);
    else if (m_traits.delays == Delays::Cleared)
    {
        // Both delays become the range 0 to 0, leaving nothing to draw. With a setting other than
        // these two, the skill keeps the delays it was made with.
        skill->setRandomDelayA(0.0f, 0.0f);
        skill->setRandomDelayB(0.0f, 0.0f);
    }
    // A refused launch has already freed the skill.
    if (!skills->launchSkill(skill, kLaunchFlagsAI))
        return;
    // Reached only after an accepted launch, so a refused one leaves m_currentTarget unchanged and
    // logs nothing.
    if (definition)
    {
        logSkill(definition, target, m_frame);
        m_currentTarget = target;
    }
}
} // namespace ZendelGame
