#pragma once
// pliComAction_LaunchDialog: starts a dialogue of a dialogue group (`charName`), or chains it
// after the running one when a dialogue runs the list.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_LaunchDialog_FIELDS(F)                                                                            \
    F(4, charName, zdLibString, Required)                                                                              \
    F(8, dialogName, zdLibString, Required)                                                                            \
    F(12, isLeftOnFight, zdLibBool, Optional)                                                                          \
    F(16, allowChangeOrientation, zdLibBool, Optional)                                                                 \
    F(20, maxDistance, zdLibFloat, Optional, -1.0f)
ZD_LIB_DERIVED_TYPE(pliComAction_LaunchDialog, pliCommandActionLibItem, 24);
struct pliComAction_LaunchDialog : pliComAction_LaunchDialog_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
