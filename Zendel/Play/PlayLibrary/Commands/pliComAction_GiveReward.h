#pragma once
// pliComAction_GiveReward: gives a loot to the player (the quest log records the loot tag of
// a quest's reward from it, see pliCommandActionLibItem::markQuestReward).

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_GiveReward_FIELDS(F)                                                                              \
    F(4, lootTag, zdLibString, Required)                                                                               \
    F(8, isVisible, zdLibBool, Optional, true)
ZD_LIB_DERIVED_TYPE(pliComAction_GiveReward, pliCommandActionLibItem, 12);
struct pliComAction_GiveReward : pliComAction_GiveReward_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
