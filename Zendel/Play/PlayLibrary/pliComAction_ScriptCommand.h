#pragma once
// pliComAction_ScriptCommand: calls a script function registered under a name with the subject
// and the target.

#include "Play/PlayLibrary/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_ScriptCommand_FIELDS(F) F(4, name, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_ScriptCommand, pliCommandActionLibItem, 8);
struct pliComAction_ScriptCommand : pliComAction_ScriptCommand_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;
};
} // namespace ZendelGame
