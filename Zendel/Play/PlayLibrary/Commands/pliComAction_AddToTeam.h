#pragma once
// pliComAction_AddToTeam: makes a named character a companion of the session at a slot.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_AddToTeam_FIELDS(F)                                                                               \
    F(4, charName, zdLibString, Required)                                                                              \
    F(8, slot, zdLibInt, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_AddToTeam, pliCommandActionLibItem, 12);
struct pliComAction_AddToTeam : pliComAction_AddToTeam_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
