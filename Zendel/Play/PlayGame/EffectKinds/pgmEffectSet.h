#pragma once
// pgmEffectSet: the effect that groups child effects (an effect set or a
// named entry of the effects library). Its children share its instance
// context and follow its operations; it runs while a child runs and, with
// auto stop, ends when none is left running.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectSet : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSet() = default;
    // Releases the children through the effect factory.
    ~pgmEffectSet() override;
    static gcoGameObject* create();

    void setOwner(gcoGameObject* owner) override;
    bool bindDefinition(const pliEffect* definition) override;
    bool bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context) override;
    void clearContext() override;
    void activate() override;
    void activateDefault(int32_t word) override;
    void schedule() override;
    bool requestStop(int32_t kind) override;
    void finishIfRunning() override;
    void update(const gcoFrameData* frame) override;
    bool isFinished() const override;
    bool tryStart() override;
    bool pause() override;
    void onActorEvent(const gcoGameEvent* event) override;
    // The set reports, then its children one level deeper.
    void gain(uint32_t eventMask, int32_t depth) override;
    void lose(int32_t word) override;
    // The entry's name for a named effect, else "EffectSet".
    void getDebugText(CommonCore::zdString& out) const override;
    // Every bit: a set is never blocked by the target test.
    uint32_t getTargetFlags() const override;

    int32_t getChildCount() const { return m_children.getCount(); }
    pgmEffect* getChild(int32_t index) const { return m_children[index]; }

private:
    // Every change of the child list ends here: the base's m_onlyChild
    // follows it.
    void noteChildren() { m_onlyChild = m_children.getCount() == 1 ? m_children[0] : nullptr; }

    // The children, the only child and the auto stop flag are the base's
    // (m_children, m_onlyChild, m_autoStop): they sit in the effect's first
    // line with what the step reads.
    bool m_hasNoChildren = true;
};
} // namespace ZendelGame
