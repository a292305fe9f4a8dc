#pragma once
// gcoStaticTrigger: a placed volume that does not move and polls nothing
// (fight hatches, static spawn triggers). Moving actors that should set it
// off carry a gcoStaticTriggerTarget, whose own volume reports the static
// triggers it overlaps; the target tells each trigger of its owner entering,
// staying and leaving. Subclasses override the hooks; the event mask says
// which notifications they receive.

#include "Game/GameCore/gcoGameActor.h"

namespace Zendel
{
class zdiTriggerVolume;
}

namespace ZendelGame
{
class gcoStaticTriggerTarget;

class gcoStaticTrigger : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    static constexpr uint32_t kEventEnter = 1u << 0;
    static constexpr uint32_t kEventStay = 1u << 1;
    static constexpr uint32_t kEventLeave = 1u << 2;
    // The engine sub-object that carries a volume the trigger takes as its own.
    static constexpr int32_t kTriggerShapeKind = 13;

    using gcoGameActor::gcoGameActor;

    // The actor parts, then the filter mask.
    bool copyInto(gcoGameObject* target) const override;
    // Section "StaticTrigger" version 1: "filterMask"; then the actor part.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The actor part, then the volume follows.
    void setEnabled(bool enabled) override;
    // The actor part; then the trigger's volume (the one its engine object
    // carries as sub-object 13, else a new one below it), switched as the
    // actor is and given the filter mask.
    void initComponents() override;
    // The actor part; then the engine object gets a scene node when it has
    // none, and the node its trigger display box.
    void activate() override;
    // The engine draws the trigger's scene node (with details, or plain).
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;

    // --- hooks, asked by the targets
    virtual bool acceptsTarget(gcoStaticTriggerTarget* target);
    // Asked before a new target is taken in.
    virtual bool checkConditions();
    virtual void onTargetEnter(gcoGameActor* owner);
    virtual void onTargetStay(gcoGameActor* owner);
    virtual void onTargetLeave(gcoGameActor* owner);

    // Stores the mask and passes it to the volume when there is one.
    void setFilterMask(uint32_t mask);
    uint32_t getFilterMask() const { return m_filterMask; }
    // Enter, stay and leave from bits 0, 1 and 2.
    void setEventMask(uint32_t mask);
    // Stores how the volume tells an object inside (Zendel::zdiTriggerVolume
    // detection modes) and passes it to the volume when there is one.
    void setDetectionMode(uint32_t mode);
    uint32_t getDetectionMode() const { return m_detectionMode; }
    bool notifiesEnter() const { return m_onEnter != 0; }
    bool notifiesStay() const { return m_onStay != 0; }
    bool notifiesLeave() const { return m_onLeave != 0; }
    Zendel::zdiTriggerVolume* getVolume() const { return m_volume; }

protected:
    Zendel::zdiTriggerVolume* m_volume = nullptr;
    uint8_t m_onEnter = 0;
    uint8_t m_onStay = 0;
    uint8_t m_onLeave = 0;
    uint32_t m_filterMask = 0;
    uint32_t m_detectionMode = 0;

    // The colour in which the engine shows the trigger's scene node.
    void setDisplayColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);
};
} // namespace ZendelGame
