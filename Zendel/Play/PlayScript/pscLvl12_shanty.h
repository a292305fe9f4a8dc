#pragma once
// pscLvl12_shanty: the script of the level lvl12_shanty; the level's rules are those of every
// level (pscLevel).

#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
class pscLvl12_shanty : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()
};
} // namespace ZendelGame
