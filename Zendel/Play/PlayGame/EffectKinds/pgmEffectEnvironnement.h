#pragma once
// pgmEffectEnvironnement: an effect that changes how the whole screen looks
// (a filter and its audio mix). It does not show itself: its start and stop
// tell the effect manager's environment controller that the set of running
// environments changed, and the controller applies them in the order of
// their priority (the highest last). Without a definition (the controller's
// prototypes) it shows the neutral environment.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectEnvironnement : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectEnvironnement() = default;
    static gcoGameObject* create();

    // The base, then the flag that ends an unstarted effect silently.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void onStop() override;

    // The definition's priority; -1 without definition.
    int32_t getPriority() const;
    // Shows the environment of this effect: nothing for a plain environment.
    virtual void apply();
};
} // namespace ZendelGame
