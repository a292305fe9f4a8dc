#pragma once
// pliComAction_IncrementCounter: counts one for the quest steps that count the named counter.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_IncrementCounter_FIELDS(F) F(4, name, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_IncrementCounter, pliCommandActionLibItem, 8);
struct pliComAction_IncrementCounter : pliComAction_IncrementCounter_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    // Counts one on the world's quest log; false without one. A counter that
    // no ACTIVE step counts changes nothing.
    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
