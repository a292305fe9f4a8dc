#pragma once
// pgmEffectRemove ("EffectRemove"): asks up to count running effects of another entry of
// the effects library (its id_effect) on the subject to stop. It acts once,
// at its start, and fits any subject.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
struct pliEffectLibraryEntry;

class pgmEffectRemove : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectRemove() = default;
    static gcoGameObject* create();

    // The base, STOP_SELF, then the entry of id_effect.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    // "REMOVE EFFECT : <count> x <id>".
    void getDebugText(CommonCore::zdString& out) const override;
    uint32_t getTargetFlags() const override;

    const pliEffectLibraryEntry* getEntry() const { return m_entry; }

private:
    const pliEffectLibraryEntry* m_entry = nullptr;
};
} // namespace ZendelGame
