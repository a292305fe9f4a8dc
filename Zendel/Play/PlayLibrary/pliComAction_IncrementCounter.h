#pragma once
// pliComAction_IncrementCounter: counts one for the quest steps that count the named counter.

#include "Play/PlayLibrary/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_IncrementCounter_FIELDS(F) F(4, name, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_IncrementCounter, pliCommandActionLibItem, 8);
struct pliComAction_IncrementCounter : pliComAction_IncrementCounter_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;
};
} // namespace ZendelGame
