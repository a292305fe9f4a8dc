#pragma once
// pliGCoTriggerDynamic: the definition of a dynamic trigger of the play layer
// (the component "TriggerDynamic"): the trigger's settings, the conditions an
// object must meet, and the commands run when an object enters, while it stays
// inside and when it leaves. It derives from the game layer's dynamic trigger,
// not from pliGameComponent.

#include "Game/GameLibrary/gliGCoDynamicTrigger.h"
#include "Play/PlayLibrary/Commands/pliComAction_Set.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"

namespace ZendelGame
{
// The three command sets hold script commands; a file that puts a record of
// another kind there is refused.
#define pliGCoTriggerDynamic_FIELDS(F)                                                                                 \
    F(36, conditionSet, zdLibSubElementPtr<pliCommandCondition_Set>)                                                   \
    F(40, actionSetEnter, zdLibSubElementPtr<pliComAction_Set>)                                                        \
    F(44, actionSetIn, zdLibSubElementPtr<pliComAction_Set>)                                                           \
    F(48, actionSetLeave, zdLibSubElementPtr<pliComAction_Set>)
ZD_LIB_DERIVED_TYPE(pliGCoTriggerDynamic, gliGCoDynamicTrigger, 52);
struct pliGCoTriggerDynamic : pliGCoTriggerDynamic_Base
{
};
} // namespace ZendelGame
