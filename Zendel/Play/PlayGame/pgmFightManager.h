#pragma once
// The fight manager: fights, their fighters and their resolution. Its three
// frame passes skip their work when the frame data asks it.
//
// A singleton of the game data object (registered name "FightManager").

#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;

class pgmFightManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pgmFightManager)

public:
    pgmFightManager() = default;

    // The state of the current fight; nothing without a world.
    virtual void updateFightState(Zendel::zdiWorld* world, const gcoFrameData* frameData);

    // The behaviour controllers; nothing without a world.
    virtual void updateBehaviourControllers(Zendel::zdiWorld* world, const gcoFrameData* frameData);

    // The fighters; nothing without a world.
    virtual void updateFighters(Zendel::zdiWorld* world, const gcoFrameData* frameData);
};
} // namespace ZendelGame
