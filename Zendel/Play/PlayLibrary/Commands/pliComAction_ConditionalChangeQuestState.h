#pragma once
// pliComAction_ConditionalChangeQuestState: a quest-state change that happens
// only when its condition set holds for the command's context (without a set
// it always happens). The set is owned: cloned, archived and destroyed with
// the command. A kind of ChangeQuestState, with its own execute operation.

#include "Play/PlayLibrary/Commands/pliComAction_ChangeQuestState.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"

namespace ZendelGame
{
#define pliComAction_ConditionalChangeQuestState_FIELDS(F)                                                             \
    F(12, conditionSet, zdLibSubElementPtr<pliCommandCondition_Set>)
ZD_LIB_DERIVED_TYPE(pliComAction_ConditionalChangeQuestState, pliComAction_ChangeQuestState, 16);
struct pliComAction_ConditionalChangeQuestState : pliComAction_ConditionalChangeQuestState_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);

    // On: creates an empty condition set when there is none; off: destroys
    // it. Nothing for a null element.
    static void setUseConditionSet(pliComAction_ConditionalChangeQuestState* element, bool use);
    // The target's set replaced by a clone of the source's (none when the
    // source has none); true.
    static bool copyConditionSet(const pliComAction_ConditionalChangeQuestState& source,
                                 pliComAction_ConditionalChangeQuestState& target);
    // Destroys the set; true.
    static bool releaseConditionSet(gliLibInstanciableElt* element);
};
} // namespace ZendelGame
