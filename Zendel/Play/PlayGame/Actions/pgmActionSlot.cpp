/*
 * Plays one animation slot of an action blender. plan() compares what the slot plays with the
 * action asked for and writes the decision into blendPlan; apply() then carries it out, sends the
 * request to the animation service through play() and keeps the plan in the history. The returned
 * handle ties later host events to the slot, and onAnimationEvent() moves the state from STARTING
 * to PLAYING to FINISHED. State, handle and current must change together, since the next plan is
 * made from them. The property table at the end shows the plan and history as text.
 */
#include "Play/PlayGame/Actions/pgmActionSlot.h"

#include "Common/CommonCore/zdNamePattern.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmAction.h"
#include "Play/PlayGame/Actions/pgmActionBlender.h"
#include "Play/PlayGame/Actions/pgmAnimationRequest.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Actions/pgmStanceMemo.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"

namespace ZendelGame
{
// Defined ahead of the registration below, which uses it: statics of one source file are
// initialised in the order they are written.
gcoGameObjectDefinition pgmActionSlot::s_classDefinition;

const char* pgmActionSlot::getRegisteredName() { return "ActionBlenderSlot"; }

// Not created by name: blenders hold their slots by value.
[[maybe_unused]] static const bool s_actionSlotRegistered = pgmActionSlot::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(pgmActionSlot), &pgmActionSlot::getRegisteredName);

namespace
{
constexpr float kActionSlotFramesPerSecond = 30.0f;

Zendel::zdiAnimationService* actionSlotAnimationService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
}

Zendel::zdiEngineObject* engineObjectOf(const gcoGameActor* actor)
{
    return actor ? actor->getEngineObject() : nullptr;
}

// Gives an empty text instead of null, because the result goes into a %s of the history line.
const char* idOf(const pliActionInfo* data)
{
    const char* id = data ? data->getId() : nullptr;
    return id ? id : "";
}

const char* textOr(const char* text, const char* fallback) { return text ? text : fallback; }

// The name a plan plays: the transition's own animation when the transition
// comes first, else the entry's name (the override without entry).
const char* playedName(const pgmBlendPlan& plan)
{
    // The override is read here as a fallback, and plan() writes the result back into the same
    // field, so this must see the plan before that write.
    const pliTransitionInfo* transition = plan.transition;
    if (transition && plan.to.transitionFirst == 1 && !CommonCore::isNullOrEmpty(transition->transitionAnim))
        return transition->transitionAnim;
    const pliAnimationInfo* entry = plan.to.getEntry();
    return entry ? entry->name.get() : plan.to.nameOverride;
}
} // namespace

bool pgmActionSlot::copyInto(gcoGameObject*) const { return true; }

bool pgmActionSlot::serialize(Zendel::zdiArchive& archive)
{
    // Only the version is handled here; what the slot is playing is not archived.
    gcoArchiveVersion version(archive, 1, "ActionBlenderSlot");
    return true;
}

gcoGameActor* pgmActionSlot::getControlledOwner() const
{
    // An owner without an action controller counts as no owner, which makes stop() do nothing for
    // it.
    gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(getOwner());
    return pgmGetActionController(actor) ? actor : nullptr;
}

void pgmActionSlot::stop(float blendTime)
{
    gcoGameActor* actor = getControlledOwner();
    if (!actor)
        return;
    Zendel::zdiEngineObject* engineObject = engineObjectOf(actor);
    // The service needs the slot index of the current action, so this comes before current is
    // ended and replaced. A negative blendTime selects the default fade.
    if (current.action)
        if (Zendel::zdiAnimationService* animations = actionSlotAnimationService())
            animations->stopAnimations(engineObject, blendTime >= 0.0f ? blendTime : kDefaultStopFade,
                                       current.action->getSlotIndex(), 0);
    // The handle is passed on before it is zeroed. Afterwards the slot is blank and IDLE, so
    // events that still arrive for the old animation are ignored.
    current.end(engineObject, handle);
    handle = 0;
    state = pgmActionSlotState_IDLE;
    current = pgmActionAnimation();
}

void pgmActionSlot::play(Zendel::zdiEngineObject* engineObject, const char* name, float blendIn, float startTime,
                         float duration, const pgmAction* action, float speedFactor)
{
    if (!name)
        return;
    pgmAnimationRequest request;
    pgmAnimationRequest::init(request);
    request.reserved = 0;
    request.animationName.set(name);
    // A character whose animation speed is 0 (or broken below) holds its
    // animations; its times are not divided by that speed.
    const float divisor = speedFactor > 0.0f ? speedFactor : 1.0f;
    // At speed 2 a blend of 0.2 seconds is sent as 0.1 and a start at 1.5 as 0.75. At speed 0 the
    // times go out unchanged and only the speed is 0.
    request.blendInTime = blendIn / divisor;
    request.speed = speedFactor > 0.0f ? speedFactor : 0.0f;
    request.startTime = startTime / divisor;
    // A duration of -1, which apply() passes when the entry sets none, stays negative after the
    // division.
    request.duration = duration / divisor;
    // The action fills the request last, so it can replace the values set above.
    if (action)
        action->fillAnimationRequest(request);
    static_assert(sizeof(request) == sizeof(Zendel::zdiAnimationRequest), "one record, read by the host as it is");
    Zendel::zdiAnimationService* animations = actionSlotAnimationService();
    // Counted before the host answers, so refused requests are included.
    if (animations && blender)
        ++blender->animationRequestCount;
    // Handle 0 means that nothing plays, whether the service is absent or found no animation. The
    // slot then goes back to IDLE, which apply() relies on to let go of the action.
    handle = animations ? animations->findAnimation(engineObject,
                                                    reinterpret_cast<const Zendel::zdiAnimationRequest*>(&request))
                        : 0;
    state = handle != 0 ? pgmActionSlotState_STARTING : pgmActionSlotState_IDLE;
}

// True is returned only when the slot's animation has ended; the start is taken in silently. An
// end that arrives before the start has been seen is ignored, because only a PLAYING slot can
// finish.
bool pgmActionSlot::onAnimationEvent(const gcoGameEvent& event)
{
    // An idle or finished slot takes no event of the host whatever its
    // handle: its state is read first, so that only a busy slot reads the
    // handle's line.
    if (event.kind != gcoGameEventKind::ANIMATION ||
        (state != pgmActionSlotState_STARTING && state != pgmActionSlotState_PLAYING))
        return false;
    if (handle == 0 || int32_t(event.param0) != handle)
        return false;
    if (event.code == Zendel::zdiAnimationEventCode::STARTED && state == pgmActionSlotState_STARTING)
    {
        state = pgmActionSlotState_PLAYING;
        return false;
    }
    if (event.code != Zendel::zdiAnimationEventCode::ENDED || state != pgmActionSlotState_PLAYING)
        return false;
    // Either way the action is ended. stop() also blanks current, while the other branch leaves it
    // in place, so the next plan can still start from the finished action.
    if (blender && blender->stopLayerAtEnd)
        stop(0.01f);
    else if (current.action)
        current.end(nullptr, 0);
    // Set after stop(), which leaves the state at IDLE.
    state = pgmActionSlotState_FINISHED;
    handle = 0;
    return true;
}

void pgmActionSlot::plan(pgmAction* action)
{
    // The plan is made where it is kept, every field set as in a new plan:
    // the slot's lines are written once instead of a plan built aside and
    // copied over them at every blend. Nothing the records are made from
    // reads the last plan.
    pgmBlendPlan& next = blendPlan;
    // Busy covers the time between the request and the host's start event, so an animation just
    // asked for is not replaced as if the slot were free.
    const bool busy = state == pgmActionSlotState_STARTING || state == pgmActionSlotState_PLAYING;
    const uint32_t generation = pgmStanceMemo::getGeneration();
    next.speedFactor = 1.0f;
    next.startTime = 0.0f;
    // Shortcut for an empty slot that is asked for nothing again: the last full plan already gave
    // NONE and the stance data has the same generation. The mark holds the generation plus one, so
    // that 0 can mean unmarked even when the generation is 0. If the sum wraps to 0, the full plan
    // is simply made again.
    if (!action && m_restMark != 0 && m_restMark == generation + 1u && !busy && current.isBlank() &&
        next.kind == pgmBlendPlanKind_NONE)
    {
        currentPriority = pgmActionPriority_LOW;
        return;
    }
    m_restMark = !action && !busy && current.isBlank() ? generation + 1u : 0u;
    next.kind = pgmBlendPlanKind_NONE;
    next.transition = nullptr;
    // A busy slot blends from exactly what it is playing. A free slot that still has an action
    // builds the starting point anew from that action's definition.
    if (busy || !current.action)
        next.from = current;
    else
    {
        next.from.reset();
        current.action->makeAnimation(next.from, false, &current, current.actionData);
    }
    next.to.reset();
    if (action)
        action->makeAnimation(next.to, busy, &current, action->getActionData());

    const bool idle = !busy;
    // A free slot with nothing to play drops to LOW, even when an action was given. A busy slot
    // keeps the action's priority although its animation came out empty.
    currentPriority = !action || (next.to.isEmpty() && idle) ? int32_t(pgmActionPriority_LOW) : action->getPriority();
    // Set after makeAnimation() has filled the two records, so both name their action whatever was
    // written there.
    next.from.action = current.action;
    next.to.action = action;

    // The mode is that of the action being left, not of the one asked for; it is 0 when there is
    // none.
    const int32_t mode = current.action ? current.action->transitionMode : 0;
    TransitionMemo& memo = m_transitionMemo;
    // The transition lookup is skipped while its inputs are the same as last time. Names are
    // compared by pointer, not by text, and a new generation makes the memo stale.
    if (memo.generation == generation && memo.from == next.from.actionData && memo.fromAnim == next.from.nameOverride &&
        memo.to == next.to.actionData && memo.startIn == next.to.entryIndex && memo.mode == mode)
    {
        next.transition = memo.chosen;
        next.to.entryIndex = memo.startOut;
    }
    else
    {
        memo.from = next.from.actionData;
        memo.fromAnim = next.from.nameOverride;
        memo.to = next.to.actionData;
        // The entry index is both an input and a result of the lookup, so both values are kept. If
        // 0 goes in and 2 comes out, the next plan that arrives with 0 is matched by startIn and
        // receives 2 from startOut.
        memo.startIn = next.to.entryIndex;
        memo.mode = mode;
        pliActionLibrary::findTransition(next.from.actionData, next.from.nameOverride, next.to.actionData,
                                         next.transition, next.to.entryIndex, mode);
        memo.chosen = next.transition;
        memo.startOut = next.to.entryIndex;
        memo.generation = generation;
    }
    // Must be set before playedName() runs, since that reads it to choose between the transition's
    // animation and the entry.
    next.to.transitionFirst = next.transition && !CommonCore::isNullOrEmpty(next.transition->transitionAnim) ? 1 : 0;

    // The order of the tests matters. A busy slot waits unless a transition may interrupt it, even
    // when the same definition is asked for again. After that, differing definitions give
    // TRANSITION before START or STOP, and equal ones give CONTINUE, or NONE when both are null.
    if (busy && (!next.transition || !next.transition->interrupt))
        next.kind = pgmBlendPlanKind_WAIT;
    else if (next.to.actionData != next.from.actionData)
        next.kind = next.transition      ? pgmBlendPlanKind_TRANSITION
                    : next.to.actionData ? pgmBlendPlanKind_START
                                         : pgmBlendPlanKind_STOP;
    else
        next.kind = next.to.actionData ? pgmBlendPlanKind_CONTINUE : pgmBlendPlanKind_NONE;

    next.to.nameOverride = playedName(next);
}

void pgmActionSlot::apply(float time)
{
    if (!blender || !blender->getOwner())
        return;
    gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(blender->getOwner());
    Zendel::zdiEngineObject* engineObject = engineObjectOf(actor);
    pgmBlendPlan& plan = blendPlan;

    // NONE and WAIT change nothing that plays, so they are left out; otherwise a long wait would
    // push every real change out of the history.
    if (plan.kind != pgmBlendPlanKind_NONE && plan.kind != pgmBlendPlanKind_WAIT)
    {
        // Shifted from the oldest end, so that no entry is overwritten before it has been copied;
        // the last one drops out.
        for (int32_t i = kHistorySize - 1; i > 0; --i)
            history[i] = history[i - 1];
        history[0].plan = plan;
        history[0].time = time;
    }
    plan.speedFactor = pgmGetAnimationSpeedFactor(actor);
    const float speedFactor = plan.speedFactor;

    switch (plan.kind)
    {
    case pgmBlendPlanKind_START:
    case pgmBlendPlanKind_CONTINUE:
    case pgmBlendPlanKind_TRANSITION:
    {
        // The old animation is ended while handle still belongs to it, as play() puts the new one
        // there.
        current.end(engineObject, handle);
        const pliTransitionInfo* transition = plan.transition;
        // When the transition's own animation plays first, the blend into it is blendFrom;
        // otherwise the blend goes straight to the target with blendTo.
        const float blendIn = transition
                                  ? float(plan.to.transitionFirst == 1 ? transition->blendFrom : transition->blendTo)
                                  : kDefaultBlendIn;
        const char* name = plan.to.nameOverride;
        if (plan.kind == pgmBlendPlanKind_TRANSITION && transition &&
            !CommonCore::isNullOrEmpty(transition->transitionAnim))
            name = transition->transitionAnim;
        const pliAnimationInfo* entry = plan.to.getEntry();
        // An offset of 0.5 seconds with start frame 15 gives 0.5 + 15 / 30 = 1.0 second.
        const float startTime = (plan.to.action ? plan.to.action->getStartOffset() : 0.0f) +
                                (entry ? float(entry->startFrame) / kActionSlotFramesPerSecond : 0.0f);
        // A duration of 60 frames gives 2 seconds; 0 or less gives -1.
        const float duration =
            entry && float(entry->duration) > 0.0f ? float(entry->duration) / kActionSlotFramesPerSecond : -1.0f;
        // Kept in unscaled seconds for startEffects(); play() divides only the copy in its request
        // by the speed.
        plan.startTime = startTime;
        play(engineObject, name, blendIn, startTime, duration, plan.to.action, speedFactor);
        if (handle != 0)
        {
            if (plan.kind == pgmBlendPlanKind_CONTINUE && plan.to.action)
                plan.to.action->onContinue();
            // current takes over the plan only after the host has given a handle, so it does not
            // describe an animation that was refused.
            current = plan.to;
            current.startEffects(handle, plan);
        }
        else
        {
            // The refused animation is ended on a copy, which leaves the plan as it was for the
            // debug texts. play() has set the state to IDLE, so the block after the switch clears
            // the slot.
            pgmActionAnimation refused = plan.to;
            refused.end(nullptr, 0);
        }
        break;
    }
    case pgmBlendPlanKind_STOP:
        // plan() chooses STOP only for a slot that is not busy, since a busy one without a
        // transition waits. The block after the switch therefore blanks current right away.
        current.end(engineObject, handle);
        current = plan.to;
        break;
    case pgmBlendPlanKind_WAIT:
        // A started action that is asked for again while the slot is busy also ends up here, and
        // its phase is left alone.
        if (plan.to.action && plan.to.action->phase != pgmActionPhase_STARTED)
            plan.to.action->setPhase2();
        break;
    default:
        break;
    }

    // Reached after a refused request, a STOP, or an animation that finished with nothing to
    // follow. The controller is told before current is blanked, because the pointer is read from
    // there.
    if (state == pgmActionSlotState_IDLE || state == pgmActionSlotState_FINISHED)
    {
        // Nothing plays: the slot lets go of its action.
        if (current.action)
            if (pgmGCoActionController* controller = pgmGetActionController(actor))
                controller->forgetAction(current.action);
        current = pgmActionAnimation();
    }
}

const char* pgmActionSlot::getHistoryText(int32_t index)
{
    // A time of -1 marks an entry that has not been filled yet.
    if (index < 0 || index >= kHistorySize || history[index].time == -1.0f)
        return nullptr;
    const pgmBlendHistoryEntry& entry = history[index];
    const pliTransitionInfo* transition = entry.plan.transition;
    const bool interrupt = transition && transition->interrupt;
    if (!historyText.format("Time %0.3f  FROM   %s || %s  %s  %s || %s   BY  %s and blend %0.3f", double(entry.time),
                            idOf(entry.plan.from.actionData), textOr(entry.plan.from.nameOverride, ""),
                            interrupt ? "   INTERRUPT BY   " : "  TO  ", idOf(entry.plan.to.actionData),
                            textOr(entry.plan.to.nameOverride, ""),
                            transition ? textOr(transition->transitionAnim, "") : "",
                            transition ? double(float(transition->blendTo)) : 0.0))
        return nullptr;
    // The text lives in the slot's single buffer, so the next call for any index overwrites it;
    // use or copy it first.
    return historyText.c_str();
}

// --- the property table "ActionBlenderSlot": the planned priority, the last
// plan and the history lines.
namespace
{
using ActionSlotSlot = pgmActionSlot;

template <typename Get> gcoPropertyDescriptor actionSlotDescribe(const char* name, int32_t type, Get get)
{
    // Only a getter is handed over, as these values are for display.
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, nullptr, 0, 0, 0, nullptr);
    return descriptor;
}

// Gives null for an object that is not a slot, which each getter answers with false.
ActionSlotSlot* slotOf(gcoGameObject** object) { return gcoInstanceAs<ActionSlotSlot>(object); }

// A text of the slot's last plan.
template <const char* (*Read)(const pgmBlendPlan&)> bool getPlanText(const char** out, gcoGameObject** object, int32_t)
{
    // The reader is a template argument, so every text gets its own plain function with the
    // signature the descriptor takes. A null text is shown as empty.
    ActionSlotSlot* slot = slotOf(object);
    if (!slot || !out)
        return false;
    const char* text = Read(slot->blendPlan);
    *out = text ? text : "";
    return true;
}
const char* fromAction(const pgmBlendPlan& plan)
{
    return plan.from.actionData && plan.from.actionData->getId() ? plan.from.actionData->getId() : "---";
}
const char* toAction(const pgmBlendPlan& plan)
{
    return plan.to.actionData && plan.to.actionData->getId() ? plan.to.actionData->getId() : "---";
}
const char* fromAnim(const pgmBlendPlan& plan)
{
    const pliAnimationInfo* entry = plan.from.getEntry();
    return entry ? entry->name.get() : plan.from.nameOverride;
}
// After plan() this already holds the name chosen by playedName(), which may be the transition's
// animation.
const char* toAnim(const pgmBlendPlan& plan) { return plan.to.nameOverride; }
const char* transitionName(const pgmBlendPlan& plan)
{
    if (!plan.transition)
        return nullptr;
    // A transition without its own animation is shown under the name that plays instead.
    return CommonCore::isNullOrEmpty(plan.transition->transitionAnim) ? plan.to.nameOverride
                                                                      : plan.transition->transitionAnim.get();
}

bool getPriority(int32_t* out, gcoGameObject** object, int32_t)
{
    ActionSlotSlot* slot = slotOf(object);
    if (!slot || !out)
        return false;
    *out = slot->currentPriority;
    return true;
}
bool getInterrupt(bool* out, gcoGameObject** object, int32_t)
{
    ActionSlotSlot* slot = slotOf(object);
    if (!slot || !out)
        return false;
    *out = slot->blendPlan.transition && slot->blendPlan.transition->interrupt;
    return true;
}
// Shows blendTo, or -1 without a transition; when the transition's animation comes first, apply()
// blends in with blendFrom instead.
bool getBlend(float* out, gcoGameObject** object, int32_t)
{
    ActionSlotSlot* slot = slotOf(object);
    if (!slot || !out)
        return false;
    *out = slot->blendPlan.transition ? float(slot->blendPlan.transition->blendTo) : -1.0f;
    return true;
}
// An index past the history, or an entry not yet filled, gives an empty text and still counts as
// read.
template <int32_t Index> bool getHistory(const char** out, gcoGameObject** object, int32_t)
{
    ActionSlotSlot* slot = slotOf(object);
    if (!slot || !out)
        return false;
    const char* line = slot->getHistoryText(Index);
    *out = line ? line : "";
    return true;
}

// The pointer list and the table below refer to this array, so it has to stand before them.
gcoPropertyDescriptor s_actionSlotDescriptors[] = {
    actionSlotDescribe("CURRENT\\Priority", gcoPropertyType::INT, &getPriority),
    actionSlotDescribe("REQUEST\\FromAction", gcoPropertyType::TEXT, &getPlanText<&fromAction>),
    actionSlotDescribe("REQUEST\\ToAction", gcoPropertyType::TEXT, &getPlanText<&toAction>),
    actionSlotDescribe("REQUEST\\FromAnim", gcoPropertyType::TEXT, &getPlanText<&fromAnim>),
    actionSlotDescribe("REQUEST\\ToAnim", gcoPropertyType::TEXT, &getPlanText<&toAnim>),
    actionSlotDescribe("REQUEST\\TransitionName", gcoPropertyType::TEXT, &getPlanText<&transitionName>),
    actionSlotDescribe("REQUEST\\TransitionInterrupt", gcoPropertyType::BOOL, &getInterrupt),
    actionSlotDescribe("REQUEST\\TransitionBlend", gcoPropertyType::FLOAT, &getBlend),
    actionSlotDescribe("HISTORY\\History0", gcoPropertyType::TEXT, &getHistory<0>),
    actionSlotDescribe("HISTORY\\History1", gcoPropertyType::TEXT, &getHistory<1>),
    actionSlotDescribe("HISTORY\\History2", gcoPropertyType::TEXT, &getHistory<2>),
    actionSlotDescribe("HISTORY\\History3", gcoPropertyType::TEXT, &getHistory<3>),
    actionSlotDescribe("HISTORY\\History4", gcoPropertyType::TEXT, &getHistory<4>),
    actionSlotDescribe("HISTORY\\History5", gcoPropertyType::TEXT, &getHistory<5>),
    actionSlotDescribe("HISTORY\\History6", gcoPropertyType::TEXT, &getHistory<6>),
    actionSlotDescribe("HISTORY\\History7", gcoPropertyType::TEXT, &getHistory<7>),
    actionSlotDescribe("HISTORY\\History8", gcoPropertyType::TEXT, &getHistory<8>),
    actionSlotDescribe("HISTORY\\History9", gcoPropertyType::TEXT, &getHistory<9>),
};
// Taken from the array itself, so a new descriptor reaches both the list and the table without
// another change.
constexpr uint32_t kActionSlotPropertyCount = sizeof(s_actionSlotDescriptors) / sizeof(s_actionSlotDescriptors[0]);
gcoDescriptorPointers<kActionSlotPropertyCount> s_actionSlotDescriptorList(s_actionSlotDescriptors);
gcoPropertyTable s_actionSlotPropertyTable("ActionBlenderSlot", &pgmActionSlot::s_classDefinition,
                                           s_actionSlotDescriptorList.items, kActionSlotPropertyCount);
} // namespace
} // namespace ZendelGame
