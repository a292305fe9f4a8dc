/*
 * Turns the step held in m_step into one frame of locomotion: update smooths the push, scores the
 * action set's definitions and passes slide, root motion weight and orientation target to the
 * movement controller. The winner stays in m_chosenAction, from where makeAnimation and
 * copyAnimation are given the data to turn into a sequence entry. Step, action set and approach
 * timer have to be written before update reads them, while pushes gather in m_push.target until
 * update consumes them.
 */
#include "Play/PlayGame/Actions/pgmActionDisplacement.h"

#include "Common/CommonCore/zdAngles.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmActionAnimation.h"
#include "Play/PlayGame/Actions/pgmActionSet.h"
#include "Play/PlayGame/Actions/pgmActionSetIterator.h"
#include "Play/PlayGame/Actions/pgmAnimationRequest.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Movement/pgmMovementOrientationComputer.h"
#include "Play/PlayGame/Movement/pgmMovementSlideComputer.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Characters/pliDisplacementInfo.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace ZendelGame
{
namespace
{
using CommonCore::zdVec3;

// The action type of displacement animations in action sets.
constexpr int32_t kDisplacementActionType = 2;
// How much a turn costs against a second of travel.
constexpr float kCostAngleScale = 0.2f;
// The share of the forward push that counts.
constexpr float kPushForwardFactor = 0.25f;
// An urgent move starts above this push and stops below the other.
constexpr float kPushStart = 50.0f;
// The gap between the two limits keeps the move from flickering: a push of 30 keeps a moving
// character going but does not start a standing one.
constexpr float kPushStop = 10.0f;
constexpr pgmSpeedRange kUrgentRange{80.0f, 250.0f, 250.0f};

// The direction of v, or zero for a zero vector (an actor's axis as the
// actor gives it).
zdVec3 unitOrZero(const zdVec3& v)
{
    const float length = v.length();
    return length > 0.0f ? v / length : zdVec3();
}
// Far from its goal a character whose animation moves where it ends up
// facing looks where it goes.
constexpr float kFaceTheWayDistance = 50.0f;
constexpr float kAtDestination = 0.01f;

zdVec3 toVec3(const CommonCore::zdLibVector3& v) { return {v.x, v.y, v.z}; }

// Compares exactly, since it asks whether one definition stores the same vector twice, not whether
// two computed vectors are close.
bool sameVector(const CommonCore::zdLibVector3& a, const CommonCore::zdLibVector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// These modes take their blend factor from the approach timer, and update turns on root motion for
// them.
bool usesTimedStep(int32_t mode)
{
    return mode == pgmDisplacementMode_FADE_ROOT_MOTION || mode == pgmDisplacementMode_TIMED_APPROACH ||
           mode == pgmDisplacementMode_TIMED_APPROACH_STILL;
}
} // namespace

// With kUrgentRange a speed of 40 gives 80 and 165, halfway between 80 and 250, stays 165. The
// width tests on each half prevent a division by zero when two bounds are equal.
float pgmRemapSpeed(const pgmSpeedRange& range, float speed)
{
    if (speed < range.low)
        return range.low;
    if (speed > range.high)
        return range.high;
    if (speed <= range.mid && range.mid > range.low)
        return range.low + pgmSmoothstep((speed - range.low) / (range.mid - range.low)) * (range.mid - range.low);
    if (speed >= range.mid && range.high > range.mid)
        return range.mid + pgmSmoothstep((speed - range.mid) / (range.high - range.mid)) * (range.high - range.mid);
    // Reached when the half holding the speed has no width, as with three equal bounds.
    return range.high;
}

float pgmTravelTime(const zdVec3& v, float speed)
{
    const float length = v.length();
    if (length <= 0.001f)
        return 0.0f;
    if (speed <= 0.0f)
        return FLT_MAX;
    return length / speed;
}

// With k at 0.2, a unit of yaw costs 10 against the move and 5 against the facing. For a move of
// 100, a definition of speed 100 needs 1 s and a wanted speed of 200 needs 0.5 s, so pace adds
// 0.25.
float pgmDisplacementCost(const zdVec3& move, const zdVec3& facing, float speed, float k,
                          const pliDisplacementInfo& displacement)
{
    const zdVec3 movement = toVec3(displacement.movement);
    const zdVec3 orientation = toVec3(displacement.destinationOrientation);
    auto yawDifference = [](const zdVec3& a, const zdVec3& b)
    {
        // A vector without length has no yaw: it turns nothing.
        if (a.squaredLength() == 0.0f || b.squaredLength() == 0.0f)
            return 0.0f;
        return std::fabs(CommonCore::yawBetween(a, b));
    };
    float turn = 0.0f;
    // A move of 0.001 or less has neither turn nor pace cost, which leaves the choice to the
    // facing.
    if (move.length() > 0.001f)
        turn = k > 0.0f ? 2.0f * yawDifference(move, movement) / k : FLT_MAX;
    // Two infinite travel times are the same: no pace cost between them.
    const float own = pgmTravelTime(move, displacement.speed);
    const float wanted = pgmTravelTime(move, speed);
    // If just one time is FLT_MAX, the square overflows to infinity, so a standing definition
    // loses a real move to one of finite cost.
    const float pace = own == wanted ? 0.0f : (own - wanted) * (own - wanted);
    const float facingCost = k > 0.0f ? yawDifference(orientation, facing) / k : FLT_MAX;
    return facingCost + pace + turn;
}

pgmActionDisplacement::pgmActionDisplacement()
{
    m_push.smoothingTime = 0.5f;
    // The choice list is made once, with the action, not during a frame; a
    // refused block leaves it to grow when first used.
    m_candidates.reserve(CommonCore::zdVector<Candidate>::kGrowth);
}

// Mode NONE makes the next update pick an animation and return before it moves anything, unless an
// urgent move changes the mode to TRAVEL.
void pgmActionDisplacement::resetStep()
{
    pgmSpeedRange none;
    zdVec3 position, forward;
    if (owner)
    {
        position = owner->getPosition();
        forward = owner->getAxisX();
    }
    m_step.set(position, forward, none, -1.0f, pgmDisplacementMode_NONE, -1.0f);
}

// The set is kept by pointer, so it has to stay alive until it is replaced or cancel drops it. The
// chosen definition changes at the next update, not here.
void pgmActionDisplacement::setActionSet(const pgmActionSet* set, int32_t stance)
{
    m_actionSet = set;
    m_stance = stance;
}

void pgmActionDisplacement::addPush(const zdVec3& push) { m_push.target += push; }

zdVec3 pgmActionDisplacement::getPush(float factor) const
{
    if (!owner)
        return m_push.current;
    // Both axes from one world matrix: the host builds the matrix at each ask.
    const CommonCore::zdMatrix44 world = owner->getWorldMatrix();
    const zdVec3 forward = unitOrZero(world.getRowVec3(0));
    const zdVec3 side = unitOrZero(world.getRowVec3(1));
    return side * side.dot(m_push.current) + forward * (factor * forward.dot(m_push.current));
}

// Clears both pointers so that getActionData returns null afterwards. The urgent flag, the push
// and the approach timer are not touched here.
void pgmActionDisplacement::cancel()
{
    pgmAction::cancel();
    m_actionSet = nullptr;
    m_chosenAction = nullptr;
    resetStep();
}

void pgmActionDisplacement::update(const pgmActionUpdateContext& context)
{
    gcoGameActor* actor = context.owner ? context.owner : owner;
    const float dt = context.frame ? context.frame->durations[0] : 0.0f;
    pgmGCoMovementController* movement = pgmGetMovementController(actor);
    m_push.update(dt);
    // Nothing between the two uses moves the owner: the push is taken once.
    const zdVec3 push = getPush(kPushForwardFactor);

    if (m_urgentMove)
    {
        const float w = push.length();
        const int32_t allow = pgmGetCharacterStateValue(actor, pliECharacterStateType_ALLOW_URGENT_MOVE);
        // The push arrives with its forward part already quartered, so starting takes more than
        // 200 straight ahead but just over 50 sideways. A state value of 1 stops the move, and
        // only 0 lets it start.
        if (m_moving)
            m_moving = !(w < kPushStop || allow == 1);
        else
            m_moving = w > kPushStart && allow == 0;
    }
    const zdVec3 p = push * dt;
    // Cleared before the checks below, so that pushes do not pile up over frames without a
    // movement controller or action set.
    m_push.target = zdVec3();

    if (!movement || !m_actionSet || !actor)
        return;

    if (m_urgentMove)
    {
        m_step.mode = pgmDisplacementMode_TRAVEL;
        // Shifts the goal by the push of this frame: 60 over 0.02 s moves it by 1.2.
        m_step.destination += p;
        m_step.speedRange = kUrgentRange;
        // An animation already playing gets a fresh request, so that a priority changed by
        // m_moving reaches it midway. The cast requires pgmAnimationRequest to keep the memory
        // layout of the host's zdiAnimationRequest.
        if (animationHandle != 0)
        {
            pgmAnimationRequest request;
            pgmAnimationRequest::init(request);
            fillAnimationRequest(request);
            if (Zendel::zdiAnimationService* animations =
                    Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService))
                animations->updateAnimationRequest(actor->getEngineObject(), animationHandle,
                                                   reinterpret_cast<const Zendel::zdiAnimationRequest*>(&request));
        }
    }

    const int32_t mode = m_step.mode;
    // Equal move and facing vectors stand in for a direction here. Slide, root motion weight and
    // orientation target keep what they had.
    if (mode == pgmDisplacementMode_NONE)
    {
        m_chosenAction = selectAnimation({0, 1, 0}, {0, 1, 0}, 0.0f, pgmSpeedRange{});
        return;
    }

    const zdVec3 position = actor->getPosition();
    zdVec3 offset = m_step.destination - position;
    // Height is left out, so distance and slide offset are horizontal.
    offset.z = 0.0f;
    const float dist = offset.length();

    float speed = 0.0f;
    // Without a fixed speed the pace falls with the distance: with a mid of 250, 400 away gives
    // 250 and 40 away gives 40. selectAnimation then still raises it to the range's low bound.
    if (dist > kAtDestination)
        speed = m_step.fixedSpeed >= 0.0f ? m_step.fixedSpeed : std::min(dist, m_step.speedRange.mid);
    if (usesTimedStep(mode))
        movement->setAcceptRootMotion(true);
    if (mode == pgmDisplacementMode_IN_PLACE)
        speed = 0.0f;

    const zdVec3 m = movement->toLocal(offset);
    const zdVec3 f = movement->toLocal(m_step.facing);
    const pliActionInfo* chosen = nullptr;
    if (speed >= 0.0f)
        chosen = mode == pgmDisplacementMode_TIMED_APPROACH_STILL
                     ? selectAnimation({0, 1, 0}, {0, 1, 0}, 0.0f, pgmSpeedRange{})
                     : selectAnimation(m, f, speed, m_step.speedRange);

    float factor = 0.0f;
    // The factor is the scripted share of the motion. With 0.5 s left of a 1 s approach it is 0.5,
    // and without a duration it is 1 at once. By distance, with a slow-down distance of 100, it is
    // 0.1 from 100 outwards, 0.55 at 50 and 1 at the goal.
    if (usesTimedStep(mode))
    {
        m_approachRemaining = std::max(m_approachRemaining - dt, 0.0f);
        factor = m_approachDuration > 0.0f ? pgmSmoothstep(1.0f - m_approachRemaining / m_approachDuration) : 1.0f;
    }
    else if (mode == pgmDisplacementMode_BLEND_BY_DISTANCE && m_slowDownDistance > 0.0f)
        factor = (1.0f - std::min(dist, m_slowDownDistance) / m_slowDownDistance) * 0.9f + 0.1f;

    if (mode == pgmDisplacementMode_TIMED_APPROACH || mode == pgmDisplacementMode_TIMED_APPROACH_STILL ||
        mode == pgmDisplacementMode_BLEND_BY_DISTANCE)
    {
        zdVec3 g = offset;
        // Caps the offset at what the mid speed covers in this frame, so a distant goal causes no
        // jump: 0.02 s at 250 allows 5 units, of which a factor of 0.5 adds 2.5.
        const float reach = dt * m_step.speedRange.mid;
        if (reach < dist && dist > 0.0f)
            g = offset * (std::max(reach, 0.0f) / dist);
        if (pgmMovementSlideComputer* slide = movement->getSlide())
            slide->addOffset(g * factor);
    }
    else if (mode == pgmDisplacementMode_FADE_ROOT_MOTION)
    {
        // This mode adds no scripted offset; just the root motion weight fades with the timer.
        if (pgmMovementSlideComputer* slide = movement->getSlide())
            slide->lock();
    }
    // Set in every mode that gets this far: where no factor was computed the weight returns to 1,
    // replacing one left by an earlier step.
    movement->setRootMotionWeight(1.0f - factor);

    zdVec3 d = m_step.facing;
    if (chosen && sameVector(chosen->displacement->movement, chosen->displacement->destinationOrientation) &&
        dist > kFaceTheWayDistance)
        d = m_step.destination - position;
    // A direction without length sets no target, so the earlier one stays and no zero vector is
    // normalized.
    if (d.length() > 0.001f)
        if (pgmMovementOrientationComputer* orientation = movement->getOrientation())
            orientation->setTarget(d.normalized());
    m_chosenAction = chosen;
}

const pliActionInfo* pgmActionDisplacement::selectAnimation(const zdVec3& move, const zdVec3& facing, float speed,
                                                            const pgmSpeedRange& range)
{
    // Emptied before the test for a set, so getCandidates shows nothing from an earlier choice
    // when there is none.
    m_candidates.clear();
    const float dist = facing.length();
    const float wanted = pgmRemapSpeed(range, speed);
    if (!m_actionSet)
        return nullptr;
    for (pgmActionSetIterator it(m_actionSet, m_stance, kDisplacementActionType); it.isValid(); it.next())
    {
        const pgmActionSet::Entry* entry = m_actionSet->at(it.getIndex());
        const pliActionInfo* definition = entry ? entry->actionData : nullptr;
        if (!definition)
            continue;
        // Definitions listed under this action type must carry displacement data, as it is read
        // here without a test.
        const pliDisplacementInfo& displacement = *definition->displacement.get();
        // A limit of 0 or less filters nothing.
        if (displacement.minDist > 0.0f && displacement.minDist > dist)
            continue;
        if (displacement.maxDist > 0.0f && displacement.maxDist < dist)
            continue;
        if (!pgmActionSet::checkCondition(*entry, owner))
            continue;
        Candidate candidate;
        candidate.definition = definition;
        candidate.cost = pgmDisplacementCost(move, facing, wanted, kCostAngleScale, displacement);
        m_candidates.pushBack(candidate);
    }
    // The first candidate is taken whatever its cost, so a definition is returned even when all
    // costs are infinite. Null means that no entry passed the filters.
    const Candidate* best = nullptr;
    for (const Candidate& candidate : m_candidates)
    {
        // Ties go to the slower definition, then to the later one.
        if (!best || candidate.cost < best->cost ||
            (candidate.cost == best->cost &&
             candidate.definition->displacement->speed <= best->definition->displacement->speed))
            best = &candidate;
    }
    return best ? best->definition : nullptr;
}

void pgmActionDisplacement::copyAnimation(pgmActionAnimation& out, const pgmActionAnimation& animation) const
{
    const pliActionInfo* data = animation.actionData;
    if (!data)
    {
        out = animation;
        return;
    }
    const uint32_t length = data->sequence.getCount();
    out.action = animation.action;
    out.actionData = data;
    out.nameOverride = nullptr;
    out.transitionFirst = 0;
    // A first weight of -1 marks a sequence played in order; otherwise the entry is drawn by
    // weight.
    if (length > 0 && float(data->sequence[0].randomWeight) != -1.0f)
        out.entryIndex = pickWeightedIndex(*data, pickValue);
    else
        out.entryIndex = length > 0 ? int32_t((uint32_t(animation.entryIndex + 1)) % length) : 0;
}

void pgmActionDisplacement::makeAnimation(pgmActionAnimation& out, bool slotBusy, const pgmActionAnimation* current,
                                          const pliActionInfo* data)
{
    (void)slotBusy;
    // The same definition again means the next entry of its sequence, not a restart.
    if (current && current->actionData == data && data)
    {
        copyAnimation(out, *current);
        return;
    }
    if (!data)
    {
        out = pgmActionAnimation();
        return;
    }
    const uint32_t length = data->sequence.getCount();
    out.action = nullptr;
    out.nameOverride = nullptr;
    out.actionData = data;
    out.transitionFirst = 0;
    if (length > 0 && float(data->sequence[0].randomWeight) != -1.0f)
        out.entryIndex = pickWeightedIndex(*data, pickValue);
    else if (current && current->actionData && length > 0)
    {
        // Switching between walk and run keeps the step phase: the entry the
        // current record would take next.
        pgmActionAnimation next;
        copyAnimation(next, *current);
        // The new sequence may be shorter: if entry 2 would come next and it has two entries, it
        // starts at 0. The clamp keeps a negative index from becoming a huge unsigned one.
        out.entryIndex = int32_t(uint32_t(std::max(next.entryIndex, 0)) % length);
    }
    else
        out.entryIndex = 0;
}

void pgmActionDisplacement::fillAnimationRequest(pgmAnimationRequest& request) const
{
    pgmAction::fillAnimationRequest(request);
    // Both flags are needed, because update changes m_moving only during an urgent move and it
    // keeps its last value afterwards.
    if (m_urgentMove && m_moving)
        request.priorities[0] = pliEAnimationPriority_HIGH;
}
} // namespace ZendelGame
