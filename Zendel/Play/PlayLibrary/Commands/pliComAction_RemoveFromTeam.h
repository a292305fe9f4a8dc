#pragma once
// pliComAction_RemoveFromTeam: removes the session's companion at a slot.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_RemoveFromTeam_FIELDS(F) F(4, slot, zdLibInt, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_RemoveFromTeam, pliCommandActionLibItem, 8);
struct pliComAction_RemoveFromTeam : pliComAction_RemoveFromTeam_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
