#pragma once
// pscLvl15_honorquarter: the script of the level lvl15_honorquarter; the level's rules are those of every
// level (pscLevel).

#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
class pscLvl15_honorquarter : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()
};
} // namespace ZendelGame
