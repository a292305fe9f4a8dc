#pragma once
// gcoDynamicTrigger: a component around an engine trigger volume (sphere,
// cylinder or box) attached to an actor. Every frame the actor manager polls
// it (update): the volume's overlaps become enter, stay and leave
// notifications, filtered by acceptsObject (asked at every poll) and
// checkConditions (asked only before an actor is let in). The trigger keeps
// the actors inside, observes them so that a released actor drops out
// silently, and forwards game events to them. Game triggers (commands,
// fights, interactions, spawns) derive from it and override the hooks.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorObserver.h"
#include "Game/GameCore/gcoGameComponent.h"

namespace Zendel
{
class zdiTriggerVolume;
}

namespace ZendelGame
{
class gcoGameActor;
struct gcoFrameData;

class gcoDynamicTrigger : public gcoGameComponent, public gcoGameActorObserver
{
    GCO_DECLARE_CLASS()

public:
    // Bits of the event mask (setEventMask).
    static constexpr uint32_t kEventEnter = 1u << 0;
    static constexpr uint32_t kEventStay = 1u << 1;
    static constexpr uint32_t kEventLeave = 1u << 2;

    explicit gcoDynamicTrigger(Zendel::zdiEngineId engineComponent = 0);
    gcoDynamicTrigger(const gcoDynamicTrigger&) = delete;
    gcoDynamicTrigger& operator=(const gcoDynamicTrigger&) = delete;
    // Stops observing the actors still inside (without telling them they
    // leave), so that none keeps a pointer to freed storage.
    ~gcoDynamicTrigger() override;

    // The game-object deletion (the observer part's destroy deletes the same
    // whole object).
    using gcoGameObject::destroy;

    // --- overrides
    // Every actor inside leaves (onObjectLeave when enabled) and is no longer
    // observed; the trigger is empty afterwards.
    void release(bool destroying) override;
    // Also switches the engine volume, when there is one.
    void setEnabled(bool enabled) override;
    // Events of the library kind stay here; every other event reaches each
    // actor inside, in order.
    void onGameEvent(const gcoGameEvent* event) override;
    // With a handle: creates the volume when missing and attaches it below
    // the handle's engine object when not attached yet.
    void attachToEngineActor(Zendel::zdiHandle handle, uintptr_t unused) override;
    // Observer part: an actor being released drops out, without a leave call.
    void onActorDestroyed(gcoGameActor* actor) override;

    // --- virtual operations added by dynamic triggers
    // First filter, asked at every poll for every overlapping actor.
    virtual bool acceptsObject(gcoGameActor* actor);
    // Second filter, asked only before an actor is let in.
    virtual bool checkConditions(gcoGameActor* actor);
    virtual void onObjectEnter(gcoGameActor* actor);
    virtual void onObjectStay(gcoGameActor* actor);
    virtual void onObjectLeave(gcoGameActor* actor);
    virtual bool acceptsMessage(const gcoGameEvent* event);
    // What the trigger's reactions need streamed for its carrier: the
    // carrier asks while it registers its own streaming. A trigger whose
    // reactions need no file (these base ones) has nothing to request.
    virtual void loadResources();
    // The streaming items of those reactions, into list.
    virtual void collectStreamingItems(gcoGameActor::StreamingItemArray& list, gcoGameActor::StreamingItemArray& items);

    // --- non-virtual
    // Creates the engine trigger object below the component's carrier when
    // there is none yet; false when there is still none afterwards.
    bool createVolume();
    // Shapes, in the space of the carrier; each creates the volume first.
    void setSphereShape(float radius);
    void setCylinderShape(float radius, float lowest, float highest);
    void setBoxShape(const float minimum[3], const float maximum[3]);
    // A box of half size h around the vertical axis, from lowest to highest.
    void setSquareShape(float halfSize, float lowest, float highest);
    // The kinds of objects the volume reports (the trigger settings' filter flags).
    void setFilterMask(uint32_t mask);
    // Which notifications run: kEventEnter, kEventStay, kEventLeave.
    void setEventMask(uint32_t mask);
    // Attaches the trigger object below the engine object of the handle when
    // not attached yet; false when the host refuses or there is nothing to attach.
    bool attachVolume(Zendel::zdiHandle engineActor);
    // Every actor inside leaves (onObjectLeave when enabled), is no longer
    // observed, and the trigger is emptied.
    void leaveAll();
    // The poll; the frame data is not read.
    void update(const gcoFrameData* frame);

    Zendel::zdiEngineId getTriggerId() const { return m_triggerId; }
    Zendel::zdiTriggerVolume* getVolume() const { return m_volume; }
    bool isAttached() const { return m_attached != 0; }
    int32_t getInsideCount() const { return m_inside.getCount(); }
    int32_t getInsideCapacity() const { return m_inside.getCapacity(); }
    gcoGameActor* getInside(int32_t index) const { return m_inside.isIndexValid(index) ? m_inside[index] : nullptr; }
    bool isInside(const gcoGameActor* actor) const;

protected:
    // Removes the actor at that position, the last one taking its place.
    void removeInside(int32_t index);

    Zendel::zdiEngineId m_triggerId = 0;
    Zendel::zdiTriggerVolume* m_volume = nullptr;
    uint8_t m_attached = 0;
    uint8_t m_onEnter = 0;
    uint8_t m_onStay = 0;
    uint8_t m_onLeave = 0;
    // Set while the poll runs: an actor destroyed by a callback then leaves a
    // null in its place, so that the positions the poll relies on stay put.
    uint8_t m_polling = 0;
    CommonCore::zdVector<gcoGameActor*> m_inside;
};
} // namespace ZendelGame
