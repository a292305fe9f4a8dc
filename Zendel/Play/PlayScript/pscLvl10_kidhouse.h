#pragma once
// pscLvl10_kidhouse: the script of the level lvl10_kidhouse; the level's rules are those of every
// level (pscLevel).

#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
class pscLvl10_kidhouse : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()
};
} // namespace ZendelGame
