#pragma once
// pliComAction_LaunchTrade: opens the trade screen: posts {5, TRADE_LAUNCHED, the command},
// from which the screens read the trader and the dialogue to go on with. The
// follow-up names are neither copied nor archived.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_LaunchTrade_FIELDS(F)                                                                             \
    F(4, traderName, zdLibString, Required)                                                                            \
    F(8, nextCharName, zdLibString, Optional)                                                                          \
    F(12, nextDialogName, zdLibString, Optional)
ZD_LIB_DERIVED_TYPE(pliComAction_LaunchTrade, pliCommandActionLibItem, 16);
struct pliComAction_LaunchTrade : pliComAction_LaunchTrade_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
