#pragma once
// pliCommandCondition_Targeted: the base of the conditions that ask about
// characters the condition picks itself: the context's subject (onSelf), its
// target (onTarget), an actor of the level by name (onNamed) and the
// controlled character (onMain). A kind holds when at least one of the set
// selectors finds an actor and every actor found passes the kind's test;
// every set selector is resolved and tested, in that order, with no early
// exit. The targeted kinds use no result cache. The plain kind never holds.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
class gcoGameObject;

#define pliCommandCondition_Targeted_FIELDS(F)                                                                         \
    F(12, onSelf, zdLibBool, Optional, false)                                                                          \
    F(16, onTarget, zdLibBool, Optional, false)                                                                        \
    F(20, onNamed, zdLibString, Optional, "")                                                                          \
    F(24, onMain, zdLibBool, Optional, false)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted, pliCommandCondition, 28);
struct pliCommandCondition_Targeted : pliCommandCondition_Targeted_Base
{
    // The record of the plain kind, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // A kind's question about one actor (never null).
    using TestActor = bool (*)(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                               gcoGameObject* actor);

    // The selectors in their order.
    enum Selector : int32_t
    {
        SELF = 0,
        TARGET = 1,
        NAMED = 2,
        MAIN = 3,
        SELECTOR_COUNT = 4,
    };
    // The actor a set selector finds, or null (an unset selector, a missing
    // world, a name naming no game actor, no controlled character).
    static gcoGameObject* resolve(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                                  int32_t selector);
    // The common check: false for a null condition or one that is not
    // targeted; else whether some selector found an actor and every actor
    // found passed `test`.
    static bool checkTargets(const pliCommandCondition* condition, const pliConditionContext& context, TestActor test);

    // The set selectors as bits (1 << Selector); NAMED counts only with a
    // name that is not empty.
    static uint32_t getSelectors(const pliCommandCondition_Targeted& condition);
    // checkTargets' question with the selectors given (the condition's own
    // are not read; `name` is the NAMED selector's name, read only with its
    // bit): what checkTargets answers for a condition whose selectors and
    // name they are.
    static bool testTargets(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                            TestActor test, uint32_t selectors, const char* name);
};
} // namespace ZendelGame
