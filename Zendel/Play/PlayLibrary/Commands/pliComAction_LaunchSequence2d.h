#pragma once
// pliComAction_LaunchSequence2d: shows a picture sequence inside the running dialogue.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_LaunchSequence2d_FIELDS(F) F(4, sequenceId, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_LaunchSequence2d, pliCommandActionLibItem, 8);
struct pliComAction_LaunchSequence2d : pliComAction_LaunchSequence2d_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
