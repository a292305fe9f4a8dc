#pragma once
// pgmEffectSkillSetInvisible: lets the engine's traversals (rays, picking)
// pass through the scene node of the actor it is applied to, or stops them
// again: the node's "StopTraversal" parameter. Acts once, at its start; the
// parameter stays as set.

#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"

namespace ZendelGame
{
class pgmEffectSkillSetInvisible : public pgmEffectSkill
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkillSetInvisible() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF: once started it runs to its own stop.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
