#pragma once
// pgmAction: the base of everything a character or an animated object does:
// it plays the animations of one action definition through the action
// blender. Actions are never allocated on their own: each controller (and
// each skill, behaviour or dialogue that needs one) embeds the actions it
// uses, writes their owner directly and fills them again with new
// definitions.
//
// An action goes IDLE -> (WAITING while its slot cannot be interrupted) ->
// STARTED each time one of its animations starts -> ENDED when its sequence
// runs out or it is aborted; its controller brings it back to IDLE.
//
// The effects its animations carry are launched in one effect container the
// action watches; a stopped or interrupted action lets go of it, and a
// released one asks the effect manager to end it.

#include "Play/PlayGame/Actions/pgmActionEnums.h"
#include "Play/PlayGame/Effects/pgmEffectContainerObserver.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmActionAnimation;
class pgmEffectContainer;
struct gcoFrameData;
struct pgmAnimationRequest;
struct pliActionInfo;

// What an action's update is given.
struct pgmActionUpdateContext
{
    const gcoFrameData* frame = nullptr;
    gcoGameActor* owner = nullptr;
};

class pgmAction : public pgmEffectContainerObserver
{
public:
    pgmAction() = default;
    pgmAction(const pgmAction&) = delete;
    pgmAction& operator=(const pgmAction&) = delete;
    // The container is asked to end and left; the controller is not told.
    ~pgmAction() override;

    // Forgets the container when it is the one going away; answers the
    // container it held.
    pgmEffectContainer* onContainerDestroyed(pgmEffectContainer* container) override;

    // --- phases
    // Planned while its slot plays an animation that cannot be interrupted.
    virtual void setPhase2();
    // One of its animations started in the host under that handle.
    virtual void begin(int32_t handle);
    // The sequence ran out: ENDED, and the owner's action controller
    // forgets the action.
    virtual void stop();
    // Aborted: as stop; answers whether the controller held the action.
    virtual bool finish();
    // Ready to play again, with a new random value for its animation pick.
    virtual void restart();
    // A running animation of the action ended before its own end, at that
    // host time: the reaction the character shows is taken from its state
    // (RESTART for an owner without state).
    virtual void onInterrupted(float time);
    // The same action goes on with its next animation.
    virtual void onContinue();
    virtual void update(const pgmActionUpdateContext& context);
    // The releasing reset.
    virtual void cancel();

    // --- animations
    // The next animation record: the continuation of `current` when it
    // plays `data` already, else the first (or weighted) entry of `data`.
    // slotBusy is for the kinds that plan otherwise on a busy slot.
    virtual void makeAnimation(pgmActionAnimation& out, bool slotBusy, const pgmActionAnimation* current,
                               const pliActionInfo* data);
    virtual const pliActionInfo* getActionData() const;
    virtual int32_t getPriority() const;
    // The blender slot of the definition; ACTION without one.
    virtual int32_t getSlotIndex() const;
    // Seconds added to the start of each of its animations.
    virtual float getStartOffset() const;
    // The layer, mode and body-part priorities of an animation request.
    virtual void fillAnimationRequest(pgmAnimationRequest& request) const;
    // The next entry of a sequence played in order (its first weight -1),
    // or an empty record.
    virtual void copyAnimation(pgmActionAnimation& out, const pgmActionAnimation& animation) const;

    pgmEffectContainer* getEffectContainer() const { return m_effectContainer; }
    // Leaves the old container's observers and watches the new one.
    virtual void setEffectContainer(pgmEffectContainer* container);

    // release: the releasing reset (as cancel: the owner's action controller
    // forgets the action too); else only the fields.
    void reset(bool release);
    int32_t getSlotMask() const { return pgmActionSlotMaskOf(getSlotIndex()); }

    // The index a pick value in [0, 1] chooses in a weighted sequence: the
    // first whose running sum of absolute weights passes pickValue times
    // their total; 0 when none does.
    static int32_t pickWeightedIndex(const pliActionInfo& data, float pickValue);

    gcoGameActor* owner = nullptr;
    int32_t blendMode = pgmActionBlendMode_FROM_INFO;
    int32_t reserved = 0;
    int32_t phase = pgmActionPhase_IDLE;
    // IMPACT_REACTION of the owner when interrupted (IMMUNE 0, RESTART 1,
    // PAUSE 2, CANCEL 3); CANCEL otherwise.
    int32_t impactReaction = kImpactCancel;
    float pickValue = -1.0f;
    int32_t animationHandle = 0;
    bool interrupted = false;
    float interruptTime = -1.0f;
    // 1 makes transitions marked "interrupt" score higher.
    int32_t transitionMode = 0;

    static constexpr int32_t kImpactRestart = 1;
    static constexpr int32_t kImpactCancel = 3;

private:
    void resetFields();
    // The effect manager is asked to end the container, which is then left.
    void endEffectContainer();

    pgmEffectContainer* m_effectContainer = nullptr;
    // The owner's action controller forgets the action; whether it held it.
    bool leaveController();
};
} // namespace ZendelGame
