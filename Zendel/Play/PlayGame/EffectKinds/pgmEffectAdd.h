#pragma once
// pgmEffectAdd ("EffectAdd"): launches another entry of the effects library (its
// id_effect) count times from a copy of its container's launch context: at
// the same target, back at the launcher (TO_SELF) or with the context as it
// is (NONE). With replace, each launch first stops one running effect of
// that entry on the subject. It acts once, at its start.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
struct pliEffectLibraryEntry;

class pgmEffectAdd : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectAdd() = default;
    static gcoGameObject* create();

    // The base, STOP_SELF, then the entry of id_effect.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    // "ADD EFFECT : <count> x <id>".
    void getDebugText(CommonCore::zdString& out) const override;

    const pliEffectLibraryEntry* getEntry() const { return m_entry; }

private:
    const pliEffectLibraryEntry* m_entry = nullptr;
};
} // namespace ZendelGame
