#pragma once
// pliComAction_AutoFollow: switches the companions' following of the controlled character on
// or off (a flag of the world's GameState).

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_AutoFollow_FIELDS(F) F(4, enabled, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_AutoFollow, pliCommandActionLibItem, 8);
struct pliComAction_AutoFollow : pliComAction_AutoFollow_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
