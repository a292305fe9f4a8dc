#pragma once
// pscLvl00_csintro: the script of the opening level: the karma reputation
// exists from the start of the game.

#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
class pscLvl00_csintro : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()

public:
    // The base activation, then "Karma" is created (at 0) when missing.
    void activate(Zendel::zdiWorld* world) override;
};
} // namespace ZendelGame
