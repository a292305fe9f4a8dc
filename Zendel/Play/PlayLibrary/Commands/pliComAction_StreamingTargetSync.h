#pragma once
// pliComAction_StreamingTargetSync: makes the streaming target of one named object follow that of
// another.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_StreamingTargetSync_FIELDS(F)                                                                     \
    F(4, synchronize, zdLibString, Required)                                                                           \
    F(8, synchronizeTo, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_StreamingTargetSync, pliCommandActionLibItem, 12);
struct pliComAction_StreamingTargetSync : pliComAction_StreamingTargetSync_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
