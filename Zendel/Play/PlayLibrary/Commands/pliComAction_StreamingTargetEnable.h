#pragma once
// pliComAction_StreamingTargetEnable: enables or disables the streaming target of a named object of the
// world.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_StreamingTargetEnable_FIELDS(F)                                                                   \
    F(4, name, zdLibString, Required)                                                                                  \
    F(8, enabled, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_StreamingTargetEnable, pliCommandActionLibItem, 12);
struct pliComAction_StreamingTargetEnable : pliComAction_StreamingTargetEnable_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
