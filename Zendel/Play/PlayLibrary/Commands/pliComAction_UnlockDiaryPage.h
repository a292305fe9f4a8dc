#pragma once
// pliComAction_UnlockDiaryPage: unlocks a page of the diary library in the player's diary.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_UnlockDiaryPage_FIELDS(F) F(4, page, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_UnlockDiaryPage, pliCommandActionLibItem, 8);
struct pliComAction_UnlockDiaryPage : pliComAction_UnlockDiaryPage_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
