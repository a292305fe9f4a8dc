#pragma once
// pliComAction_UnlockCodexEntry: unlocks an entry of the codex library in the player's codex.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_UnlockCodexEntry_FIELDS(F) F(4, entry, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_UnlockCodexEntry, pliCommandActionLibItem, 8);
struct pliComAction_UnlockCodexEntry : pliComAction_UnlockCodexEntry_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
