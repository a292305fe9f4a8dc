#pragma once
// The session manager: new game, load, save, change of level and end of game
// as requests on two last-in-first-out stacks, advanced once per frame.
//
// A singleton of the game data object (registered name "SessionManager").

#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
class pmaSessionManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pmaSessionManager)

public:
    pmaSessionManager() = default;

    // Advances the pending session requests (the game interface runs it once per
    // frame); nothing is pending yet.
    void update();
};
} // namespace ZendelGame
