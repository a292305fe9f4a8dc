#pragma once
// pliComAction_UnbindSkill: clears the shortcut slot that holds a skill of the player.

#include "Play/PlayLibrary/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_UnbindSkill_FIELDS(F) F(4, skillName, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_UnbindSkill, pliCommandActionLibItem, 8);
struct pliComAction_UnbindSkill : pliComAction_UnbindSkill_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;
};
} // namespace ZendelGame
