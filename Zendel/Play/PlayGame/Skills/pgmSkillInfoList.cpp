/*
 * Turns a character's skill sets into one flat, sorted array of records and answers which skill
 * may be used. Both builds end in fill, which looks up each entry's skill, keeps those found and
 * sorts them. The finds reset status, start a walk filtered by stance, by purpose as well, or not
 * at all, and run passes on the candidates, so the sort order decides which of several fitting
 * skills wins. The records point into the skill sets, which must outlive them.
 */
#include "Play/PlayGame/Skills/pgmSkillInfoList.h"

#include "Play/PlayGame/Skills/pgmSkillInfoIterator.h"
#include "Play/PlayGame/Skills/pgmSkillInfoIteratorByStance.h"
#include "Play/PlayGame/Skills/pgmSkillInfoIteratorByStanceAndPurpose.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"
#include "Play/PlayLibrary/Skills/pliSkillSetCharacter.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace ZendelGame
{
namespace
{
// Only ever raises the value, so a later, weaker result cannot hide a stronger one: a failed match
// (2) followed by a record of another name (1) stays 2.
void setStatus(int32_t* status, int32_t value)
{
    if (status && value > *status)
        *status = value;
}

void resetStatus(int32_t* status)
{
    if (status)
        *status = pgmSkillInfoList::kStatusNone;
}

bool hasName(const pgmSkillInfo& info, const char* name)
{
    const char* id = info.skill ? info.skill->getId() : nullptr;
    return id && name && std::strcmp(id, name) == 0;
}

// The walk of the name finds: `Walk` is the whole list or one stance's view.
template <typename Walk>
const pgmSkillInfo* findNamed(Walk& walk, const char* name, const pliConditionContext* context, int32_t* status)
{
    resetStatus(status);
    for (; walk.isValid(); walk.next())
    {
        const pgmSkillInfo& info = walk.current();
        if (!hasName(info, name))
        {
            setStatus(status, pgmSkillInfoList::kStatusOtherName);
            continue;
        }
        if (pgmSkillInfoList::passes(info, context))
        {
            setStatus(status, pgmSkillInfoList::kStatusFound);
            return &info;
        }
        setStatus(status, pgmSkillInfoList::kStatusFailed);
    }
    return nullptr;
}

// Works for the purpose walk too, because accept is virtual. Records the walk skips never touch
// status, so 0 at the end means nothing fitted, while 2 means something fitted but its conditions
// failed.
pliSkill* findPassing(pgmSkillInfoIteratorByStance& walk, const pliConditionContext* context, int32_t* status)
{
    resetStatus(status);
    for (; walk.isValid(); walk.next())
    {
        if (pgmSkillInfoList::passes(walk.current(), context))
        {
            setStatus(status, pgmSkillInfoList::kStatusFound);
            return walk.current().skill;
        }
        setStatus(status, pgmSkillInfoList::kStatusFailed);
    }
    return nullptr;
}
} // namespace

bool pgmSkillInfoList::build(const pliCharacter* definition)
{
    if (!definition)
    {
        clear();
        return true;
    }
    // The definition travels through fill as an untyped owner, since a lambda that captures
    // nothing is needed to convert to the plain FindSkill pointer.
    return fill(definition->skillSets.get(), definition->skillSets.getCount(), definition,
                [](const void* owner, const char* id) { return pliSkillLibrary::findSkillFor(owner, id, 0); });
}

bool pgmSkillInfoList::buildFromGroups(const pliSkillSetCharacter* sets, uint32_t count)
{
    return fill(sets, count, nullptr, [](const void*, const char* id) { return pliSkillLibrary::findSkill(id); });
}

bool pgmSkillInfoList::fill(const pliSkillSetCharacter* sets, uint32_t count, const void* owner, FindSkill findSkill)
{
    clear();
    if (!sets)
        return true;
    // The first pass only counts the entries whose skill is found, so that the array is sized once
    // before the second pass writes to it.
    int32_t known = 0;
    for (uint32_t s = 0; s < count; ++s)
    {
        for (const pliSkillCharacter& entry : sets[s].skills)
        {
            if (findSkill(owner, entry.id_skill.get()))
                ++known;
        }
    }
    if (!m_infos.resize(known))
        return false;
    int32_t index = 0;
    for (uint32_t s = 0; s < count; ++s)
    {
        for (const pliSkillCharacter& entry : sets[s].skills)
        {
            pliSkill* skill = findSkill(owner, entry.id_skill.get());
            // The index test keeps the writes inside the array even if this pass were to find more
            // skills than the first one counted.
            if (!skill || index >= known)
                continue;
            m_infos[index++] = pgmSkillInfo{sets[s].stance.get(), &entry, skill};
        }
    }
    sort();
    return true;
}

// Equal stances fall back to the positions themselves, so two such records are never exchanged
// when compared directly. The ALL test comes first because ALL must lead whatever its numeric
// value is.
bool pgmSkillInfoList::goesBefore(int32_t p, int32_t q) const
{
    const int32_t stanceP = m_infos[p].stance;
    const int32_t stanceQ = m_infos[q].stance;
    const bool allP = stanceP == pliLibEActionStance_ALL;
    const bool allQ = stanceQ == pliLibEActionStance_ALL;
    if (allP != allQ)
        return allP;
    if (stanceP != stanceQ)
        return stanceP < stanceQ;
    return p < q;
}

void pgmSkillInfoList::sort()
{
    // An exchange sort: records of one stance may change their order on the
    // way, as the game's lists always have.
    const int32_t count = m_infos.getCount();
    // After round i the record at i is final. Order within a stance can still change through a
    // distant swap: stances 5a, 5b, 3 (none of them ALL) become 3, 5b, 5a in the first round, and
    // findFirst for stance 5 then tries 5b before 5a. At l = i goesBefore is false and the record
    // is swapped with itself, which changes nothing.
    for (int32_t i = 0; i < count; ++i)
    {
        for (int32_t l = i; l < count; ++l)
        {
            if (!goesBefore(i, l))
                std::swap(m_infos[i], m_infos[l]);
        }
    }
}

// The null tests come before the check because they count as passing: without a context even a
// record with conditions is accepted.
bool pgmSkillInfoList::passes(const pgmSkillInfo& info, const pliConditionContext* context)
{
    if (!context || !info.entry || !info.entry->conditionSet.get())
        return true;
    return pliCommandCondition::check(info.entry->conditionSet.get(), *context, nullptr);
}

const pgmSkillInfo* pgmSkillInfoList::findByName(int32_t stance, const char* name, const pliConditionContext* context,
                                                 int32_t* status) const
{
    pgmSkillInfoIteratorByStance walk(*this, stance);
    return findNamed(walk, name, context, status);
}

const pgmSkillInfo* pgmSkillInfoList::findByNameAnyStance(const char* name, const pliConditionContext* context,
                                                          int32_t* status) const
{
    pgmSkillInfoIterator walk(*this);
    return findNamed(walk, name, context, status);
}

pliSkill* pgmSkillInfoList::findFirst(int32_t stance, const pliConditionContext* context, int32_t* status) const
{
    pgmSkillInfoIteratorByStance walk(*this, stance);
    return findPassing(walk, context, status);
}

pliSkill* pgmSkillInfoList::findFirstByPurpose(int32_t stance, int32_t purpose, const pliConditionContext* context,
                                               int32_t* status) const
{
    pgmSkillInfoIteratorByStanceAndPurpose walk(*this, stance, purpose);
    return findPassing(walk, context, status);
}

pliSkill* pgmSkillInfoList::findNth(int32_t stance, int32_t n, const pliConditionContext* context,
                                    int32_t* status) const
{
    resetStatus(status);
    pgmSkillInfoIteratorByStance walk(*this, stance);
    // Places are counted before conditions are looked at: with n = 1 the second record of the walk
    // is chosen even if the first would fail, and a failure there does not move on to the third. A
    // negative n acts like 0.
    for (int32_t i = 0; i < n && walk.isValid(); ++i)
        walk.next();
    // Running off the end leaves status at 0, which tells a missing place from one whose
    // conditions failed.
    if (!walk.isValid())
        return nullptr;
    if (!passes(walk.current(), context))
    {
        setStatus(status, kStatusFailed);
        return nullptr;
    }
    setStatus(status, kStatusFound);
    return walk.current().skill;
}
} // namespace ZendelGame
