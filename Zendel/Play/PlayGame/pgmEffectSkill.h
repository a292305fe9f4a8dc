#pragma once
// pgmEffectSkill: the base of the effects that change the character they
// are applied to (its gauges, attributes, states, stance and flags). It adds
// nothing to pgmEffect; each kind does its work in the start and stop hooks.

#include "Play/PlayGame/pgmEffect.h"

namespace ZendelGame
{
class gcoGameActor;

class pgmEffectSkill : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkill() = default;
    static gcoGameObject* create();

protected:
    // The actor the effect is applied to; null without context.
    gcoGameActor* getSubject() const;
};
} // namespace ZendelGame
