#pragma once
// pliComAction_SetCurrentMap: sets the map that the journal's book shows (a text of the world's
// GameState); an empty name changes nothing.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_SetCurrentMap_FIELDS(F) F(4, mapName, zdLibString, Optional)
ZD_LIB_DERIVED_TYPE(pliComAction_SetCurrentMap, pliCommandActionLibItem, 8);
struct pliComAction_SetCurrentMap : pliComAction_SetCurrentMap_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
