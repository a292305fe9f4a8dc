#pragma once
// pliComAction_AddReputation: adds a value to a reputation (created when absent).

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_AddReputation_FIELDS(F)                                                                           \
    F(4, groupName, zdLibString, Required)                                                                             \
    F(8, value, zdLibFloat, Optional, 1.0f)
ZD_LIB_DERIVED_TYPE(pliComAction_AddReputation, pliCommandActionLibItem, 12);
struct pliComAction_AddReputation : pliComAction_AddReputation_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
