#pragma once
// pliComAction_SetLastCheckpoint: asks for an autosave, after every other command of its list.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_SetLastCheckpoint_FIELDS(F) F(4, waypointName, zdLibString, Optional)
ZD_LIB_DERIVED_TYPE(pliComAction_SetLastCheckpoint, pliCommandActionLibItem, 8);
struct pliComAction_SetLastCheckpoint : pliComAction_SetLastCheckpoint_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
