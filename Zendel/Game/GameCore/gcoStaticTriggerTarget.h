#pragma once
// gcoStaticTriggerTarget: the component a moving actor carries so that static
// triggers notice it. Its small volume reports the static triggers it
// overlaps; each frame's poll tells them of the owner entering, staying and
// leaving, and the target keeps the triggers it is in (observing them, so
// that a destroyed trigger drops out without a leave notification).

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameActorObserver.h"
#include "Game/GameCore/gcoGameComponent.h"

namespace Zendel
{
class zdiTriggerVolume;
}

namespace ZendelGame
{
class gcoStaticTrigger;
struct gcoFrameData;

class gcoStaticTriggerTarget : public gcoGameComponent, public gcoGameActorObserver
{
    GCO_DECLARE_CLASS()

public:
    explicit gcoStaticTriggerTarget(Zendel::zdiEngineId engineComponent = 0);
    gcoStaticTriggerTarget(const gcoStaticTriggerTarget&) = delete;
    gcoStaticTriggerTarget& operator=(const gcoStaticTriggerTarget&) = delete;
    // Stops observing the triggers still held (without leave notifications).
    ~gcoStaticTriggerTarget() override;

    using gcoGameObject::destroy;

    // The component part; with true, every trigger it is in is told the owner
    // leaves (when it asks for leaves) and is no longer observed.
    void release(bool destroying) override;
    // The component part; the volume is created when missing and switched.
    void setEnabled(bool enabled) override;
    // With a handle: the volume is created when missing and attached below
    // the handle's engine object when not yet attached.
    void attachToEngineActor(Zendel::zdiHandle handle, uintptr_t unused) override;
    // Observer part: a trigger being released drops out; the owner being
    // released is forgotten.
    void onActorDestroyed(gcoGameActor* actor) override;
    void onAttach() override;
    void onDetach() override;

    // Creates the target volume when missing; false when the host refuses.
    bool createVolume();
    // Creates the volume when missing, then passes it the mask.
    void setFilterMask(uint32_t mask);
    // The poll; nothing in a frame whose elapsed time is 0.
    void update(const gcoFrameData* frame);

    int32_t getInsideCount() const { return m_inside.getCount(); }
    gcoStaticTrigger* getInside(int32_t index) const
    {
        return m_inside.isIndexValid(index) ? m_inside[index] : nullptr;
    }
    Zendel::zdiEngineId getTargetId() const { return m_targetId; }
    Zendel::zdiTriggerVolume* getVolume() const { return m_volume; }

    static gcoGameObject* createWithArg(uintptr_t id);

private:
    void removeInside(int32_t index);
    gcoGameActor* ownerActor() const;

    Zendel::zdiEngineId m_targetId = 0;
    Zendel::zdiTriggerVolume* m_volume = nullptr;
    uint8_t m_attached = 0;
    // Set while the poll runs: a trigger destroyed by a notification leaves
    // a null in its place.
    uint8_t m_polling = 0;
    CommonCore::zdVector<gcoStaticTrigger*> m_inside;
};
} // namespace ZendelGame
