/*
 * Runs one effect from binding to its end as a small state machine. The definition is bound first,
 * then the container, which needs the definition's target flags and condition; activate and
 * schedule follow. From then on update carries out what schedule and requestStop merely record in
 * m_requestedState, while stop, pause and finishIfRunning act at once. Work is done and undone in
 * the virtual onStart and onStop, whose base versions write the debug log. m_context leads to the
 * container, the life controller and the actors; when it is null, timing falls back to no offset
 * and normal speed.
 */
#include "Play/PlayGame/Effects/pgmEffect.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Effects/pgmCondition.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectFactory.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectLifeController.h"
#include "Play/PlayGame/Effects/pgmEffectLifeUserData.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/EffectKinds/pgmEffectSet.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"

#include <cfloat>
#include <cstdio>

namespace ZendelGame
{
// The blocked bits an effect gathers (its parent's, the target mismatch,
// its condition's) are kept in a byte.
static_assert((pgmEffect::kBlockedParent | pgmEffect::kBlockedNoTargetFlag | pgmEffect::kTargetLauncher |
               pgmEffect::kTargetTarget | pgmEffect::kTargetCollateral | pgmCondition::kBlockedNotOk |
               pgmCondition::kBlockedTargetMissing) <= 0xFFu,
              "every blocked bit fits the effect's byte");

gcoGameObjectDefinition pgmEffect::s_classDefinition;

const char* pgmEffect::getRegisteredName() { return "Effect"; }

gcoGameObject* pgmEffect::create() { return CommonCore::create<pgmEffect>("PlayGame\\pgmEffect.cpp", __LINE__); }

[[maybe_unused]] static const bool s_effectRegistered = pgmEffect::s_classDefinition.initWithFactory(
    &gcoGameObject::s_classDefinition, sizeof(pgmEffect), &pgmEffect::getRegisteredName, &pgmEffect::create);

namespace
{
// The event of an engine object going away (its handle in the third word).
constexpr int32_t kObjectEventKind = 3;
constexpr int32_t kObjectRemovedCode = 3;
} // namespace

pgmEffect::~pgmEffect()
{
    if (!m_condition)
        return;
    // The factory outlives every effect it made.
    if (pgmEffectFactory* factory = pgmEffectFactory::get())
        factory->releaseCondition(m_condition);
}

bool pgmEffect::bindDefinition(const pliEffect* definition)
{
    m_definition = definition;
    if (!definition)
        return true;
    m_flags = uint32_t(definition->flags.m_value);
    // A duration of exactly 0 still gets an end in schedule but not this flag, so it does not
    // resist the end of its container.
    if (float(definition->duration) > 0.0f)
        m_flags |= kFlagStopSelf;
    // A condition already held is kept when a definition is bound again.
    if (!m_condition)
        if (pgmEffectFactory* factory = pgmEffectFactory::get())
            m_condition = factory->createCondition(definition->conditionSet.get());
    return true;
}

bool pgmEffect::conditionHolds() const { return !m_condition || m_condition->getResult(); }

bool pgmEffect::finishesUnstartable() const
{
    const pgmEffectContainer* container = m_context ? m_context->getContainer() : nullptr;
    return container && container->getContext().getFinishUnstartable() != 0;
}

bool pgmEffect::bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context)
{
    m_context = context;
    m_parent = parent;
    // Assigned rather than added, so that binding again drops the bits of the earlier container.
    m_blocked = parent && parent->getBlocked() ? kBlockedParent : 0;
    setOwner(context ? context->getSubject() : nullptr);
    if (context)
        m_blocked |= context->mismatchBits(getTargetFlags());
    if (m_condition && context)
    {
        // The condition sees the launch as the effect does: the subject's
        // world, the container's owner as subject, the launch target, the
        // effect's parameters and the effect itself.
        gcoGameActor* subject = context->getSubject();
        pliConditionContext conditionContext(subject ? subject->getWorld() : nullptr, context->getOwner(),
                                             context->getTargetActor());
        conditionContext.copyParams(context->getHeader().getParams());
        conditionContext.addObjectParam(this);
        m_condition->bind(conditionContext);
        const pgmEffectContainer* container = context->getContainer();
        m_blocked |= m_condition->getBlockBits(container ? container->getContext().getFinishUnstartable() : 0);
    }
    // A condition that fails in a container which does not end unstartable effects is accepted
    // here; update pauses the effect once its start time comes.
    if (m_blocked == 0 && (conditionHolds() || !finishesUnstartable()))
        return true;
    m_state = kEnded;
    return false;
}

void pgmEffect::clearContext() { m_context = nullptr; }

void pgmEffect::activate()
{
    // An effect refused by bindContainer is already ENDED and must not be revived.
    if (m_state != kEnded)
        m_state = kRegistered;
}

void pgmEffect::activateDefault(int32_t) { activate(); }

void pgmEffect::schedule()
{
    if (m_state == kEnded)
        return;
    pgmEffectLifeController* life = m_context ? m_context->findLifeController() : nullptr;
    const pgmEffectContainer* container = m_context ? m_context->getContainer() : nullptr;
    // The seconds of the launch that have already gone by, taken off each start time below.
    const float offset =
        (container ? container->getContext().getStartOffset() : 0.0f) + (life ? life->getElapsed() : 0.0f);
    const float total = life ? life->getDelay() : FLT_MAX;
    const float startFrame = m_definition ? float(m_definition->startFrame) * kFrameTime : 0.0f;
    const int32_t relativeTo = m_definition ? m_definition->startFrameRelativeTo.m_value : 0;
    // With an offset of 0.25 s, start frame 30 gives 1 - 0.25 = 0.75 s. Counted from the end of a
    // 2 s animation, start frame 15 gives 2 - 0.5 - 0.25 = 1.25 s. Without a life controller there
    // is no end to count from, and the effect starts at once.
    if (relativeTo == 0)
        m_startTimer = startFrame - offset;
    else if (relativeTo == 1 && life)
        m_startTimer = total - startFrame - offset;
    else
        m_startTimer = 0.0f;

    const float duration = m_definition ? float(m_definition->duration) : -1.0f;
    // A negative duration means endless. The end is counted from the start timer, so 60 frames
    // after a start at 0.75 s end at 2.75 s, and an effect whose start is 0.5 s in the past runs
    // only the rest of its duration.
    m_hasEnd = duration >= 0.0f;
    m_endTimer = m_hasEnd ? duration * kFrameTime + m_startTimer : -1.0f;
    // A window that has already passed is never made WAITING.
    const bool passed = m_hasEnd ? m_endTimer < 0.0f : (m_startTimer < 0.0f && total + m_startTimer < 0.0f);
    // This ends only a started effect. A registered one with an end keeps its negative end timer,
    // which makes the next update request the stop.
    if (passed)
        finishIfRunning();
    else
        m_requestedState = kWaiting;
}

// Records the request and leaves the hooks to the next update. A running effect with kFlagStopSelf
// refuses the ordinary end of its container and plays out its duration; the end of its own
// duration is accepted whatever the flags.
bool pgmEffect::requestStop(int32_t kind)
{
    const bool running = m_state >= kStarted;
    bool allowed = true;
    if (kind == kStopContainerEnd)
        allowed = !(m_flags & (running ? kFlagStopSelf : kFlagKeepUnstartedOnEnd));
    else if (kind == kStopContainerEndNow)
        allowed = !(m_flags & (running ? kFlagKeepStartedOnEndNow : kFlagKeepUnstartedOnEndNow));
    if (!allowed)
        return false;
    m_requestedState = kEnded;
    // The end of a container still starts what has not started, then stops
    // it; any other stop skips the start.
    m_startTimer = kind == kStopContainerEnd && !running ? -1.0f : FLT_MAX;
    return true;
}

void pgmEffect::finishIfRunning()
{
    if (m_state != kStarted)
        return;
    // The base lose clears the event mask, so the stop hook after it adds no STOPS line to the
    // log.
    lose(0);
    onStop();
    m_state = kEnded;
}

void pgmEffect::stop()
{
    if ((m_flags & kFlagEndUnstartedSilently) && m_state < kStarted)
    {
        m_state = kEnded;
        return;
    }
    // Ends without waiting for update. The start hook runs first so that onStop has something to
    // undo, unless kFlagEndUnstartedSilently skipped both above.
    if (m_state < kStarted)
    {
        m_startTimer = 0.0f;
        m_endTimer = 0.0f;
        m_state = kStarted;
        onStart();
    }
    onStop();
    m_state = kEnded;
}

float pgmEffect::scaledFrameTime(const gcoFrameData* frame) const
{
    const float dt = frame ? frame->durations[0] : 0.0f;
    const pgmEffectContainer* container = m_context ? m_context->getContainer() : nullptr;
    // Without container there is no owner: the time runs at its own speed.
    return dt * (container ? container->getContext().getOwnerSpeedFactor() : 1.0f);
}

void pgmEffect::update(const gcoFrameData* frame)
{
    // The frame time at the owner's speed of the frame's start. An effect
    // that runs without end counts no time: it reads the owner's speed only
    // if a stop gives it an end on the way (its own stop hooks leave the
    // owner's speed alone).
    float dt = 0.0f;
    bool dtKnown = false;
    auto frameTime = [&]
    {
        if (!dtKnown)
            dt = scaledFrameTime(frame);
        dtKnown = true;
        return dt;
    };
    // Taken before the life controller and the hooks run, so that an onStart which changes the
    // owner's speed does not alter this frame's countdown.
    if (m_state != kStarted || m_hasEnd)
        frameTime();
    // Comes before the requests are read: a stop requested in here is carried out in this update,
    // not the next.
    if (pgmEffectLifeController* life = m_context ? m_context->findLifeController() : nullptr)
        if (life->mayApply())
            life->applyToEffect(this, frame);

    // Only a registered effect moves on; a paused one keeps its old request and comes back through
    // tryStart alone.
    if (m_requestedState == kWaiting && m_state == kRegistered)
        m_state = kWaiting;

    if (m_requestedState == kEnded && m_state != kEnded)
    {
        if (m_startTimer < 0.0f && m_state < kStarted)
        {
            m_state = kStarted;
            onStart();
        }
        // With this flag an unstarted effect runs both hooks and a started one only onStop.
        // Without it, an effect that never started ends with no hook at all.
        if (m_flags & kFlagStartBeforeStop)
        {
            if (m_state < kStarted)
            {
                m_state = kStarted;
                onStart();
            }
            onStop();
        }
        else if (m_state == kStarted)
            onStop();
        m_state = kEnded;
    }

    if (m_state == kWaiting)
    {
        // Tested before the countdown: with 0.02 s left and a frame of 0.033 s the timer drops to
        // -0.013, and the effect starts in the next update.
        if (m_startTimer <= 0.0f)
        {
            if (m_blocked == 0 && conditionHolds())
            {
                m_state = kStarted;
                onStart();
            }
            else if (finishesUnstartable())
            {
                // Neither this path nor pause requires an earlier onStart, so a kind's onStop has
                // to cope with work that was never done.
                onStop();
                m_state = kEnded;
            }
            else
                pause();
        }
        m_startTimer -= frameTime();
    }

    if (m_hasEnd)
    {
        // The request is carried out one update later. For a started effect with 0.04 s left and
        // frames of 0.05 s, the first update leaves -0.01, the second requests the stop and the
        // third calls onStop.
        if (m_endTimer < 0.0f)
            requestStop(kStopOwnDuration);
        m_endTimer -= frameTime();
    }

    // Counts down from 0 after the end, by the frame's second duration and without the owner's
    // speed factor.
    if (m_state == kEnded && frame && frame->skipWork == 0)
        m_lingerTime -= frame->durations[1];
}

// True as soon as a stop is requested, which may be before onStop has run.
bool pgmEffect::isFinished() const { return m_state == kEnded || m_requestedState == kEnded; }

void pgmEffect::onStart() { notify(kEventStarts, m_depth); }

void pgmEffect::onStop() { notify(kEventStops, m_depth); }

void pgmEffect::gain(uint32_t eventMask, int32_t depth)
{
    // The first depth is kept for the later start and stop lines; the GAINS line uses the depth
    // passed in.
    if (m_depth < 0)
        m_depth = static_cast<int16_t>(depth);
    m_eventMask = static_cast<uint8_t>(eventMask & kEventAll);
    notify(kEventGains, depth);
}

void pgmEffect::lose(int32_t)
{
    // Reported first, because notify needs the mask and the depth that are cleared next.
    notify(kEventLooses, m_depth);
    m_eventMask = 0;
    m_depth = -1;
}

void pgmEffect::notify(uint32_t event, int32_t depth)
{
    // Expects a single event bit; a value other than gains, starts or stops is printed as LOOSES.
    if (!(m_eventMask & event) || depth < 0)
        return;
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    if (!manager)
        return;
    const char* word = event == kEventGains    ? " GAINS "
                       : event == kEventStarts ? " STARTS "
                       : event == kEventStops  ? " STOPS "
                                               : " LOOSES ";
    // The target's label, what the life controller says of the launch (and
    // the launcher's user data of where it comes from), a dot per nesting
    // level, the event and the effect's own line.
    char line[1024];
    const gcoGameActor* target = m_context ? m_context->getTargetActor() : nullptr;
    // snprintf returns the length it wanted to write, which can exceed the buffer, so each later
    // append checks it first: a label of 1500 characters leaves the rest of the line out.
    int32_t length = std::snprintf(line, sizeof(line), "%s", target ? target->getLabel().c_str() : "");
    CommonCore::zdString text;
    if (pgmEffectLifeController* life = m_context ? m_context->findLifeController() : nullptr)
        life->getDebugText(text);
    if (const pgmEffectLifeUserData* userData = m_context ? m_context->findLifeUserData() : nullptr)
        userData->describe(text);
    if (text.len() > 1 && length < int32_t(sizeof(line)))
        length += std::snprintf(line + length, sizeof(line) - size_t(length), " [ %s ] ", text.c_str());
    // Stops at 1023, which leaves the last byte for the terminator that the final snprintf writes.
    for (int32_t i = 0; i < depth && length < int32_t(sizeof(line)) - 1; ++i)
        line[length++] = '.';
    text.clear();
    getDebugText(text);
    if (length < int32_t(sizeof(line)))
        std::snprintf(line + length, sizeof(line) - size_t(length), "%s%s", word, text.c_str() ? text.c_str() : "");
    manager->getDebugLog().add(line);
}

void pgmEffect::getDebugText(CommonCore::zdString& out) const { out = getClassName(); }

bool pgmEffect::tryStart()
{
    if (m_state == kStarted || m_blocked != 0 || !conditionHolds())
        return false;
    // Only queues the effect; onStart runs in update once the start timer is reached.
    m_state = kWaiting;
    return true;
}

bool pgmEffect::pause()
{
    if (m_state == kPaused)
        return false;
    if ((m_flags & kFlagStartBeforeStop) && m_state < kStarted)
        onStart();
    // A resumed effect goes through onStart again, so the hooks have to bear repetition. While
    // paused, the start timer stands still but the end timer runs on.
    onStop();
    m_state = kPaused;
    return true;
}

void pgmEffect::onActorEvent(const gcoGameEvent* event)
{
    if (!event || event->kind != kObjectEventKind || event->code != kObjectRemovedCode || m_state == kEnded)
        return;
    // An effect that has not started yet is left as it is, since finishIfRunning acts on started
    // ones only.
    if (m_context && m_context->concernsActor(Zendel::zdiHandle(event->param2)))
        finishIfRunning();
}

void pgmEffect::checkStartCondition()
{
    // When the subject does not fit the target flags, the last answer stands. Calling this every
    // frame is fine: pausing a paused effect or starting a started one does nothing.
    if (m_condition && m_context && m_context->fitsTargetFlags(getTargetFlags()))
        m_condition->reevaluate();
    if (m_blocked != 0 || !conditionHolds())
        pause();
    else
        tryStart();
}

uint32_t pgmEffect::getTargetFlags() const
{
    if (!m_definition)
        return 0;
    // An effect on its launcher and on the area gives 1 | 4 = 5.
    return (m_definition->onSelf ? kTargetLauncher : 0u) | (m_definition->onTarget ? kTargetTarget : 0u) |
           (m_definition->onArea ? kTargetCollateral : 0u);
}
} // namespace ZendelGame
