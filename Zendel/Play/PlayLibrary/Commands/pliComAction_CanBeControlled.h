#pragma once
// pliComAction_CanBeControlled: allows or forbids the player to control a named character.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_CanBeControlled_FIELDS(F)                                                                         \
    F(4, name, zdLibString, Required)                                                                                  \
    F(8, enabled, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_CanBeControlled, pliCommandActionLibItem, 12);
struct pliComAction_CanBeControlled : pliComAction_CanBeControlled_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
