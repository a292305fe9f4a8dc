/*
 * Answers which stance an animation entry or an action definition declares, by walking effect
 * trees and keeping each result in a small table. Both public queries go through remembered, which
 * runs the matching static walk only if the slot holds another record or an older generation. The
 * generation is shared by all memos, so raising it once outdates them without touching a slot.
 */
#include "Play/PlayGame/Actions/pgmStanceMemo.h"

#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Actions/pliAnimationInfo.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStance.h"
#include "Play/PlayLibrary/Effects/pliEffectVisitor.h"

namespace ZendelGame
{
// Starts above the 0 of a fresh slot, so a slot that was never filled does not count as current.
uint32_t pgmStanceMemo::s_generation = 1;

namespace
{
// The last stance effect of an effect tree.
class StanceMemoStanceEffectFinder final : public pliEffectVisitor
{
public:
    uint32_t visit(const pliEffect* effect) override
    {
        if (effect->isKindOf(pliSkillEffectStance::getStaticMetadata()))
            m_found = static_cast<const pliSkillEffectStance*>(effect);
        // The walk goes on after a find, so a later stance effect replaces an earlier one.
        return kAll;
    }
    const pliSkillEffectStance* found() const { return m_found; }

private:
    const pliSkillEffectStance* m_found = nullptr;
};
} // namespace

int32_t pgmStanceMemo::findEntryStance(const pliAnimationInfo& entry)
{
    const CommonCore::zdLibBaseElement* set = entry.effectSet.get();
    if (!set || !set->isKindOf(pliEffect::getStaticMetadata()))
        return kNoStance;
    StanceMemoStanceEffectFinder finder;
    finder.walk(static_cast<const pliEffect*>(set));
    return finder.found() ? int32_t(finder.found()->value.get()) : kNoStance;
}

int32_t pgmStanceMemo::findDefinitionStance(const pliActionInfo* definition)
{
    int32_t declared = kNoStance;
    if (definition)
        for (const pliAnimationInfo& entry : definition->sequence)
        {
            // Entries that declare 2, nothing and 5 give 5; an entry without a stance leaves the
            // earlier one standing.
            const int32_t stance = findEntryStance(entry);
            if (stance != kNoStance)
                declared = stance;
        }
    return declared;
}

template <typename Find> int32_t pgmStanceMemo::remembered(const void* record, Find find)
{
    // Records of one array lie a fixed stride apart, often a multiple of the
    // table's size: a multiplicative hash spreads them over the slots.
    const uint64_t hash = uint64_t(reinterpret_cast<uintptr_t>(record)) * 0x9E3779B97F4A7C15ull;
    // The top 4 bits of the hash give an index from 0 to 15.
    Slot& slot = m_slots[hash >> (64 - kSlotBits)];
    if (slot.record != record || slot.generation != s_generation)
    {
        slot.stance = find();
        slot.record = record;
        slot.generation = s_generation;
    }
    return slot.stance;
}

int32_t pgmStanceMemo::entryStance(const pliAnimationInfo& entry)
{
    return remembered(&entry, [&entry] { return findEntryStance(entry); });
}

int32_t pgmStanceMemo::definitionStance(const pliActionInfo* definition)
{
    if (!definition)
        return kNoStance;
    return remembered(definition, [definition] { return findDefinitionStance(definition); });
}
} // namespace ZendelGame
