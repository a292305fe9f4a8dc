#pragma once
// The level manager: creates each level's script by name when the level loads.
//
// A singleton of the game data object (registered name "ScriptLevelManager").

#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
class pscLevelManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pscLevelManager)

public:
    pscLevelManager() = default;
};
} // namespace ZendelGame
