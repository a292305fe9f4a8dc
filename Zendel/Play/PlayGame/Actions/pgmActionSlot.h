#pragma once
// pgmActionSlot: one layer of an action blender. At each blend it plans what
// to do with the actions offered to it (wait, start, continue, hand over
// through a transition, stop), carries the plan out through the host's
// animation service and follows the host's events to know when its
// animation really started and ended.
//
// IDLE -> STARTING when the host accepts an animation -> PLAYING on the
// host's start event -> FINISHED on its end event; any state -> IDLE by a
// stop. A STARTING or PLAYING slot changes only through a transition marked
// "interrupt" or a stop; otherwise the action planned for it waits.
//
// Slots are values inside their blender's vector. The last ten plans carried
// out are kept, newest first, for the debug views.

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Play/PlayGame/Actions/pgmBlendPlan.h"

namespace Zendel
{
class zdiEngineObject;
}

namespace ZendelGame
{
class gcoGameActor;
class pgmActionBlender;
struct gcoGameEvent;

enum pgmActionSlotState : int32_t
{
    pgmActionSlotState_IDLE = 0,
    pgmActionSlotState_STARTING = 1, // the host accepted the animation
    pgmActionSlotState_PLAYING = 2,  // the host reported its start
    pgmActionSlotState_FINISHED = 3, // the host reported its end
};

class pgmActionSlot : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kHistorySize = 10;
    // Blend-in of a start or continuation without transition, and the fade
    // of a stop asked with a negative blend time (seconds).
    static constexpr float kDefaultBlendIn = 0.1f;
    static constexpr float kDefaultStopFade = 0.2f;

    pgmActionSlot() = default;
    pgmActionSlot(const pgmActionSlot& other) = default;
    pgmActionSlot& operator=(const pgmActionSlot& other) = default;
    ~pgmActionSlot() override = default;

    // --- overrides
    // Slots are not copied as objects: true, nothing copied.
    bool copyInto(gcoGameObject* target) const override;
    // Section "ActionBlenderSlot" version 1; nothing of its own to keep.
    bool serialize(Zendel::zdiArchive& archive) override;

    // Stops the layer of the current action in the host (fading over
    // blendTime, kDefaultStopFade when negative) and ends the current
    // record; the slot is IDLE and empty. Nothing when the owner has no
    // action controller.
    void stop(float blendTime);
    // Asks the host for the animation `name` (nothing for null), the times
    // divided by the speed factor (a factor of 0 or less holds the clip at
    // speed 0, its times undivided); the action fills the layer, mode and
    // body-part claims. STARTING when the host answered a handle, IDLE
    // otherwise.
    void play(Zendel::zdiEngineObject* engineObject, const char* name, float blendIn, float startTime, float duration,
              const pgmAction* action, float speedFactor);
    // A host animation event; true when it finished the slot's animation.
    bool onAnimationEvent(const gcoGameEvent& event);
    // Plans the slot with the action offered (null: none).
    void plan(pgmAction* action);
    // Carries out the last plan; time is recorded in the history.
    void apply(float time);
    // One history line, newest first; null for an index beyond the entries
    // or a free entry. The text lives until the next call.
    const char* getHistoryText(int32_t index);

    // The owner (an actor) when it has an action controller, else null.
    gcoGameActor* getControlledOwner() const;

    // The record the slot plays comes first: with the slot's size a whole
    // number of lines, the action, definition and entry index of every
    // slot's record share the slot's first line (the stance a controller
    // reports reads those of each slot, from several passes a frame).
    // What a blend reads and writes of a slot playing something (its record,
    // state, plan and transition memo) fills the slot's first four lines; a
    // slot with nothing to play reads its record and the line after it.
    pgmActionAnimation current;
    // The slot-mask bits the slot serves.
    int32_t mask = 0;
    int32_t state = pgmActionSlotState_IDLE;
    // The priority of the action planned for the slot; LOW when none.
    int32_t currentPriority = 1;

private:
    // The slot rests: its last plan was made with nothing offered, from an
    // idle slot whose record was empty, under that generation of the
    // libraries plus one (0: it does not rest; a generation whose successor
    // wraps to 0 never rests, which costs only the full plan). While the
    // slot stays idle with an empty record, planning it with nothing offered
    // again asks the transition question its memo already answers and makes
    // the very same plan, so the plan is kept (only its speed factor and
    // start time are set afresh) without reading its records and memo. Only
    // the slot writes its plan (a blender that forgets an action finds no
    // action in a plan made with nothing).
    uint32_t m_restMark = 0;

public:
    pgmActionBlender* blender = nullptr;
    pgmBlendPlan blendPlan;

private:
    // The last transition question the plan asked and its answer. A slot
    // that goes on with what it plays asks the same question at every blend
    // (its blender plans a slot with nothing only when no action is planned
    // for it). The records and the names they hold belong to the libraries,
    // so an answer stands until a library load (the stance memos'
    // generation).
    struct TransitionMemo
    {
        uint32_t generation = 0;
        int32_t startIn = 0;
        int32_t mode = 0;
        int32_t startOut = 0;
        const pliActionInfo* from = nullptr;
        const char* fromAnim = nullptr;
        const pliActionInfo* to = nullptr;
        const pliTransitionInfo* chosen = nullptr;
    };
    TransitionMemo m_transitionMemo;

public:
    // The host's handle of the playing animation, 0 when none. Read when a
    // plan is carried out and by the host's events for a busy slot only: it
    // follows the lines every blend reads.
    int32_t handle = 0;

public:
    // Read by the debug views only, and written only when a plan is carried
    // out: kept behind the fields every blend reads, so that a slot's blend
    // touches a few lines of the slot and not both ends of it.
    CommonCore::zdString historyText;
    pgmBlendHistoryEntry history[kHistorySize];

private:
    // Fills the slot to a whole number of lines, so that every slot of the
    // blender's vector starts at the same place in a line as the vector does.
    static constexpr size_t kLineFill = 40;
    [[maybe_unused]] uint8_t m_lineFill[kLineFill] = {};
};
static_assert(sizeof(pgmActionSlot) % 64 == 0, "a slot fills whole lines");
} // namespace ZendelGame
