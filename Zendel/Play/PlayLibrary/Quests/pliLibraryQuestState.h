#pragma once
// pliLibraryQuestState: one state record of a quest step: the state the step
// moves to (`to`, NONE to FAIL; the quest log ignores the test-only values)
// when every one of its conditions holds, and the commands that run when the
// step enters that state.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Quests/pliLibEQuestState.h"

namespace ZendelGame
{
#define pliLibraryQuestState_FIELDS(F)                                                                                 \
    F(0, to, zdLibEnum<pliLibEQuestState>, Required, pliLibEQuestState_NONE)                                           \
    F(4, conditions, zdLibPtrArray<pliCommandCondition>)                                                               \
    F(12, actions, zdLibPtrArray<pliCommandActionLibItem>)
ZD_LIB_PLAIN_TYPE(pliLibraryQuestState, 20);
struct pliLibraryQuestState : pliLibraryQuestState_Base
{
};
} // namespace ZendelGame
