/*
 * Carries one blow from an attacker to a target through the effect's life cycle. Binding finds
 * both characters and the slide values, and schedule settles m_attackResult, which everything
 * after it reads. Until the start, update steers the attacker's slide and may play the target's
 * reaction early; onStart then deals the damage, plays the reaction if it is still due, shows the
 * result, raises the events and asks for the stop. m_reacted is shared by update and onStart so
 * that the target reacts once at most, and onStop withdraws any slide still in force.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectImpact.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterQuickInfo.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Effects/pgmScratchEffectContext.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectImpact.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"
#include "Play/PlayLibrary/Effects/pliEventEffectSet.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/Fights/pliLibEAttackResultType.h"
#include "Play/PlayLibrary/Items/pliLibEEquipmentSlot.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

#include <algorithm>
#include <iterator>
#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectImpact::s_classDefinition;

const char* pgmEffectImpact::getRegisteredName() { return "EffectImpact"; }

gcoGameObject* pgmEffectImpact::create()
{
    return CommonCore::create<pgmEffectImpact>("PlayGame\\pgmEffectImpact.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectImpactRegistered =
    pgmEffectImpact::s_classDefinition.initWithFactory(&pgmEffect::s_classDefinition, sizeof(pgmEffectImpact),
                                                       &pgmEffectImpact::getRegisteredName, &pgmEffectImpact::create);

namespace
{
using CommonCore::zdVec3;

// The impactDistance that switches the slide off. It is compared exactly, so another negative
// distance such as -0.5 still slides.
constexpr float kNoSlide = -1.0f;
// cos(45 degrees): an attacker further off the subject's facing hurts it from behind.
constexpr float kHurtBackCosine = 0.70710677f;
// The secondary action priority of the reactions.
constexpr int32_t kEffectImpactReactionPriority = pgmActionPriority_HIGH;
constexpr int32_t kEffectImpactSkillPlaying = 3;
constexpr const char* kSecondaryEffects = "impact_secondary_effects";

// The result names as the debug lines show them.
constexpr const char* kResultNames[] = {
    "NONE",
    "ANY",
    "PARRY",
    "PARRY_COUNTER",
    "DODGE",
    "DODGE_COUNTER",
    "DEFLECT",
    "DEFLECT_COUNTER",
    "EVADE",
    "EVADE_COUNTER",
    "HURT_NOREACT",
    "HURT_FAST",
    "HURT_LONG",
    "HURT_BUMP",
    "HURT_DYING",
    "HURT_ANY",
    "HURT_BACK",
    "QRT_HURT",
    "QRT_PARRY",
    "QRT_PARRYATT2",
    "QRT_PARRYELEC",
    "QRT_PARRYRANGED",
    "QRT_PARRY_COUNTER",
    "QRT_DODGE_COUNTER",
    "QRT_DODGE",
    "QRT_EVADE",
    "QRT_MISS",
};

bool isCounterKind(int32_t code)
{
    return code == pliLibEAttackResultType_PARRY_COUNTER || code == pliLibEAttackResultType_DODGE_COUNTER ||
           code == pliLibEAttackResultType_DEFLECT_COUNTER || code == pliLibEAttackResultType_EVADE_COUNTER;
}

bool isHurtKind(int32_t code)
{
    // A range test: it holds only while the hurt kinds from HURT_NOREACT to HURT_DYING keep
    // consecutive values.
    return code >= pliLibEAttackResultType_HURT_NOREACT && code <= pliLibEAttackResultType_HURT_DYING;
}

// PARRY, PARRY_COUNTER, DEFLECT and DEFLECT_COUNTER: the blow was blocked.
bool isBlockedKind(int32_t code)
{
    return code == pliLibEAttackResultType_PARRY || code == pliLibEAttackResultType_PARRY_COUNTER ||
           code == pliLibEAttackResultType_DEFLECT || code == pliLibEAttackResultType_DEFLECT_COUNTER;
}

// The floating text kind of a result; 0 for none.
int32_t quickInfoKind(int32_t code, bool counterTaken)
{
    switch (code)
    {
    case pliLibEAttackResultType_PARRY:
        return 3;
    case pliLibEAttackResultType_DODGE:
        return 4;
    case pliLibEAttackResultType_DEFLECT:
        return 5;
    case pliLibEAttackResultType_EVADE:
        return 6;
    default:
        break;
    }
    // A counter kind directly follows its plain kind, so code - 1 names the plain one.
    // PARRY_COUNTER (3) with counterTaken becomes PARRY (2) and yields 3; without it the result is
    // 2. The recursion goes one level deep, as the plain kind is no counter.
    if (isCounterKind(code))
        return counterTaken ? quickInfoKind(code - 1, false) : 2;
    return isHurtKind(code) ? 1 : 0;
}

// The skill of the impact's launch.
const pliSkill* linkedSkill(const pgmEffectInstanceContext* context)
{
    return context ? pgmFindLinkedElement<pliSkill>(context->getHeader()) : nullptr;
}

void playActionOfType(pgmGAcCharacter* character, int32_t type)
{
    pgmGCoCharacterActionController* actions = character ? character->getActionController() : nullptr;
    // Type 0 stands for no action. playReaction depends on this for results that have no animation
    // of their own.
    if (!actions || type == 0)
        return;
    if (const pliActionInfo* info = actions->getActionSet().findAction(actions->getStance(), type, character))
        actions->playSecondaryAction(info, kEffectImpactReactionPriority, 0.0f, false, pgmActionBlendMode_FROM_INFO);
}
} // namespace

const char* pgmEffectImpact::getResultName(int32_t resultCode)
{
    if (resultCode < 0 || resultCode >= int32_t(std::size(kResultNames)))
        return "UNKNOWN";
    // The code is the index, so the table's order must follow the result type values: 3 gives
    // "PARRY_COUNTER". A kind inserted in the middle of one must be inserted at the same place in
    // the other.
    return kResultNames[resultCode];
}

bool pgmEffectImpact::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    pgmEffect::drawDebugDetails(transform, debugFlags);
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw || !m_slideOn)
        return false;
    const float size[3] = {10.0f, 10.0f, 10.0f};
    const float goal[3] = {m_slide.goal.x, m_slide.goal.y, m_slide.goal.z};
    draw->drawBox(goal, size, 200, 0, 150, 255, 0);
    return true;
}

bool pgmEffectImpact::bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context)
{
    const bool bound = pgmEffect::bindContainer(parent, context);
    const auto* definition = static_cast<const pliEffectImpact*>(m_definition);
    // Also false without a definition, so the slide values are copied only from a definition that
    // exists, and update and drawDebugDetails need only test this flag.
    m_slideOn = definition && float(definition->impactDistance) != kNoSlide;
    if (m_slideOn)
    {
        m_slide.impactDistance = definition->impactDistance;
        m_slide.impactRadius = definition->impactDistanceRadius;
        m_slide.maxSlideSpeed = definition->maxSlideDistPerSec;
    }
    // Either pointer is null without a context, so the methods below test for it before they use
    // the character.
    m_attacker = context ? pgmGAcCharacter::fromActor(context->getOwner()) : nullptr;
    m_target = context ? pgmGAcCharacter::fromActor(context->getSubject()) : nullptr;
    return bound;
}

void pgmEffectImpact::schedule()
{
    pgmEffect::schedule();
    const auto* definition = static_cast<const pliEffectImpact*>(m_definition);
    if (m_context)
        m_attackResult = m_context->getAttackResult();
    // Without a first impact the blow decides its own outcome.
    if (definition && !definition->firstImpact)
        pgmFightManager::resolveAttack(m_target, m_target, false, false, linkedSkill(m_context), m_attackResult, true);
    const int32_t code = m_attackResult.resultCode;
    // PARRY, PARRY_COUNTER, DODGE and DODGE_COUNTER begin their reaction about 0.27 seconds before
    // the blow. For other results the lead is 0, which leaves the reaction to onStart.
    m_reactionLead =
        code >= pliLibEAttackResultType_PARRY && code <= pliLibEAttackResultType_DODGE_COUNTER ? kAvoidanceLead : 0.0f;
}

void pgmEffectImpact::cancelSlide()
{
    pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(m_attacker);
    // The current order is cancelled only if m_slide controls it, so a displacement that something
    // else has started since is left alone.
    if (actions && actions->getCurrentOrder().controller == &m_slide)
        actions->cancelDisplacement(nullptr);
}

void pgmEffectImpact::update(const gcoFrameData* frame)
{
    pgmEffect::update(frame);
    if (m_state == kNone || m_state == kEnded)
        return;
    // A character that strikes itself has nowhere to slide, so equal attacker and target are left
    // out along with missing ones.
    if (m_slideOn && m_attacker && m_target && m_attacker != m_target)
    {
        // The slide gets the time that remains until the blow. The order is built anew in each
        // update from the present edge distance, so it follows both characters as they move.
        m_slide.timeLeft = m_startTimer;
        pgmDisplacementOrder order = pgmMakeDisplacementOrder(
            m_target, 0, pgmGetCharacterEdgeDistance(m_attacker, m_target) + m_slide.impactDistance, -1.0f, -1.0f,
            &m_slide);
        order.requester = &m_slide;
        m_slide.step(frame, order, *m_attacker);
        // The order holds pointers to m_slide, a member of this effect, so it must not outlast the
        // effect; cancelSlide in onStop sees to that.
        if (pgmGCoCharacterActionController* actions = m_attacker->getActionController())
            actions->startDisplacement(order);
    }
    // With the 0.27 lead, a timer of 0.30 still waits and one of 0.25 reacts. With a lead of 0 the
    // first and last tests cannot both hold, so the reaction falls to onStart.
    if (m_startTimer > 0.0f && !m_reacted && m_startTimer - m_reactionLead <= 0.0f)
        playReaction();
}

void pgmEffectImpact::playReaction()
{
    if (!m_target)
        return;
    const pgmCharacterState* state = m_target->getCharacterState();
    // Returns without setting m_reacted: a dead target has not reacted, it merely cannot.
    if (state && state->isDead())
        return;
    const int32_t code = m_attackResult.resultCode;
    const bool player = pgmIsPlayerTypeCharacter(m_target);
    pgmGCoSkillController* skills = m_target->getSkillController();
    if (isCounterKind(code))
    {
        // A player busy with a skill of its own lets the counter go.
        if (player && skills && (skills->getCurrentSkill() || skills->getQueuedCount() > 0))
        {
            // Letting the counter go still counts as the reaction, otherwise update would try
            // again in the next frame and onStart after it.
            m_reacted = true;
            return;
        }
        // A player with a current skill has already returned above, so the skill interrupted here
        // is a non-player's.
        if (skills && skills->getCurrentSkill())
            skills->stopCurrentSkill(pgmSkillEndReason_SKILL_INTERRUPT, false, pgmActionPriority_VERY_HIGH);
        // PARRY_COUNTER 3 -> 18, DODGE_COUNTER 5 -> 19, DEFLECT_COUNTER 7 -> 20, EVADE_COUNTER 9 -> 21.
        const int32_t purpose = pliLibESkillPurpose_PARRY_COUNTER + (code - pliLibEAttackResultType_PARRY_COUNTER) / 2;
        // The roles are swapped for the counter: the struck character acts and the attacker is its
        // opponent, both for choosing the skill and for launching it.
        const pliConditionContext context(m_target->getWorld(), m_target, m_attacker);
        const pliSkill* counter = skills ? pgmChooseSkillByPurpose(context, purpose, 0) : nullptr;
        if (counter)
        {
            if (pgmGCoCharacterActionController* actions = m_target->getActionController())
                actions->playSecondaryAction(nullptr, kEffectImpactReactionPriority, 0.0f, false,
                                             pgmActionBlendMode_FROM_INFO);
            skills->launchSkillDefinition(counter, context, pgmSkillLaunchFlag_FROM_AI);
        }
        // Set even when no counter skill was found, so the search is not repeated.
        m_reacted = true;
        return;
    }
    // Stays 0 for results without a case below, such as DEFLECT, EVADE or HURT_NOREACT, and
    // playActionOfType then does nothing.
    int32_t action = 0;
    switch (code)
    {
    case pliLibEAttackResultType_PARRY:
        action = pliLibEActionType_PARRY;
        break;
    case pliLibEAttackResultType_DODGE:
        action = pliLibEActionType_DODGE;
        break;
    case pliLibEAttackResultType_HURT_FAST:
        action = pliLibEActionType_HURT_FAST;
        break;
    case pliLibEAttackResultType_HURT_LONG:
        action = pliLibEActionType_HURT_LONG;
        break;
    case pliLibEAttackResultType_HURT_BUMP:
        action = pliLibEActionType_HURT_BUMP;
        break;
    case pliLibEAttackResultType_HURT_DYING:
        action = pliLibEActionType_DEATH;
        break;
    default:
        break;
    }
    // HURT_DYING lies outside this range on purpose of the death action: a dying target plays
    // DEATH even when struck from behind.
    const bool hurt = code >= pliLibEAttackResultType_HURT_FAST && code <= pliLibEAttackResultType_HURT_BUMP;
    // An attacker 60 degrees off the target's facing gives a cosine of 0.5 and HURT_BACK replaces
    // the chosen action; at 30 degrees the cosine is about 0.87 and the action stays.
    if (hurt && m_attacker && pgmFacingCosine(m_target, m_attacker) < kHurtBackCosine)
        action = pliLibEActionType_HURT_BACK;
    const bool avoidance = code == pliLibEAttackResultType_PARRY || code == pliLibEAttackResultType_DODGE;
    // An IMPACT_REACTION state value of 0 suppresses the animation only; the damage is dealt in
    // onStart regardless.
    const bool immune = pgmGetCharacterStateValue(m_target, pliECharacterStateType_IMPACT_REACTION) == 0;
    // A player whose animations already show something is not interrupted
    // by an older blow; a non-player keeps its playing skill over a parry
    // or dodge.
    const pgmGCoCharacterActionController* actions = m_target->getActionController();
    // For a non-player only parries and dodges can be held back here, so a hurt action still plays
    // over its skill.
    const bool busy = (player && actions && actions->isAnimationWeightAbove(0.0f)) ||
                      (avoidance && !player && skills && skills->getState() == kEffectImpactSkillPlaying);
    if (!immune && !busy)
        playActionOfType(m_target, action);
    // Also set when the animation was suppressed, so a target that was busy early does not react
    // late at the blow.
    m_reacted = true;
}

void pgmEffectImpact::onStart()
{
    pgmEffect::onStart();
    const pgmCharacterState* subjectState = m_target ? m_target->getCharacterState() : nullptr;
    // A target that died before the blow takes no damage and raises no events. Past this point
    // m_target is known to be non-null, and the code below uses it unchecked.
    if (!m_target || (subjectState && subjectState->isDead()))
    {
        requestStop(kStopOwnDuration);
        return;
    }
    const auto* definition = static_cast<const pliEffectImpact*>(m_definition);
    const float damage = m_attackResult.damage;
    if (pgmFightManager* fights = pgmFightManager::getInstanceDirect())
    {
        fights->applyDamage({damage, m_attacker, m_target});
        const float drain = pgmGetCharacterAttribute(m_attacker, pliLibECharacterAttribute_LIFEDRAIN_PERCENT);
        // A negative amount gives life back: a drain of 0.1 on 50 damage applies -5 to the
        // attacker. The attribute is thus used as a fraction, not as a number out of 100.
        if (m_attacker && drain != 0.0f && damage > 0.0f)
            fights->applyDamage({-drain * damage, m_attacker, m_attacker});
        // What comes back never kills the attacker.
        const pgmCharacterState* attackerState = m_attacker ? m_attacker->getCharacterState() : nullptr;
        if (attackerState)
        {
            // With a return of 0.2 on 100 damage, an attacker at 15 life takes min(20, 14) = 14
            // and keeps 1. At 1 life the limit is 0, and the test below then applies nothing.
            const float returned =
                std::min(pgmGetCharacterAttribute(m_target, pliLibECharacterAttribute_DAMAGERETURN_PERCENT) * damage,
                         attackerState->getLife() - 1.0f);
            if (returned > 0.0f)
                fights->applyDamage({returned, m_target, m_attacker});
        }
    }
    // Death is tested again because the damage just dealt may have killed the target since the
    // check at the top.
    if (!m_reacted && !(subjectState && subjectState->isDead()))
        playReaction();
    const int32_t code = m_attackResult.resultCode;
    const pliSkill* skill = linkedSkill(m_context);
    // The attacker's own recoil is limited to skills with a UNIQUE target; an impact without a
    // linked skill plays none.
    if (skill && skill->target.m_value == pliLibESkillTarget_UNIQUE && isBlockedKind(code) && definition)
        playActionOfType(m_attacker, definition->ifBlockedAction.m_value);

    if (pgmCharacterState* state = m_target->getCharacterState())
        if (const int32_t kind = quickInfoKind(code, m_reacted))
        {
            pgmCharacterQuickInfo info;
            info.kind = kind;
            info.amount = damage;
            info.param0 = m_attackResult.words[0];
            info.param1 = m_attackResult.words[1];
            // Packs four flags into one word, one byte each from the lowest up: resisted and
            // critical both set give 1 + 256 = 257. A reader of param2 has to unpack them in this
            // order.
            info.param2 = uint32_t(m_attackResult.targetResisted) | uint32_t(m_attackResult.critical) << 8 |
                          uint32_t(m_attackResult.evadeAbsorbed) << 16 | uint32_t(m_attackResult.shieldAbsorbed) << 24;
            state->addQuickInfo(info);
            if (pgmCharacterHitDisplay* display = state->getHitDisplay())
            {
                display->remaining = kHitDisplayTime;
                display->active = true;
                display->fade = 1.0f;
            }
        }

    // The events see the blow from the attacker's side.
    pgmScratchEffectContext launchScope;
    pgmEffectContext& launch = launchScope.get();
    const pgmEffectContainer* container = m_context ? m_context->getContainer() : nullptr;
    // The container's context is copied first and its owner and target are replaced afterwards;
    // the other way round the copy would overwrite them. Working on a scratch copy keeps these
    // changes out of the container.
    if (container)
        launch.copy(container->getContext());
    launch.setOwner(m_attacker);
    launch.getTarget() = pgmEffectSource(m_target, m_attackResult);
    int32_t parameter = 0;
    if (isBlockedKind(code))
    {
        const pgmGCoEquipment* gear = m_target->getEquipment();
        // A blocked blow passes 2 if the target has an item in the WEA_OFF slot or no equipment
        // component at all, and 1 if that slot is empty. Hurts pass 4, and the remaining results,
        // such as a dodge, keep 0.
        parameter = !gear || gear->getItem(pliLibEEquipmentSlot_WEA_OFF) ? 2 : 1;
    }
    else if (isHurtKind(code))
        parameter = 4;
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    if (manager)
    {
        // Both events share one context and differ in this parameter, so it has to be set right
        // before each launch: the block or hurt value for IMPACT_RECEIVED, then the definition's
        // equipment for IMPACT_DONE.
        launch.getAttackResult().impactParameter = uint32_t(parameter);
        manager->launchOnOwnerAndTarget(pliLibEEffectEventType_IMPACT_RECEIVED, launch,
                                        pgmEffectManager::kEventOnTarget);
        launch.getAttackResult().impactParameter = uint32_t(definition ? definition->equipment.m_value : 0);
        manager->launchOnOwnerAndTarget(pliLibEEffectEventType_IMPACT_DONE, launch, pgmEffectManager::kEventOnOwner);
        // The secondary effects start from the container's own context, not from the scratch copy
        // with its changed owner and target. A library without this entry simply adds nothing.
        if (const pliEffectLibraryEntry* secondary = pliEffectLibrary::findEntry(kSecondaryEffects))
            if (container)
                manager->launchEffect(secondary, container->getContext(), -1, true);
    }
    // The blow is a single moment, so the effect asks to end in the same call that dealt it.
    requestStop(kStopOwnDuration);
}

void pgmEffectImpact::onStop()
{
    pgmEffect::onStop();
    cancelSlide();
}

void pgmEffectImpact::getDebugText(CommonCore::zdString& out) const
{
    char text[64];
    // The prefix and the longest name in the table fit well within 64 characters, and snprintf
    // would cut a longer name instead of overrunning the buffer.
    std::snprintf(text, sizeof(text), "HURT : attackResult = %s", getResultName(m_attackResult.resultCode));
    out = text;
}
} // namespace ZendelGame
