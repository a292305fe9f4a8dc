#pragma once
// pliCompactConditionSet: what checking one condition set needs of the set
// and of its entry, read from the library elements once and kept by whoever
// checks the set again and again (a behaviour's guard, every frame). A check
// then reads none of the set's blocks (the set, its pointer array, its
// entry and the entry's name text each sit in a block of their own): only a
// targeted entry's own test reads the entry, and only when it needs a field.
//
// Only a set of the plain set kind with at most one entry other than null
// that is not a Once condition and has a check is kept (build answers false
// for any other; the holder checks the set itself). What is kept is read when
// built: the holder builds again, or stops using it, whenever the set or its
// entry may have changed.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
struct pliCommandCondition;
struct pliCommandConditionDefinition;
struct pliCommandCondition_Set;
class pliConditionContext;

// One condition in the same form: its kind's record, its inversion and, for
// a targeted kind, its selectors. Only a condition that is not Once, has a
// check and names no actor is kept.
class pliCompactCondition
{
public:
    // Reads the condition; false, and nothing kept, for another.
    bool build(const pliCommandCondition* condition);
    void clear() { *this = pliCompactCondition(); }
    bool isKept() const { return m_kind != nullptr; }
    // What pliCommandCondition::check(condition, context, nullptr) answers
    // for the condition as it was when built; false when none is kept.
    bool check(const pliConditionContext& context) const;

private:
    const pliCommandCondition* m_condition = nullptr;
    const pliCommandConditionDefinition* m_kind = nullptr;
    uint8_t m_selectors = 0;
    bool m_inverted = false;
};

class pliCompactConditionSet
{
public:
    // Reads the set; false, and nothing kept (check answers true), for a null
    // set or one of another shape (see above).
    bool build(const pliCommandCondition_Set* set);
    // Nothing kept: check answers true.
    void clear() { *this = pliCompactConditionSet(); }

    // Whether a set is kept.
    bool hasSet() const { return m_set != nullptr; }
    const pliCommandCondition_Set* getSet() const { return m_set; }
    // What pliCommandCondition::check(set, context, nullptr) answers for the
    // set as it was when built; true when no set is kept.
    bool check(const pliConditionContext& context) const;

private:
    const pliCommandCondition_Set* m_set = nullptr;
    // The entry (null for a set without one) and its kind's record.
    const pliCommandCondition* m_entry = nullptr;
    const pliCommandConditionDefinition* m_kind = nullptr;
    // The set's validation mode.
    int32_t m_mode = 0;
    // A targeted entry's selectors (pliCommandCondition_Targeted::getSelectors).
    uint8_t m_selectors = 0;
    bool m_setInverted = false;
    bool m_entryInverted = false;
};
} // namespace ZendelGame
