#pragma once
// pliComAction_SetSkipAllowed: allows or forbids skipping the sentences of the running dialogue.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_SetSkipAllowed_FIELDS(F) F(4, value, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_SetSkipAllowed, pliCommandActionLibItem, 8);
struct pliComAction_SetSkipAllowed : pliComAction_SetSkipAllowed_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
