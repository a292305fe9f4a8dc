#pragma once
// pgmEffectTeleportCompanions: moves the first two companions of the party to
// their markers of the crossing way the launch names (marker 3 the first, 4
// the second), on the ground below them, at its start; then stops itself. The
// places are found when the effect joins its container; a companion whose
// marker is missing stays where it is.

#include "Common/CommonCore/zdVec3.h"
#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectTeleportCompanions : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectTeleportCompanions() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    // The base binding, then the companions' places.
    bool bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context) override;
    void onStart() override;
    void onStop() override;

    static constexpr int32_t kMaxCompanions = 2;
    // Whether companion i has a place, and where.
    bool hasPlace(int32_t index) const { return index >= 0 && index < kMaxCompanions && m_hasPlace[index]; }
    const CommonCore::zdVec3& getPlace(int32_t index) const { return m_places[index]; }

private:
    CommonCore::zdVec3 m_places[kMaxCompanions];
    bool m_hasPlace[kMaxCompanions] = {};
};
} // namespace ZendelGame
