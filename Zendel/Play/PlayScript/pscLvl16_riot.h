#pragma once
// pscLvl16_riot: the script of the level lvl16_riot; the level's rules are those of every
// level (pscLevel).

#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
class pscLvl16_riot : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()
};
} // namespace ZendelGame
