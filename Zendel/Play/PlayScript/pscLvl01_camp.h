#pragma once
// pscLvl01_camp: the script of the camp: once the blinding tutorial is won,
// the sand skill goes on shortcut 5.

#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
class pscLvl01_camp : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()

public:
    void onGameEvent(const gcoGameEvent* event) override;
};
} // namespace ZendelGame
