#pragma once
// pliComAction_UnlockAchievement: unlocks an achievement for the platform's current user.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"
#include "Play/PlayLibrary/Quests/pliLibEAchievement.h"

namespace ZendelGame
{
#define pliComAction_UnlockAchievement_FIELDS(F)                                                                       \
    F(4, achievement, zdLibEnum<pliLibEAchievement>, Required, pliLibEAchievement_CHAPTER1)
ZD_LIB_DERIVED_TYPE(pliComAction_UnlockAchievement, pliCommandActionLibItem, 8);
struct pliComAction_UnlockAchievement : pliComAction_UnlockAchievement_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
