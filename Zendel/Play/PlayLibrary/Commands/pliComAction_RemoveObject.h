#pragma once
// pliComAction_RemoveObject: removes an item (`count` -1: every copy) from the player's
// inventory.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_RemoveObject_FIELDS(F)                                                                            \
    F(4, itemId, zdLibString, Required)                                                                                \
    F(8, count, zdLibInt, Optional, -1)
ZD_LIB_DERIVED_TYPE(pliComAction_RemoveObject, pliCommandActionLibItem, 12);
struct pliComAction_RemoveObject : pliComAction_RemoveObject_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
