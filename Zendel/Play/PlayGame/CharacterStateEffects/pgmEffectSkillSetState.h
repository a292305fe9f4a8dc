#pragma once
// pgmEffectSkillSetState: sets a typed state of the character to the value
// its definition names (in that state type's value names; a name it does not
// know reads 0). A held value is pushed on the state's stack while the effect
// runs and withdrawn when it stops; a persistent one is set for good, and
// only for the two states a save keeps (DYING_TYPE and VISIBILITY).

#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"
#include "Play/PlayGame/Utils/pgmValueStack.h"

namespace ZendelGame
{
class pgmEffectSkillSetState : public pgmEffectSkill
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkillSetState() = default;
    static gcoGameObject* create();

    // The base, then flag 2, and flag 1 unless the value persists; the
    // state type is taken from the definition.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void onStop() override;
    // "SET TYPE = VALUE"; nothing for a type without value names.
    void getDebugText(CommonCore::zdString& out) const override;

    // The value the definition's name stands for in the type's value names.
    int32_t resolveValue() const;

private:
    bool persists() const;

    int32_t m_stateType = 0;
    bool m_applied = false;
    pgmValueStackHandle<int32_t> m_pushed;
};
} // namespace ZendelGame
