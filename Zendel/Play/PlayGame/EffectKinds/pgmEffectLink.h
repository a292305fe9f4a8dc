#pragma once
// pgmEffectLink ("EffectLink"): stands for the effect made from another entry
// of the effects library (its id_effect), so that one entry can be reused
// inside other sets, an action's animation among them. The link owns the
// linked effect (made and released through the effect factory) and forwards
// its life cycle to it: the linked effect is stepped from the link's start
// on, and the link runs as long as it does. A link whose entry does not
// exist fails to bind.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectLink : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectLink() = default;
    // The linked effect goes back to the factory.
    ~pgmEffectLink() override;
    static gcoGameObject* create();

    void setOwner(gcoGameObject* owner) override;
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // The base, then the linked effect from the entry; false without it.
    bool bindDefinition(const pliEffect* definition) override;
    // The base, then the linked effect under the link's parent; a linked
    // effect that refuses is released (kept with the effect manager's debug
    // draw on).
    bool bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context) override;
    void clearContext() override;
    void activate() override;
    void activateDefault(int32_t word) override;
    void schedule() override;
    bool requestStop(int32_t kind) override;
    void finishIfRunning() override;
    // The link's own step; once it started, the linked effect's, whose
    // state it then follows (STARTED while that one waits, pauses or runs).
    // Without linked effect the link asks to stop.
    void update(const gcoFrameData* frame) override;
    bool tryStart() override;
    bool pause() override;
    // An equipment change finishes the link; the base for the rest.
    void onActorEvent(const gcoGameEvent* event) override;
    void checkStartCondition() override;
    // "LINK : <id>", or "LINK EFFECT FAILED : <id>".
    void getDebugText(CommonCore::zdString& out) const override;
    // Every bit: a link is never refused by the target test.
    uint32_t getTargetFlags() const override;

    pgmEffect* getLinked() const { return m_linked; }

private:
    void releaseLinked();
    // The linked effect is the base's m_linked: it sits in the first line
    // with what the step reads, so the step of a link reads that line alone.
};
} // namespace ZendelGame
