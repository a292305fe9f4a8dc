#pragma once
// The mixer snapshot manager: the highest active mixer slot selects the
// snapshot applied to the host's mixer.
//
// A singleton of the game data object (registered name "MixerSnapshotManager").

#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
struct gcoFrameData;

class pmaMixerSnapshotManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pmaMixerSnapshotManager)

public:
    pmaMixerSnapshotManager() = default;

    bool copyInto(gcoGameObject* target) const override;

    // The frame's mixer pass.
    void update(const gcoFrameData* frameData);
};
} // namespace ZendelGame
