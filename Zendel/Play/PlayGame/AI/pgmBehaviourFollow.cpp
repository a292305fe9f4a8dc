/*
 * Walks a character after a named actor and mirrors that actor's stealth stance. Each update looks
 * the actor up if none is held, runs the two stance timers, and then compares the edge distance
 * with the limits: outside them it starts a displacement order, inside them it calls off its own.
 * Orders carry this behaviour as requester, which is how they are found again for cancelling.
 * m_followed is set only while this object is registered as the actor's observer, so that a
 * destroyed actor clears the pointer.
 */
#include "Play/PlayGame/AI/pgmBehaviourFollow.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayGame/AI/pgmFollowUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"
#include "Play/PlayGame/Actions/pgmRequestStanceChange.h"
#include "Play/PlayLibrary/AI/pliBehaviourFollow.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"

#include <algorithm>

namespace ZendelGame
{
gcoGameObjectDefinition pgmBehaviourFollow::s_classDefinition;

const char* pgmBehaviourFollow::getRegisteredName() { return "pgmBehaviourFollow"; }

gcoGameObject* pgmBehaviourFollow::create()
{
    return CommonCore::create<pgmBehaviourFollow>("PlayGame\\pgmBehaviourFollow", __LINE__);
}

[[maybe_unused]] static const bool s_pgmBehaviourFollowRegistered =
    pgmBehaviourFollow::s_classDefinition.initWithFactory(&pgmBehaviour::s_classDefinition, sizeof(pgmBehaviourFollow),
                                                          &pgmBehaviourFollow::getRegisteredName,
                                                          &pgmBehaviourFollow::create);

namespace
{
// The look-at slot the followed actor takes.
constexpr int32_t kFollowLookAtSlot = 6;
// The closing-in order keeps the followed actor in front.
constexpr int32_t kSlotModeFacing = 1;
constexpr float kStepBackSpeed = 80.0f;
constexpr float kStepBackMargin = 50.0f;

// Gives null for a missing definition as well as for one of another kind, so callers need a single
// test before they read follow fields.
const pliBehaviourFollow* followDefinition(const pliBehaviour* definition)
{
    return definition && definition->isKindOf(pliBehaviourFollow::getStaticMetadata())
               ? static_cast<const pliBehaviourFollow*>(definition)
               : nullptr;
}

int32_t stanceOf(gcoGameActor* actor)
{
    pgmGCoActionController* actions = pgmGetActionController(actor);
    return actions ? actions->getStance() : -1;
}
} // namespace

pgmBehaviourFollow::pgmBehaviourFollow()
{
    m_states.addState(pgmBehaviourStateKey_CLOSE_ENOUGH_TO_TARGET);
    m_states.addState(pgmBehaviourStateKey_TOO_FAR_FROM_TARGET);
    m_states.addState(pgmBehaviourStateKey_TOO_CLOSE_FROM_TARGET);
}

pgmBehaviourFollow::~pgmBehaviourFollow() { follow(nullptr); }

// Keeps registration and pointer in step: the old actor is unobserved before the new one is taken.
// The early return keeps the same actor from being observed twice.
void pgmBehaviourFollow::follow(gcoGameActor* actor)
{
    if (m_followed == actor)
        return;
    if (m_followed)
        m_followed->removeObserver(this);
    m_followed = actor;
    // If the actor refuses the observer, no notice of its destruction would arrive, so the pointer
    // is dropped rather than left to dangle.
    if (m_followed && !m_followed->addObserver(this))
        m_followed = nullptr;
}

void pgmBehaviourFollow::release(bool destroying)
{
    pgmBehaviour::release(destroying);
    // When the owner goes too its components may be gone already.
    if (!destroying)
        onDeactivate();
    // Needed in both cases, as the followed actor may outlive this behaviour and would otherwise
    // keep an observer that is gone.
    follow(nullptr);
}

void pgmBehaviourFollow::onActorDestroyed(gcoGameActor* actor)
{
    // Cleared directly and not through follow, which would call removeObserver on an actor that is
    // being destroyed.
    if (actor == m_followed)
        m_followed = nullptr;
}

void pgmBehaviourFollow::resolveFollowedActor()
{
    const pliBehaviourFollow* definition = followDefinition(m_definition);
    const gcoGameActor* owner = getOwnerActor();
    if (!definition || definition->followedActor.isEmpty())
        return;
    // A name that finds nothing passes null on, which also ends the observation of the actor held
    // before.
    follow(owner ? pgmFindGameActor(owner->getWorld(), definition->followedActor.get()) : nullptr);
}

void pgmBehaviourFollow::setDefinition(const pliBehaviour* definition)
{
    pgmBehaviour::setDefinition(definition);
    resolveFollowedActor();
}

bool pgmBehaviourFollow::isOwnerFree() const
{
    gcoGameActor* owner = getOwnerActor();
    const pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(owner);
    return !pgmIsUsingSkill(owner) && !(actions && actions->isAnimationWeightAbove(0.0f));
}

void pgmBehaviourFollow::syncNormalStance(const gcoFrameData* frame)
{
    gcoGameActor* owner = getOwnerActor();
    // Being busy or unable to follow refills the delay, so the owner must be free for the whole
    // two seconds without a break.
    if (!isOwnerFree() || !pgmCanFollow(owner))
    {
        m_normalStanceTimer = kNormalStanceDelay;
        return;
    }
    const int32_t stance = stanceOf(owner);
    if (stance == pliLibEActionStance_NORMAL)
    {
        m_normalStanceTimer = kNormalStanceDelay;
        return;
    }
    if (stance == pliLibEActionStance_STEALTH)
    {
        // Stealthy only beside a stealthy leader.
        if (m_followed && stanceOf(m_followed) == pliLibEActionStance_STEALTH)
            m_normalStanceTimer = kNormalStanceDelay;
        else
            pgmRequestStanceChange(owner, pliLibEActionStance_NORMAL);
        return;
    }
    // With frames of 0.5 s the timer falls from 2.0 to 0.0 in four frames, and the fifth makes it
    // -0.5 and sends the request. Below zero it no longer falls, and the request repeats on each
    // update until the stance has changed.
    if (m_normalStanceTimer >= 0.0f)
        m_normalStanceTimer -= frame ? frame->durations[0] : 0.0f;
    if (m_normalStanceTimer < 0.0f)
        pgmRequestStanceChange(owner, pliLibEActionStance_NORMAL);
}

void pgmBehaviourFollow::syncStealthStance(const gcoFrameData* frame)
{
    gcoGameActor* owner = getOwnerActor();
    // One failed condition refills the timer, so the leader must stay stealthy for the whole delay
    // before the owner copies it.
    if (!isOwnerFree() || stanceOf(owner) == pliLibEActionStance_STEALTH || !m_followed ||
        stanceOf(m_followed) != pliLibEActionStance_STEALTH)
    {
        m_stealthStanceTimer = kStealthStanceDelay;
        return;
    }
    m_stealthStanceTimer -= frame ? frame->durations[0] : 0.0f;
    if (m_stealthStanceTimer < 0.0f)
        pgmRequestStanceChange(owner, pliLibEActionStance_STEALTH);
}

void pgmBehaviourFollow::update(const gcoFrameData* frame)
{
    if (!m_followed)
        resolveFollowedActor();
    syncNormalStance(frame);
    syncStealthStance(frame);
    gcoGameActor* owner = getOwnerActor();
    pgmFightManager* fights = pgmFightManager::getInstance();
    // A fight running keeps the follower in it when the fight triggers would
    // let it go.
    if (fights && owner && fights->isEnemyInFight())
        fights->setEngagement(owner, 1);

    const pliBehaviourFollow* definition = followDefinition(m_definition);
    pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(owner);
    // When one of these fails, control drops to the cancel at the end, so the owner does not go on
    // walking towards an actor it may no longer follow.
    if (m_followed && definition && m_followed->isApplied() && pgmCanFollow(owner) && pgmCanBeFollowed(m_followed))
    {
        const float distance = pgmGetCharacterEdgeDistance(m_followed, owner);
        const float maximum = float(definition->maxDistanceToTarget);
        if (pgmGCoMovementController* movement = pgmGetMovementController(owner))
            movement->setLookAtTarget(m_followed, kFollowLookAtSlot);
        const float ranges = pgmGetMeleeRange(m_followed) + pgmGetMeleeRange(owner);
        if (distance > maximum)
        {
            // The order aims 50 inside the maximum, so that the owner does not stop right on the
            // limit and start again at once. With ranges adding up to 60 and a maximum of 200 the
            // gap is 60 + 150 = 210; ranges of 10 and a maximum of 20 would give -20, held at 0.
            const float gap = std::max(ranges + (maximum - kStepBackMargin), 0.0f);
            // The last speed goes back in as an input, so m_followSpeed has to survive between
            // updates; onActivate sets it to zero.
            m_followSpeed = pgmComputeFollowSpeed(owner, m_followed, gap, m_followSpeed);
            pgmDisplacementOrder order =
                pgmMakeDisplacementOrder(m_followed, kSlotModeFacing, gap, m_followSpeed, -1.0f, nullptr);
            order.requester = this;
            if (actions)
                actions->startDisplacement(order);
            selectState(pgmBehaviourStateKey_TOO_FAR_FROM_TARGET);
            // Leaving here skips the cancel below, which would call off the order just started.
            return;
        }
        if (distance < kTooClose)
        {
            // Stored as well as ordered, so that the next closing-in computes its speed from 80
            // and not from an older value.
            m_followSpeed = kStepBackSpeed;
            pgmDisplacementOrder order = pgmMakeDisplacementOrder(m_followed, kSlotModeFacing, ranges + kStepBackMargin,
                                                                  kStepBackSpeed, -1.0f, nullptr);
            order.requester = this;
            if (actions)
                actions->startDisplacement(order);
            selectState(pgmBehaviourStateKey_TOO_CLOSE_FROM_TARGET);
            return;
        }
        // There is no return here on purpose: within the limits the cancel below ends the walk.
        selectState(pgmBehaviourStateKey_CLOSE_ENOUGH_TO_TARGET);
    }
    cancelOwnDisplacement();
}

void pgmBehaviourFollow::cancelOwnDisplacement()
{
    if (pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(getOwnerActor()))
        actions->cancelDisplacement(this);
}

void pgmBehaviourFollow::onActivate()
{
    m_normalStanceTimer = kNormalStanceDelay;
    m_stealthStanceTimer = kStealthStanceDelay;
    m_followSpeed = 0.0f;
    // The flag keeps a second activation from pushing another value and overwriting the handle
    // needed to remove the first.
    if (pgmCharacterState* state = pgmGetCharacterState(getOwnerActor()); state && !m_pushed)
    {
        m_pushHandle = state->pushStateValue(pliECharacterStateType_ALLOW_IS_PUSHED, 0);
        m_pushed = true;
    }
}

void pgmBehaviourFollow::onDeactivate()
{
    cancelOwnDisplacement();
    if (m_pushed)
    {
        if (pgmCharacterState* state = pgmGetCharacterState(getOwnerActor()))
            state->removeStateValue(pliECharacterStateType_ALLOW_IS_PUSHED, m_pushHandle);
        // Cleared even when the character state is gone, so a later call, such as the one from
        // release, does not use the old handle again.
        m_pushHandle = {};
        m_pushed = false;
    }
}

// Only the walk is given up; the push guard and the stance timers stay as they are until
// onDeactivate or onActivate.
void pgmBehaviourFollow::pause() { cancelOwnDisplacement(); }
} // namespace ZendelGame
