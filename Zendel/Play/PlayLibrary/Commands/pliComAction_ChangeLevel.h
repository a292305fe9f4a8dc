#pragma once
// pliComAction_ChangeLevel: asks the session for another level (".zle" appended when missing).

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_ChangeLevel_FIELDS(F)                                                                             \
    F(4, levelName, zdLibString, Required)                                                                             \
    F(8, playerStart, zdLibString, Optional)
ZD_LIB_DERIVED_TYPE(pliComAction_ChangeLevel, pliCommandActionLibItem, 12);
struct pliComAction_ChangeLevel : pliComAction_ChangeLevel_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
