#pragma once
// pliComAction_EndGame: ends the game: loading screen, then back to the start screens.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_EndGame_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliComAction_EndGame, pliCommandActionLibItem, 4);
struct pliComAction_EndGame : pliComAction_EndGame_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
