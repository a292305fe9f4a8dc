#pragma once
// pgmEffect: the base of every gameplay effect at run time. It is made by the
// effect factory from one effect definition, lives in the effect list of the
// effect controller of the actor it applies to (its subject) and belongs to
// one effect container through its instance context.
//
// State: NONE -> REGISTERED (activate) -> WAITING (scheduled by the
// container's start) -> STARTED (start timer reached, nothing blocks it) ->
// ENDED (stopped, its duration ran out or its container ended it). Timers
// are definition frames of 1/30 s counted down with the frame time scaled by
// the container owner's speed factor. The start and stop hooks (onStart,
// onStop) are where each kind does and undoes its work.
//
// A definition with a condition set gives the effect a start condition,
// evaluated when the effect is bound and again on request (under a
// suspended life controller, every frame): the effect starts only while it
// holds. In a container that ends unstartable effects a condition that
// fails at binding refuses the effect; otherwise the effect pauses.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
class pgmCondition;
class pgmEffectInstanceContext;
class pgmEffectSet;
struct gcoFrameData;
struct gcoGameEvent;
struct pliEffect;

class pgmEffect : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    enum State : int32_t
    {
        kNone = 0,
        kRegistered = 1,
        kPaused = 2,
        kWaiting = 3,
        kStarted = 4,
        kEnded = 5,
    };
    // What asks an effect to stop.
    enum StopKind : int32_t
    {
        kStopContainerEnd = 0,    // the container ends
        kStopContainerEndNow = 1, // the container ends at once
        kStopOwnDuration = 2,     // the effect's own duration ran out
    };
    // Run-time flags (the definition's flags, plus the kind's own).
    static constexpr uint32_t kFlagEndUnstartedSilently = 0x01;
    static constexpr uint32_t kFlagStartBeforeStop = 0x02;
    static constexpr uint32_t kFlagKeepUnstartedOnEnd = 0x04;
    static constexpr uint32_t kFlagKeepUnstartedOnEndNow = 0x08;
    static constexpr uint32_t kFlagStopSelf = 0x10;
    static constexpr uint32_t kFlagKeepStartedOnEndNow = 0x20;
    // Debug events an effect may report to the effect debug log.
    static constexpr uint32_t kEventGains = 1;
    static constexpr uint32_t kEventStarts = 2;
    static constexpr uint32_t kEventStops = 4;
    static constexpr uint32_t kEventLooses = 8;
    static constexpr uint32_t kEventAll = kEventGains | kEventStarts | kEventStops | kEventLooses;
    // Target flags.
    static constexpr uint32_t kTargetLauncher = 1;
    static constexpr uint32_t kTargetTarget = 2;
    static constexpr uint32_t kTargetCollateral = 4;
    // Blocked bits beyond the target bits.
    static constexpr uint32_t kBlockedNoTargetFlag = 8;
    static constexpr uint32_t kBlockedParent = 0x40;
    // One definition frame in seconds.
    static constexpr float kFrameTime = 0.033333335f;

    pgmEffect() = default;
    // A start condition still held goes back to the effect factory.
    ~pgmEffect() override;
    static gcoGameObject* create();

    // --- operations each kind may override
    // Stores the definition and takes its flags (STOP_SELF added for a
    // positive duration).
    virtual bool bindDefinition(const pliEffect* definition);
    // Joins a container through its instance context, under a parent set or
    // none; false (and ENDED) when the subject does not fit the target flags.
    virtual bool bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context);
    virtual void clearContext();
    virtual void activate();
    // activate; kinds that attach engine objects show their default
    // presentation here (the editor's first effect of a definition).
    virtual void activateDefault(int32_t word);
    // Computes the start and end timers when the container starts.
    virtual void schedule();
    // Asked to stop (StopKind); whether it accepted.
    virtual bool requestStop(int32_t kind);
    virtual void finishIfRunning();
    virtual void stop();
    virtual void update(const gcoFrameData* frame);
    virtual bool isFinished() const;
    // The start and stop hooks report their event; kinds call them first.
    virtual void onStart();
    virtual void onStop();
    // Reporting of debug events: gain takes the events to report (and a
    // nesting depth, unless one is set) and reports itself; lose reports
    // itself and stops reporting.
    virtual void gain(uint32_t eventMask, int32_t depth);
    virtual void lose(int32_t word);
    // One line to the effect debug log when the event is reported.
    virtual void notify(uint32_t event, int32_t depth);
    // The line that names the effect in the log: its class name here.
    virtual void getDebugText(CommonCore::zdString& out) const;
    virtual bool tryStart();
    virtual bool pause();
    virtual void onActorEvent(const gcoGameEvent* event);
    virtual void checkStartCondition();
    virtual uint32_t getTargetFlags() const;

    const pliEffect* getDefinition() const { return m_definition; }
    pgmCondition* getCondition() const { return m_condition; }
    // Hands the start condition over (to be released); the effect keeps none.
    pgmCondition* takeCondition()
    {
        pgmCondition* condition = m_condition;
        m_condition = nullptr;
        return condition;
    }
    pgmEffectInstanceContext* getContext() const { return m_context; }
    void setContext(pgmEffectInstanceContext* context) { m_context = context; }
    pgmEffectSet* getParent() const { return m_parent; }
    int32_t getState() const { return m_state; }
    int32_t getRequestedState() const { return m_requestedState; }
    uint32_t getFlags() const { return m_flags; }
    uint32_t getBlocked() const { return m_blocked; }
    float getStartTimer() const { return m_startTimer; }
    float getEndTimer() const { return m_endTimer; }
    bool hasEnd() const { return m_hasEnd; }
    float getLingerTime() const { return m_lingerTime; }
    uint32_t getEventMask() const { return m_eventMask; }

protected:
    // The frame time of the frame, scaled by the container owner's speed.
    float scaledFrameTime(const gcoFrameData* frame) const;
    // No start condition, or it holds.
    bool conditionHolds() const;
    // Whether the container ends effects whose start is refused.
    bool finishesUnstartable() const;

    // Every frame each effect is stepped, and a set steps each of its
    // children: what that step reads (and a set's own list of children, a
    // link's linked effect or a set's only child) comes first, so that with
    // the object's header it fills the effect's first cache line (effect
    // blocks start a line, see pgmEffectFactory): the step of a set, of a
    // link or of a plain effect reads one line of it (a set's child list
    // aside). The state words are small enough for a byte each (states
    // 0..5). The flags and the blocked bits are read when the effect starts,
    // stops or is asked to, beside its condition in the second line.
    pgmEffectInstanceContext* m_context = nullptr;
    // A set's children (see pgmEffectSet); empty, without storage, for every
    // other kind.
    CommonCore::zdVector<pgmEffect*> m_children;
    int8_t m_state = kNone;
    int8_t m_requestedState = kNone;
    bool m_hasEnd = false;
    // A set that ends once none of its children runs.
    bool m_autoStop = false;
    float m_startTimer = 0.0f;
    float m_endTimer = 0.0f;
    float m_lingerTime = 0.0f;
    // The one effect a link or a set steps without reading more lines:
    // null for every other kind.
    union
    {
        // A link's linked effect, owned by the link (see pgmEffectLink).
        pgmEffect* m_linked = nullptr;
        // A set's only child while it has exactly one, m_children[0] (kept
        // by pgmEffectSet::noteChildren): most sets an entry of the effects
        // library makes hold one effect, and their step then leaves the child
        // list unread.
        pgmEffect* m_onlyChild;
    };
    // Read when the effect is bound, scheduled, starts, stops or reports.
    const pliEffect* m_definition = nullptr;
    pgmEffectSet* m_parent = nullptr;
    pgmCondition* m_condition = nullptr;
    uint32_t m_flags = 0;
    // The events reported (kEvent* bits).
    uint8_t m_eventMask = 0;
    // The blocked bits the effect gathered (a byte, see pgmEffect.cpp).
    uint8_t m_blocked = 0;
    // The nesting depth of the debug log lines, -1 while not reporting.
    int16_t m_depth = -1;
};
} // namespace ZendelGame
