#pragma once
// pliComAction_UnbindSkill: clears the shortcut slot that holds a skill of the player.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_UnbindSkill_FIELDS(F) F(4, skillName, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_UnbindSkill, pliCommandActionLibItem, 8);
struct pliComAction_UnbindSkill : pliComAction_UnbindSkill_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    // Frees the shortcut of the party's first player character that holds
    // the skill-tree item `skillName`. False for an empty name or without
    // game state; true otherwise, also when no slot held the item.
    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
