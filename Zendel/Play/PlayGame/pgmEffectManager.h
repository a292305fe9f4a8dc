#pragma once
// The effect manager: effect controllers and running effects.
//
// A singleton of the game data object (registered name "EffectManager").

#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;

class pgmEffectManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pgmEffectManager)

public:
    pgmEffectManager() = default;

    // The effect controllers and running effects; nothing without a world.
    virtual void updateEffects(const gcoFrameData* frameData, Zendel::zdiWorld* world);
};
} // namespace ZendelGame
