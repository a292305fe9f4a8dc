#pragma once
// The night-and-day cutscene manager: cutscenes chosen by the time of day.
//
// A singleton of the game data object (registered name "NightDayCutsceneManager").

#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class pciNightDayCutsceneManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pciNightDayCutsceneManager)

public:
    pciNightDayCutsceneManager() = default;

    // The frame's night-and-day pass; nothing without a world.
    virtual void update(Zendel::zdiWorld* world);
};
} // namespace ZendelGame
