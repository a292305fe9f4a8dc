#pragma once
// pgmEffectDestroyGameActor: at its start, has the effect manager despawn the
// subject at its next update (not while the subject's effects run), then stops
// itself.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectDestroyGameActor : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectDestroyGameActor() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
};
} // namespace ZendelGame
