#pragma once
// pliComAction_StreamingLaunch: starts a streaming scheduler of the world; a dialogue that runs the
// list holds it.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_StreamingLaunch_FIELDS(F) F(4, id, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_StreamingLaunch, pliCommandActionLibItem, 8);
struct pliComAction_StreamingLaunch : pliComAction_StreamingLaunch_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
