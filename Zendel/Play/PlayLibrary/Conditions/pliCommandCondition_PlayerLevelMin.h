#pragma once
// pliCommandCondition_PlayerLevelMin: a player-level gate kept for old data: it always holds, whatever
// its value (isFalse still inverts it).

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_PlayerLevelMin_FIELDS(F) F(12, value, zdLibInt, Required)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_PlayerLevelMin, pliCommandCondition, 16);
struct pliCommandCondition_PlayerLevelMin : pliCommandCondition_PlayerLevelMin_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;
};
} // namespace ZendelGame
