#pragma once
// pliComAction_ChangeQuestState: sets the state (NONE to FAIL) of an element of the player's quest
// log (quest, way or step, by name). Needs the world's GameState and its quest
// log; the log ignores names it does not know.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"
#include "Play/PlayLibrary/Quests/pliLibEValidQuestState.h"

namespace ZendelGame
{
#define pliComAction_ChangeQuestState_FIELDS(F)                                                                        \
    F(4, quest, zdLibString, Required)                                                                                 \
    F(8, state, zdLibEnum<pliLibEValidQuestState>, Required, pliLibEValidQuestState_NONE)
ZD_LIB_DERIVED_TYPE(pliComAction_ChangeQuestState, pliCommandActionLibItem, 12);
struct pliComAction_ChangeQuestState : pliComAction_ChangeQuestState_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    // The state change on the world's quest log; false without it.
    static bool applyState(const pliComAction_ChangeQuestState& action, const pliCommandContext& context);

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
