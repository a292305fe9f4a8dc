#pragma once
// pgmActionBlender: the animation layers (slots) of one action controller.
// Before each blend the controller offers the actions that want to play;
// the blender sorts them by priority, gives each to the first slot that
// serves its slot bit, has every slot plan what to do and carries the plans
// out through the host's animation service. The host's animation events
// tell the slots when their animations really started and ended.
//
// Embedded by value in its controller; its owner is the controller's actor.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Play/PlayGame/Actions/pgmActionSlot.h"

namespace ZendelGame
{
class pgmAction;
struct gcoGameEvent;
struct pliActionInfo;

class pgmActionBlender : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    pgmActionBlender() = default;
    pgmActionBlender(const pgmActionBlender&) = delete;
    pgmActionBlender& operator=(const pgmActionBlender&) = delete;
    ~pgmActionBlender() override = default;

    // --- overrides
    // Blenders are not copied as objects: true, nothing copied.
    bool copyInto(gcoGameObject* target) const override;
    bool isDebugDisplayEnabled() const override;
    // Section "ActionBlender" version 1, then the base.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The owner goes to every slot too.
    void setOwner(gcoGameObject* owner) override;

    // Stops every slot whose current action started under that handle.
    virtual void stopByAnimationHandle(int32_t handle, float blendTime);

    // Appends an IDLE slot serving mask; false when the vector cannot grow.
    bool addSlot(int32_t mask);
    void clearSlots() { slots.clear(); }
    // Every slot IDLE, without handle and with a cleared record; the host is
    // not told.
    void resetSlots();
    // Every slot aborts its animation and is emptied; then the host drops
    // every animation of the owner's engine object.
    void stopAll();
    // The effects of every slot's current animation are cut.
    void requestStopEffects();
    // Stops the slots sharing a bit with mask whose action has a priority
    // of at most maxPriority (or that have no action).
    void stopByMask(int32_t mask, int32_t maxPriority, float blendTime);
    // Stops the slots whose action has a priority of at most maxPriority.
    void stopUpToPriority(int32_t maxPriority, float blendTime);
    void stopAction(const pgmAction* action, float blendTime);
    void stopByActionData(const pliActionInfo* data, float blendTime);
    // Clears every reference of the slots to the action and takes it out of
    // the requested actions; true when a slot referred to it.
    bool forgetAction(const pgmAction* action);
    // Each slot handles the event; pendingTime is the time of the event
    // when it finished a slot, else -1.
    void onAnimationEvent(const gcoGameEvent& event);
    // Plans every slot with the requested actions and carries out the plans
    // of the slots sharing a bit with mask.
    void blend(int32_t mask, float time);

    // The first slot serving a bit of mask, or null.
    pgmActionSlot* findSlot(int32_t mask);

    // The actions offered at the next blend; the controller refills it.
    CommonCore::zdVector<pgmAction*> requestedActions;
    CommonCore::zdVector<pgmActionSlot> slots;
    // The time of the last host event that finished a slot; -1 when none.
    float pendingTime = -1.0f;
    // A slot whose animation ends also stops its host layer (0.01 s fade).
    bool stopLayerAtEnd = false;
    // Animations the slots asked the host for since the owner's frame began
    // (the character clears it at the start of its update).
    int32_t animationRequestCount = 0;
};
} // namespace ZendelGame
