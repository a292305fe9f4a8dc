#pragma once
// pgmEffectSkill: the base of the effects that change the character they
// are applied to (its gauges, attributes, states, stance and flags). It adds
// nothing to pgmEffect; each kind does its work in the start and stop hooks.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmCharacterState;
class pgmGAcCharacter;

class pgmEffectSkill : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkill() = default;
    static gcoGameObject* create();

protected:
    // The actor the effect is applied to; null without context.
    gcoGameActor* getSubject() const;
    // The owner of the effect's container (who launched it); null without context.
    gcoGameActor* getLauncher() const;
    // The subject's character state, or null.
    pgmCharacterState* getSubjectState() const;
    // The subject and the launcher when they are characters, else null.
    pgmGAcCharacter* getSubjectCharacter() const;
    pgmGAcCharacter* getLauncherCharacter() const;
    // After an attribute changed: the main attributes are derived again and
    // life is put back at the ratio it had before the change, so that a
    // change of the maximum keeps the life percentage.
    static void refreshAttributes(pgmCharacterState& state, float lifeRatio);
    // The name of an attribute value, "UNKNOWN" for a value without one.
    static const char* attributeName(int32_t attribute);
};
} // namespace ZendelGame
