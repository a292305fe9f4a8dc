#pragma once
// The music manager: level, dialogue, cutscene and fight music.
//
// A singleton of the game data object (registered name "MusicManager").

#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
struct gcoFrameData;

class pmaMusicManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pmaMusicManager)

public:
    pmaMusicManager() = default;

    bool copyInto(gcoGameObject* target) const override;

    // The frame's music pass.
    virtual void update(const gcoFrameData* frameData);
};
} // namespace ZendelGame
