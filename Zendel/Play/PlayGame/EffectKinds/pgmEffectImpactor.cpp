/*
 * Runs a skill's blow from launch to impact. bindContainer takes attacker, target and rolled
 * attack result from the instance context, and schedule sets how long the blow travels. While
 * m_startTimer runs down, update slides the attacker, resolves the attack again on each pass and,
 * inside the lead time, plays one reaction. Each reaction raises a flag read by hasReacted, which
 * freezes m_attackResult so that onStart settles damage, events and children with the result the
 * target reacted to. m_slide, embedded here, judges reach, and its verdict decides both misses and
 * reactions.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectImpactor.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Items/pgmEquipmentItem.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/Effects/pgmSkillEffectLifeController.h"
#include "Play/PlayGame/Effects/pgmScratchEffectContext.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayGame/Fights/pgmTargetSelection.h"
#include "Play/PlayLibrary/Actions/pliActionSkillSet.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectImpactor.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Effects/pliEventEffectSet.h"
#include "Play/PlayLibrary/Fights/pliFight.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/Items/pliLibEEquipmentSlot.h"
#include "Play/PlayLibrary/Items/pliLibEEquipmentType.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

#include <cmath>
#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectImpactor::s_classDefinition;

const char* pgmEffectImpactor::getRegisteredName() { return "EffectImpactor"; }

gcoGameObject* pgmEffectImpactor::create()
{
    return CommonCore::create<pgmEffectImpactor>("PlayGame\\pgmEffectImpactor.cpp", __LINE__);
}

// The bool exists so that initWithFactory runs during static initialization. The definition above
// comes earlier in the same file, so it is constructed before this line uses it; keep that order.
[[maybe_unused]] static const bool s_effectImpactorRegistered = pgmEffectImpactor::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectImpactor), &pgmEffectImpactor::getRegisteredName,
    &pgmEffectImpactor::create);

namespace
{
using CommonCore::zdVec3;

// Half of pi: acquireTarget skips a candidate more than 90 degrees to either side of the facing.
constexpr float kEffectImpactorQuarterTurn = 1.5707964f;
constexpr float kFullTurn = 6.2831855f;
// The reaction lead of a blow without target, in frames.
constexpr float kLeadFramesWithoutTarget = 5.0f;
// The candidates' measure: hostile characters, by distance and angle.
constexpr uint32_t kCandidateFlags = pgmTargetFlags_HOSTILE | pgmTargetFlags_DISTANCE | pgmTargetFlags_ANGLE;
// The reaction actions recorded after a counter.
constexpr int32_t kParryCounterAction = pliLibEActionType_PARRY_COUNTER;
constexpr int32_t kDodgeCounterAction = pliLibEActionType_DODGE_COUNTER;
// How reactions and blocked actions play as secondary actions.
constexpr int32_t kEffectImpactorReactionPriority = pgmActionPriority_VERY_HIGH;
// The parameter of IMPACT_RECEIVED: a hit, a parry, a parry on a shield.
constexpr int32_t kEventHit = 4, kEventParried = 1, kEventShield = 2;
// The counter skills' launch flag: as the artificial intelligence's.
constexpr int32_t kCounterLaunchFlags = pgmSkillLaunchFlag_FROM_AI;
// The secondary action slot and the priority the counter clears.
constexpr int32_t kActionSlotMask = 2;
constexpr float kDefaultBlend = -1.0f;

// A range test, so it relies on the parry codes staying contiguous from kParry to kParryElec. A
// code inserted between them would count as a parry for the parry clock and for the counter.
bool isParry(int32_t code) { return code >= pgmAttackResult::kParry && code <= pgmAttackResult::kParryElec; }

// Impactors that do not make a death violent.
bool isGentleImpactor(int32_t type)
{
    return type == pliLibEAttackImpactorType_PUSH || type == pliLibEAttackImpactorType_SHOCK ||
           type == pliLibEAttackImpactorType_EXPLOSION || type == pliLibEAttackImpactorType_RANGED;
}

// The action of that type in the actor's action set for its stance; null
// without controller or action.
pliActionInfo* findActionOfType(gcoGameActor* actor, int32_t type)
{
    pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(actor);
    // Type 0 stands for no action. onStart passes it when the blow was not blocked, and the null
    // returned here is what keeps the attacker from playing anything.
    if (!actions || type == 0)
        return nullptr;
    return actions->getActionSet().findAction(actions->getStance(), type, actor);
}
} // namespace

const pliSkill* pgmEffectImpactor::findSkill() const
{
    return m_context ? pgmFindLinkedElement<pliSkill>(m_context->getHeader()) : nullptr;
}

void pgmEffectImpactor::buildLaunchContext(pgmEffectContext& out, gcoGameActor* owner, gcoGameActor* source) const
{
    // The container's context is copied first because the owner, the target and the reaction
    // action written below must replace the copied ones. playReaction passes the struck character
    // as owner and the attacker as source; onStart passes them the other way round.
    const pgmEffectContainer* container = m_context ? m_context->getContainer() : nullptr;
    if (container)
        out.copy(container->getContext());
    out.setOwner(owner);
    out.getTarget() = pgmEffectSource(source, m_attackResult);
    // Takes m_reactionAction as it stands now, so the reaction has to be chosen before this call.
    // Both callers do it in that order.
    out.getAttackResult().reactionActionType = m_reactionAction;
}

void pgmEffectImpactor::showDebugText(const gcoGameActor* actor, const char* text)
{
    pgmAddCharacterEffectInfo(actor, text, 0, true);
}

bool pgmEffectImpactor::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    pgmEffect::drawDebugDetails(transform, debugFlags);
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return false;
    const float size[3] = {10.0f, 10.0f, 10.0f};
    const float point[3] = {m_impactPoint.x, m_impactPoint.y, m_impactPoint.z};
    draw->drawBox(point, size, 200, 0, 150, 255, 0);
    if (m_attacker)
    {
        // The slide: from the attacker to its goal.
        const zdVec3 from = m_attacker->getPosition();
        const float a[3] = {from.x, from.y, from.z};
        const float b[3] = {m_slide.goal.x, m_slide.goal.y, m_slide.goal.z};
        draw->drawLine(a, b, 200, 0, 150, 255, 0);
    }
    return true;
}

bool pgmEffectImpactor::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // Set after the base call and whatever that call returned, so the flag is present even when
    // the binding fails.
    m_flags |= kFlagStopSelf;
    return bound;
}

bool pgmEffectImpactor::bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context)
{
    // The result is kept rather than returned at once, because one kind of refusal is accepted
    // below. The target is taken from the subject in either case.
    bool bound = pgmEffect::bindContainer(parent, context);
    m_target = context ? pgmGAcCharacter::fromActor(context->getSubject()) : nullptr;
    // A refusal is final unless there is a context, no target actor was named and the subject is
    // the owner itself.
    if (!bound)
    {
        // Launched on the attacker itself with no one aimed at: it strikes
        // nothing, but the blow still comes (its children, its events).
        if (!context || context->getTargetActor() || context->getSubject() != context->getOwner())
            return false;
        m_target = nullptr;
        m_blocked = 0;
        // With kNone, update goes no further than the base call: no slide, no resolution and no
        // reaction.
        m_state = kNone;
        bound = true;
    }
    m_attacker = pgmGAcCharacter::fromActor(context->getOwner());
    // The rolls made at launch are the starting result; resolveHit later passes this same object
    // to the fight manager, which works on it.
    m_attackResult = context->getAttackResult();

    const auto* definition = static_cast<const pliEffectImpactor*>(m_definition);
    if (definition)
    {
        m_orientToTarget = definition->orientToTarget;
        m_slide.impactDistance = definition->impactDistance;
        m_slide.impactRadius = definition->impactDistanceRadius;
        m_slide.maxSlideSpeed = definition->maxSlideDistPerSec;
        m_damageMult = definition->damageMult;
        m_waveSpeed = definition->waveSpeed;
    }

    // Without a skill there is neither reach nor attack to resolve. kEnded makes schedule and
    // update stop after their base calls, and the return comes before the look-at push, so
    // clearContext has nothing to undo.
    const pliSkill* skill = findSkill();
    if (!skill)
    {
        m_state = kEnded;
        return false;
    }
    const auto* launcher = pgmFindLinkedElement<pliActionSkillSet>(context->getHeader());
    // The reach comes from the linked action skill set, then from the skill, then from the
    // default. A launcher with maxDist 350 gives 350; with no launcher and a skill range of -1 the
    // result is kDefaultMaxRange, 200.
    m_maxRange = launcher ? float(launcher->maxDist) : -1.0f;
    if (m_maxRange == -1.0f)
    {
        const float range = pliSkill::getMaxRange(skill);
        m_maxRange = range >= 0.0f ? range : kDefaultMaxRange;
    }

    // Without a target the impact point lies straight ahead of the attacker at full reach: with a
    // range of 200, 200 units along its X axis. It also serves as the impact position of a miss.
    if (m_target)
        m_impactPoint = m_target->getPosition();
    else if (m_attacker)
        m_impactPoint = m_attacker->getPosition() + m_attacker->getAxisX() * m_maxRange;
    m_targetPoint = m_impactPoint;

    // Pushed last, once the early returns are behind. The handle identifies this effect's own
    // entry on the state's stack, and m_lookAtPushed records that there is one to remove.
    if (pgmCharacterState* state = pgmGetCharacterState(m_attacker))
    {
        m_lookAtHandle = state->pushStateValue(pliECharacterStateType_LOOKAT_CONSTRAINTS, 1);
        m_lookAtPushed = true;
    }
    return bound;
}

void pgmEffectImpactor::clearContext()
{
    // The pushed flag makes a second call harmless. The removal comes before the base call, while
    // the attacker's state and the handle are still at hand.
    if (m_lookAtPushed)
        if (pgmCharacterState* state = pgmGetCharacterState(m_attacker))
            state->removeStateValue(pliECharacterStateType_LOOKAT_CONSTRAINTS, m_lookAtHandle);
    m_lookAtPushed = false;
    pgmEffect::clearContext();
}

void pgmEffectImpactor::schedule()
{
    pgmEffect::schedule();
    // A wave speed of zero or less, such as the default -1, adds no delay and also keeps the
    // division below away from zero.
    if (m_state == kEnded || !(m_waveSpeed > 0.0f))
        return;
    // The travel time is added to the timer the base has set: an edge distance of 300 at a wave
    // speed of 600 postpones the blow by 0.5. The distance is taken once, so later movement of the
    // target does not change the delay.
    const float distance = pgmGetCharacterEdgeDistance(m_attacker, m_target);
    if (distance > 0.0f)
        m_startTimer += distance / m_waveSpeed;
}

void pgmEffectImpactor::cancelSlide()
{
    // Compares the current order's controller with m_slide, so a displacement started by something
    // else is left running. The order holds a pointer to a member of this effect, which is why
    // onStop must come through here.
    pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(m_attacker);
    if (actions && actions->getCurrentOrder().controller == &m_slide)
        actions->cancelDisplacement(nullptr);
}

void pgmEffectImpactor::slideToTarget(const gcoFrameData* frame)
{
    if (!m_attacker)
        return;
    pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(m_attacker);
    // The slide lasts while the blow is still to come and the target has not dodged. Once either
    // condition fails, the last lines of the method cancel it.
    if (m_startTimer > 0.0f && !m_dodged)
    {
        // Both limits are refreshed on each pass, since the time left shrinks and the attribute
        // may change. The attribute counts full turns: 0.5 becomes about 3.14 radians.
        m_slide.timeLeft = m_startTimer;
        m_slide.maxTurnSpeed =
            pgmGetCharacterAttribute(m_attacker, pliLibECharacterAttribute_ROTATION_SPEED) * kFullTurn;
        pgmDisplacementOrder order;
        if (m_target && m_target != m_attacker)
            order = pgmMakeDisplacementOrder(m_target, 0,
                                             pgmGetCharacterEdgeDistance(m_attacker, m_target) + m_slide.impactDistance,
                                             -1.0f, -1.0f, &m_slide);
        else if (actions && actions->inputVelocityRaw.length() > 0.0f)
        {
            // No one to strike: the blow goes where the attacker is pushed.
            const zdVec3 direction = actions->inputVelocityRaw.normalized();
            order =
                pgmMakeDisplacementOrderToPositionFacing(m_attacker->getPosition() + direction, direction, &m_slide);
            order.requester = &m_slide;
            actions->startDisplacement(order);
        }
        // Marks the order as the slide's own before it is stepped or started.
        order.requester = &m_slide;
        if (order.request.target.isValid())
        {
            // The verdict before the step is kept so that MISSED appears only on the change from
            // reachable to out of reach, not on each later pass.
            const int32_t before = m_slide.verdict;
            m_slide.step(frame, order, *m_attacker);
            if (before == pgmEffectImpactorDisplacementController::kVerdictReachable &&
                m_slide.verdict == pgmEffectImpactorDisplacementController::kVerdictOutOfReach)
                showDebugText(m_attacker, "MISSED");
            // m_missed comes from an earlier resolveHit, because update slides before it resolves.
            // An attacker that loses its reach in this step therefore stops sliding on a later
            // pass.
            if (m_missed)
                cancelSlide();
            else if (actions)
                actions->startDisplacement(order);
        }
        else
            cancelSlide();
    }
    if (m_startTimer <= 0.0f || m_dodged)
        cancelSlide();
}

void pgmEffectImpactor::acquireTarget(const pliSkill* skill)
{
    // Lets the attacker refresh its own targeting first, so that the locked target read below
    // reflects this skill. If no candidate passes the tests, m_target keeps the value it had.
    m_attacker->autoTarget(skill, pgmTargetKind_AUTO_TARGET, pgmTargetSearchMode_ENEMIES);
    m_candidates.clear();
    // The movement input replaces the body's facing when it is longer than 0.001, so a player
    // pushing sideways looks for targets on that side. The threshold keeps a near-zero input from
    // giving a meaningless direction.
    zdVec3 facing = m_attacker->getAxisX();
    if (pgmGCoCharacterActionController* actions = m_attacker->getActionController())
        if (actions->inputVelocityRaw.length() > 0.001f)
            facing = actions->inputVelocityRaw;
    // The locked target skips the collection and its checks, so its verdict is set to valid by
    // hand. It is still measured, because the angle test below applies to it too.
    if (gcoGameActor* locked = m_attacker->getTargetByType(pgmTargetKind_LOCKED_TARGET))
    {
        pgmTargetCandidate candidate;
        candidate.init();
        candidate.character = locked;
        candidate.verdict = pgmTargetVerdict_VALID;
        pgmMeasureTargetCandidate(candidate, m_attacker, facing, kCandidateFlags);
        m_candidates.pushBack(candidate);
    }
    // The locked target stays first; the others follow, best scored first.
    if (!m_context->getTargetActor())
    {
        // Collected and sorted in a separate list so that sorting cannot move the locked target
        // from the front. When the launch named a target, this part is skipped and the list holds
        // the locked target at most.
        m_around.clear();
        pgmCollectTargetCandidates(m_attacker, facing, kCandidateFlags, m_around);
        pgmSortTargetCandidates(m_around, &pgmCompareTargetScore);
        for (const pgmTargetCandidate& candidate : m_around)
            if (!m_candidates.pushBack(candidate))
                break;
    }
    // The first candidate that passes wins, so the order of the list is the order of preference.
    // One at 100 degrees, about 1.75 radians, is skipped even if it is locked or scores best.
    for (const pgmTargetCandidate& candidate : m_candidates)
    {
        pgmGAcCharacter* character = pgmGAcCharacter::fromActor(candidate.character);
        if (std::fabs(candidate.angle) > kEffectImpactorQuarterTurn || !character ||
            !pgmFightManager::isHostile(m_attacker, character))
            continue;
        // Built with the same distance and controller as the order in slideToTarget, so the reach
        // judged here is the reach of the slide that will follow. Change both together.
        const pgmDisplacementOrder order = pgmMakeDisplacementOrder(
            character, 0, pgmGetCharacterEdgeDistance(m_attacker, character) + m_slide.impactDistance, -1.0f, -1.0f,
            &m_slide);
        // Reach is judged against the time left before the blow: the same candidate can be
        // reachable early and refused when m_startTimer is nearly spent.
        if (m_slide.evaluateReach(order, *m_attacker, m_startTimer).verdict ==
            pgmEffectImpactorDisplacementController::kVerdictReachable)
        {
            m_target = character;
            return;
        }
    }
}

void pgmEffectImpactor::resolveHit()
{
    m_side = pgmGetRelativeSide(m_attacker, m_target);
    m_fromBehind = pgmIsBehind(m_attacker, m_target);
    const pliSkill* skill = findSkill();
    // A new target is sought only while time remains for the slide and only for the two attack
    // purposes. Since update calls this method until a reaction is recorded, the target may change
    // between passes.
    if (skill && m_attacker && m_startTimer > 0.0f &&
        (skill->purpose == pliLibESkillPurpose_ATTACK_DAMAGE || skill->purpose == pliLibESkillPurpose_ATTACK_PUSH))
        acquireTarget(skill);
    if (!m_target || !skill)
        return;
    // Read from the slide's latest verdict, so the slide has to be stepped before this call, as
    // update does.
    m_missed = m_slide.verdict == pgmEffectImpactorDisplacementController::kVerdictOutOfReach;
    if (m_missed)
    {
        // The result is reset to drop the launch rolls and any earlier resolution, then receives
        // the miss code and the last known impact point. Returning here keeps the fight manager
        // from turning the miss into a hit.
        m_attackResult = pgmAttackResult();
        m_attackResult.resultCode = pliLibEAttackResultType_TQX_MISS;
        m_attackResult.impactPosition[0] = m_impactPoint.x;
        m_attackResult.impactPosition[1] = m_impactPoint.y;
        m_attackResult.impactPosition[2] = m_impactPoint.z;
        return;
    }
    m_impactPoint = m_target->getPosition();
    // m_reactionDue tells the fight manager whether the lead time has been reached. The result is
    // passed in with the values of the previous pass and comes back resolved.
    pgmFightManager::resolveAttack(m_attacker, m_target, m_fromBehind, m_reactionDue, skill, m_attackResult, false);
    // A player's hit keeps the critical decided when the skill was launched.
    if (pgmIsPlayerTypeCharacter(m_attacker) && m_attackResult.resultCode == pgmAttackResult::kHit && m_context)
        m_attackResult.critical = m_context->getAttackResult().critical;
}

void pgmEffectImpactor::forgetLostTarget()
{
    // The subject lives as long as the effect; a target picked among the
    // fighters is kept only while it still fights (an actor that goes
    // leaves the fight).
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    // The subject is exempt, so it stays the target even outside the fight. For other targets,
    // being a fighter is the sign that the pointer can still be used.
    if (m_target && m_target != subject && !pgmGetFightingCharacter(m_target))
        m_target = nullptr;
}

void pgmEffectImpactor::update(const gcoFrameData* frame)
{
    // Comes before the base update so that nothing later in the pass works with a target that has
    // left the fight.
    forgetLostTarget();
    pgmEffect::update(frame);
    if (m_state == kNone || m_state == kEnded)
        return;
    // The slide goes first because resolveHit reads its verdict. After a dodge counter the
    // attacker is no longer steered toward the target.
    if (m_orientToTarget && !m_dodgeCountered)
        slideToTarget(frame);
    // Stops once a reaction flag is up. Another resolution could replace the parry or counter
    // already shown with a different result before the blow lands.
    if (!hasReacted())
        resolveHit();
    if (m_target)
        m_targetPoint = m_target->getPosition();
    // Measures how long the parry has held without a break, scaled by the attacker's animation
    // speed; another result sets it back to zero. A null frame adds nothing.
    if (isParry(m_attackResult.resultCode))
        m_parryTime += (frame ? frame->durations[0] : 0.0f) * pgmGetAnimationSpeedFactor(m_attacker);
    else
        m_parryTime = 0.0f;

    const pliCharacter* targetDefinition = m_target ? m_target->getCharacterElement() : nullptr;
    // The lead comes from the target's own definition, with five frames when there is no target or
    // no definition. A parryAnticipatedFrame of 8 makes the reaction due once the timer is at or
    // below 8 frame times.
    const float leadFrames = m_target ? (targetDefinition ? float(targetDefinition->fight.get()->parryAnticipatedFrame)
                                                          : kLeadFramesWithoutTarget)
                                      : kLeadFramesWithoutTarget;
    if (m_reactionDue || m_startTimer > leadFrames * kFrameTime)
        return;
    // Raised before the checks below, so this section runs once per blow even when no reaction
    // comes out of it.
    m_reactionDue = true;
    const pliSkill* skill = findSkill();
    // A player quick enough on the parry turns it into a counter; the blow
    // then lands one frame later.
    if (skill && skill->skillParameters.get()->counterAllowed && isParry(m_attackResult.resultCode) &&
        pgmIsPlayerTypeCharacter(m_target) &&
        pgmGetCharacterAttribute(m_target, pliLibECharacterAttribute_PARRY_COUNTER_TIMING) >= m_parryTime)
    {
        // The counter rewards a parry raised late. With a timing attribute of 0.25, a parry held
        // for 0.2 becomes a counter and one held for 0.3 stays a parry.
        m_attackResult.resultCode = pgmAttackResult::kDodgeCounter;
        m_startTimer = kFrameTime;
    }
    // When the attacker is being steered, a reaction is played only if the slide can reach the
    // target; otherwise the target would parry or dodge a blow that falls short. Impactors that do
    // not steer skip this check.
    if (!m_target ||
        (m_orientToTarget && m_slide.verdict != pgmEffectImpactorDisplacementController::kVerdictReachable))
        return;
    switch (m_attackResult.resultCode)
    {
    case pgmAttackResult::kParry:
    case pgmAttackResult::kParryAtt2:
    case pgmAttackResult::kParryElec:
        // The parry variants share one reaction kind, so they lead to the same action choice.
        playReaction(pgmAttackResult::kParry);
        m_parried = true;
        break;
    case pgmAttackResult::kParryRanged:
        playReaction(pgmAttackResult::kParryRanged);
        m_parriedRanged = true;
        break;
    case pgmAttackResult::kParryCounter:
        // The flag and the recorded action are set even if launchCounter finds no skill to launch:
        // the result stays a counter and is not resolved again.
        launchCounter(pgmCounterSkillPurpose(pgmAttackResult::kParryCounter));
        m_parryCountered = true;
        m_reactionAction = kParryCounterAction;
        break;
    case pgmAttackResult::kDodgeCounter:
        launchCounter(pgmCounterSkillPurpose(pgmAttackResult::kDodgeCounter));
        m_dodgeCountered = true;
        m_reactionAction = kDodgeCounterAction;
        break;
    case pgmAttackResult::kDodge:
        playReaction(pgmAttackResult::kDodge);
        m_dodged = true;
        break;
    // A plain hit or a miss raises no flag, so resolution continues on later passes. The hurt
    // reaction waits for onStart.
    default:
        break;
    }
}

void pgmEffectImpactor::playReaction(int32_t resultKind)
{
    const auto* definition = static_cast<const pliEffectImpactor*>(m_definition);
    const int32_t impactorType = definition ? definition->impactorType.m_value : 0;
    // An impactor without type returns before m_reactionAction is touched, but the caller still
    // raises its flag.
    if (impactorType == pliLibEAttackImpactorType_NONE || !m_target)
        return;
    // Measured again because acquireTarget can replace m_target after resolveHit has taken these
    // values, and the reaction action is chosen from them.
    m_side = pgmGetRelativeSide(m_attacker, m_target);
    m_fromBehind = pgmIsBehind(m_attacker, m_target);
    const bool resisted = pgmRollReactionResistance(m_target, impactorType, m_fromBehind);
    const int32_t action = pgmReactionActionType(impactorType, resultKind, m_side, m_fromBehind);
    // Recorded before the resistance and immunity checks, so the contexts built later carry the
    // chosen action even when the target does not play it. buildLaunchContext, called below, reads
    // it too.
    m_reactionAction = action;
    if (action == 0)
        return;
    if (resisted)
        showDebugText(m_target, "REACTION_RESISTED");
    else if (pgmGetCharacterStateValue(m_target, pliECharacterStateType_IMPACT_REACTION) == 0)
        showDebugText(m_target, "IMMUNE");
    else
    {
        if (const pliActionInfo* info = findActionOfType(m_target, action))
            if (pgmGCoCharacterActionController* actions = m_target->getActionController())
            {
                // The reaction's effects see the blow from the target's side.
                pgmScratchEffectContext reactionScope;
                pgmEffectContext& reaction = reactionScope.get();
                buildLaunchContext(reaction, m_target, m_attacker);
                actions->playSecondaryAction(info, kEffectImpactorReactionPriority, 0.0f, false,
                                             pgmActionBlendMode_FROM_INFO, &reaction);
            }
        // Skills are interrupted even when the action set has no matching action. A target that
        // resisted or is immune keeps both its action and its skills.
        if (pgmGCoSkillController* skills = m_target->getSkillController())
        {
            skills->stopAllSkills(pgmSkillEndReason_SKILL_INTERRUPT);
            skills->stopCurrentSkill(pgmSkillEndReason_SKILL_INTERRUPT, false, pgmActionPriority_VERY_HIGH);
        }
    }
    if (resultKind >= pgmAttackResult::kParry && resultKind <= pgmAttackResult::kParryRanged)
        showDebugText(m_target, "PARRY");
    else if (resultKind == pgmAttackResult::kDodge)
        showDebugText(m_target, "DODGE");
}

void pgmEffectImpactor::launchCounter(int32_t purpose)
{
    // The struck character is the effect's subject.
    pgmGAcCharacter* struck = m_context ? pgmGAcCharacter::fromActor(m_context->getSubject()) : nullptr;
    // A state value of zero for IMPACT_REACTION means the character cannot react, and this rules
    // out the counter as it rules out the reaction in playReaction.
    pgmGCoSkillController* skills = struck ? struck->getSkillController() : nullptr;
    if (purpose == 0 || !skills || pgmGetCharacterStateValue(struck, pliECharacterStateType_IMPACT_REACTION) == 0)
        return;
    // Chosen among the struck one's skills of that purpose, only when the
    // attacker's surrounding places let it in.
    const pliConditionContext context(struck->getWorld(), struck, m_attacker);
    // Chosen before anything is stopped: when no counter is available, the struck character goes
    // on with what it was doing.
    pgmSkill* counter = pgmChooseSkillInSlot(context, purpose);
    if (!counter)
        return;
    // The current skill, the other skills and the secondary action are cleared first, so that the
    // counter does not compete with them when it is launched.
    skills->stopCurrentSkill(pgmSkillEndReason_SKILL_INTERRUPT_BY_OPPORTUNITY, false, pgmActionPriority_VERY_HIGH);
    skills->stopAllSkills(pgmSkillEndReason_SKILL_INTERRUPT_BY_OPPORTUNITY);
    if (pgmGCoCharacterActionController* actions = struck->getActionController())
        actions->stopActionsByMask(kActionSlotMask, pgmActionPriority_VERY_HIGH, kDefaultBlend);
    skills->launchSkill(counter, kCounterLaunchFlags);
    // Both random delays are reduced to an empty range, because a counter has to follow the blow
    // without waiting.
    counter->setRandomDelayA(0.0f, 0.0f);
    counter->setRandomDelayB(0.0f, 0.0f);
    showDebugText(struck, "COUNTER");
}

void pgmEffectImpactor::onStart()
{
    pgmEffect::onStart();
    forgetLostTarget();
    // Resolves a last time with the positions at impact, unless the target has already reacted; in
    // that case the result behind the reaction stands.
    if (!hasReacted())
        resolveHit();
    // Without a target the effect ends here, before damage, events and children.
    if (!m_target)
    {
        requestStop(kStopOwnDuration);
        return;
    }
    const auto* definition = static_cast<const pliEffectImpactor*>(m_definition);
    const int32_t impactorType = definition ? definition->impactorType.m_value : 0;
    const int32_t equipment = definition ? definition->equipment.m_value : 0;
    if (m_attackResult.targetResisted)
        showDebugText(m_target, "RESISTED");
    // Only the blow that kills marks how the target died.
    const bool wasAlive = m_target->getCharacterState() && m_target->getCharacterState()->getLife() > 0.0f;
    // The resolved damage is scaled by the definition's multiplier: 40 with a multiplier of 1.5
    // applies 60.
    if (pgmFightManager* fights = pgmFightManager::getInstanceDirect())
        fights->applyDamage({m_attackResult.damage * m_damageMult, m_attacker, m_target});

    int32_t blockedAction = 0;
    const pgmCharacterState* targetState = m_target->getCharacterState();
    // The death test comes first in the chain, so a killing blow marks the death and plays no hurt
    // reaction. It compares life before and after the damage, so a target that was already dead is
    // not marked again.
    if (targetState && wasAlive && targetState->getLife() <= 0.0f)
    {
        pgmSetCharacterStateValue(m_target, pliECharacterStateType_IS_DEATH_BEHIND, m_fromBehind ? 0 : 1);
        pgmSetCharacterStateValue(m_target, pliECharacterStateType_IS_DEATH_VIOLENT,
                                  isGentleImpactor(impactorType) ? 0 : 1);
    }
    else if (m_attackResult.resultCode == pgmAttackResult::kHit)
        playReaction(pgmAttackResult::kHit);
    else if (m_attackResult.resultCode == pgmAttackResult::kParryRanged)
    {
        playReaction(pgmAttackResult::kParryRanged);
        m_parriedRanged = true;
    }
    else if ((m_parried || m_attackResult.resultCode == pgmAttackResult::kDeflect || m_parryCountered) &&
             pgmGetCharacterStateValue(m_attacker, pliECharacterStateType_IMPACT_REACTION) != 0)
        blockedAction = definition ? definition->ifBlockedAction.m_value : 0;

    // The children and the events see the blow from the attacker's side.
    pgmScratchEffectContext launchScope;
    pgmEffectContext& launch = launchScope.get();
    // Built after the reactions above so that it carries the final m_reactionAction. The blocked
    // action, both events and the children share this one context.
    buildLaunchContext(launch, m_attacker, m_target);

    if (const pliActionInfo* info = findActionOfType(m_attacker, blockedAction))
        if (pgmGCoCharacterActionController* actions = m_attacker->getActionController())
            actions->playSecondaryAction(info, kEffectImpactorReactionPriority, 0.0f, false,
                                         pgmActionBlendMode_FROM_INFO, &launch);

    int32_t eventParameter = kEventHit;
    // The shield value is looked for only after some kind of parry, so a target that carries a
    // shield but is simply hit still reports a hit.
    if (m_parried || m_parriedRanged || m_parryCountered)
    {
        eventParameter = kEventParried;
        const pgmGCoEquipment* gear = m_target->getEquipment();
        const pgmEquipmentItem* offHand = gear ? gear->getItem(pliLibEEquipmentSlot_WEA_OFF) : nullptr;
        const pliEquipmentItemDesc* item = offHand ? offHand->getDefinition() : nullptr;
        if (item && item->type.m_value == pliLibEEquipmentType_SHIELD)
            eventParameter = kEventShield;
    }

    // The skill's life controller among the container's: the skill struck.
    if (auto* life = m_context ? gcoInstanceAs<pgmSkillEffectLifeController>(m_context->getHeader().findObjectOfClass(
                                     &pgmSkillEffectLifeController::s_classDefinition))
                               : nullptr)
        if (pgmSkill* skill = life->getSkill())
            skill->setFightFlag(true);

    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    if (manager && impactorType != pliLibEAttackImpactorType_NONE)
    {
        // The same field serves both events in turn, so each value is written just before its
        // launch. The children launched below see the last one written: the equipment when it is
        // not 0, otherwise the kind of impact.
        launch.getAttackResult().impactParameter = uint32_t(eventParameter);
        manager->launchOnOwnerAndTarget(pliLibEEffectEventType_IMPACT_RECEIVED, launch,
                                        pgmEffectManager::kEventOnTarget);
        if (equipment != 0)
        {
            launch.getAttackResult().impactParameter = uint32_t(equipment);
            manager->launchOnOwnerAndTarget(pliLibEEffectEventType_IMPACT_DONE, launch,
                                            pgmEffectManager::kEventOnOwner);
        }
    }
    if (manager && definition)
        for (const auto& child : definition->effects)
            if (child.get())
                manager->launchEffect(child.get(), launch, -1, true);
    // The work of the blow is done within this call, so the effect asks to end itself instead of
    // waiting for a duration.
    requestStop(kStopOwnDuration);
}

void pgmEffectImpactor::onStop()
{
    pgmEffect::onStop();
    // After a normal blow the slide has usually ended already; this covers an effect stopped while
    // the attacker is still moving.
    cancelSlide();
}

void pgmEffectImpactor::getDebugText(CommonCore::zdString& out) const
{
    char text[64];
    std::snprintf(text, sizeof(text), "HURT fromBehind = %d", m_fromBehind ? 1 : 0);
    out = text;
}
} // namespace ZendelGame
