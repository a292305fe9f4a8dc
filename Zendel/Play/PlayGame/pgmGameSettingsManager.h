#pragma once
// The game settings manager: the player's profile settings and the graphic
// quality.
//
// A singleton of the game data object (registered name "GameSettingsManager").

#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
class pgmGameSettingsManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pgmGameSettingsManager)

public:
    pgmGameSettingsManager() = default;

    bool copyInto(gcoGameObject* target) const override;
};
} // namespace ZendelGame
