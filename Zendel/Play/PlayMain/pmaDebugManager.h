#pragma once
// The debug manager: the host's debug-menu switches of the game.
//
// A singleton of the game data object (registered name "PlayMainDebugManager").

#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
class pmaDebugManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pmaDebugManager)

public:
    pmaDebugManager() = default;
};
} // namespace ZendelGame
