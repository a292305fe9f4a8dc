#pragma once
// The game-state manager: game types, the controlled character and the
// tactical pause.
//
// A singleton of the game data object (registered name "GameStateManager").

#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class pmaGameStateManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pmaGameStateManager)

public:
    pmaGameStateManager() = default;

    // The frame's game-state pass; the world may be null.
    virtual void update(Zendel::zdiWorld* world);
};
} // namespace ZendelGame
