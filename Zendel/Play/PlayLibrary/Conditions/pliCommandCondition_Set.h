#pragma once
// pliCommandCondition_Set: a nested condition list, tested with `mode` (ALL or AT_LEAST_ONE) through
// pliCommandCondition::checkList with the same context and cache. An empty set holds. The set owns its conditions:
// they are cloned with it and destroyed with it.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Conditions/pliLibEConditionValidationType.h"

namespace ZendelGame
{
class pliCompactCondition;

#define pliCommandCondition_Set_FIELDS(F)                                                                              \
    F(12, conditions, zdLibPtrArray<pliCommandCondition>)                                                              \
    F(20, mode, zdLibEnum<pliLibEConditionValidationType>, Optional, pliLibEConditionValidationType_ALL)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Set, pliCommandCondition, 24);
struct pliCommandCondition_Set : pliCommandCondition_Set_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The most conditions a set holds.
    static constexpr uint32_t kMaxConditions = 5;

    // The dictionary value ("Conditions") of the condition at the index: 0
    // (None) for a missing or null entry or a kind without dictionary name.
    static int32_t getConditionKind(const pliCommandCondition_Set* set, uint32_t index);
    // Replaces the condition at the index (or, past the end, appends one) by
    // a new condition of the kind with that dictionary value; "None" removes
    // it and compacts the array. False for a set of kMaxConditions, a value
    // that names no condition type, or a refused block.
    static bool setConditionKind(pliCommandCondition_Set* set, uint32_t index, int32_t value);

    // The callbacks: clones of the source's conditions into the target (its
    // own conditions destroyed first; a null entry stays null), the element
    // array form "ConditionsLibPtrArray", and the release of the conditions.
    static void cloneConditions(const pliCommandCondition_Set& source, pliCommandCondition_Set& target);
    static void serializeConditions(Zendel::zdiArchive& archive, pliCommandCondition_Set& set);
    static void releaseConditions(gliLibInstanciableElt* element);

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_Set& condition, const pliConditionContext& context,
                     pliConditionCache* cache);

    // Whether the set, checked for the context's subject, fails whatever the
    // target, found without asking anything that draws or records: an ALL
    // set, not inverted and without Once, whose entries up to the first that
    // does more than read (readsOnly) include one that asks about no target
    // and fails. Those entries are asked in list order, with no cache, until
    // one fails. A caller about to check the set against many targets skips
    // them all when this holds; every check it skips would have failed after
    // asking only entries that read.
    static bool failsWhateverTarget(const pliCommandCondition_Set& set, const pliConditionContext& context);
    // The same question in compact form: `asked` keeps the one entry it
    // asks (none kept: the set never fails whatever the target), so that
    // failsWhateverTarget answers `asked.isKept() && !asked.check(context)`
    // while the set does not change. False, and nothing kept, when more than
    // one entry would be asked or that entry cannot be kept.
    static bool keepFailsWhateverTarget(const pliCommandCondition_Set& set, pliCompactCondition& asked);
};
} // namespace ZendelGame
