#pragma once
// pliComAction_ScriptCommand: calls a script function registered under a name with the subject
// and the target.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_ScriptCommand_FIELDS(F) F(4, name, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_ScriptCommand, pliCommandActionLibItem, 8);
struct pliComAction_ScriptCommand : pliComAction_ScriptCommand_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    // Calls the script registered under `name` in list 0 of the script
    // manager with the context's subject and target (either may be null);
    // true also when no script has the name.
    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
    // The value of `name` in the rebuilt script-name table; 0 for an empty
    // name or one that no script has.
    static int32_t getNameValue(const pliComAction_ScriptCommand* command);
    // The name of the first script of that value, "UNKNOWN" when none has it.
    static void setNameValue(pliComAction_ScriptCommand* command, int32_t value);
};
} // namespace ZendelGame
