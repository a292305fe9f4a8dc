#pragma once
// pgmEffectAOE: an area of effect. At its start it gathers targets from its
// zone (the fighters around the subject within a radius and an opening angle
// filtered by side and life, every character of the level within a radius,
// the subject's squad, the actor the subject names as associated object, or
// the fighters inside a named static trigger), keeps at most maxTargets of
// them (ordered by edge distance to the subject when limited), and launches
// its child effects on them in a container of its own that obeys its
// container's life. The launcher is never an area target; the launch target,
// when gathered, is reached as the target. Acts once, at its start.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class gcoGameActor;

class pgmEffectAOE : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectAOE() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    // "AOE".
    void getDebugText(CommonCore::zdString& out) const override;

    // Whether a stands before b in the definition's order (edge distance to
    // the subject: smaller first for CLOSEST, larger for FAREST; never for NONE).
    bool comesBefore(const gcoGameActor* a, const gcoGameActor* b) const;
    // The targets of the zone, in their collection order.
    void collectTargets(CommonCore::zdVector<gcoGameActor*>& out) const;

private:
    // The target mask of the last area container made.
    int32_t m_targetMask = 0;
};
} // namespace ZendelGame
