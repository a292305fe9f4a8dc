#pragma once
// pciCutscenePlayParams: the launch parameters of a cutscene (see
// gciCutscenePlaySettings): the actor it is played for, Loop, the placement,
// the time scale (callers use 1.0) and the launching effect's context.

#include "Game/GameCinematic/gciCutscenePlaySettings.h"

namespace ZendelGame
{
using pciCutscenePlacement = gciCutscenePlacement;

struct pciCutscenePlayParams : gciCutscenePlaySettings
{
    pciCutscenePlayParams() = default;
    pciCutscenePlayParams(gcoGameActor* actor, bool loop, const pciCutscenePlacement& where, float scale)
        : gciCutscenePlaySettings(actor, loop, where, scale)
    {
    }
};
} // namespace ZendelGame
