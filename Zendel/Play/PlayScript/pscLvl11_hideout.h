#pragma once
// pscLvl11_hideout: the script of the level lvl11_hideout; the level's rules are those of every
// level (pscLevel).

#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
class pscLvl11_hideout : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()
};
} // namespace ZendelGame
