/*
 * Fills and searches the table of stance, type and definition that an action controller plays
 * from. Both builders go through build(), which resolves each action name in the action library,
 * sizes the block once and sorts it, so the searches can rely on entries of stance ALL standing
 * first. The searches walk it with pgmActionSetIterator and test conditions as they go; hasStance
 * and hasAction test no condition.
 */
#include "Play/PlayGame/Actions/pgmActionSet.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmActionSetIterator.h"
#include "Play/PlayGame/Actions/pgmActionSetStanceIterator.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"

namespace ZendelGame
{
namespace
{
// ALL before every other stance, then the lower stance, then the build order.
bool comesStrictlyFirst(const pgmActionSet::Entry& a, const pgmActionSet::Entry& b)
{
    // ALL is tested by itself because the order must not depend on its numeric value; two ALL
    // entries fall through to the build order.
    const bool aAll = a.stance == pliLibEActionStance_ALL;
    const bool bAll = b.stance == pliLibEActionStance_ALL;
    if (aAll != bAll)
        return aAll;
    if (a.stance != b.stance)
        return a.stance < b.stance;
    // buildIndex differs between entries, so there are no ties and sort() has one possible result.
    return a.buildIndex < b.buildIndex;
}
} // namespace

bool pgmActionSet::buildFromGameActor(const pliGameActor* definition)
{
    if (!definition)
    {
        clear();
        return true;
    }
    return build(definition->stances, definition);
}

bool pgmActionSet::buildFromControllerDefinition(const Stances& stances) { return build(stances, nullptr); }

bool pgmActionSet::build(const Stances& stances, const pliGameActor* character)
{
    auto resolve = [character](const pliActionCharacter& action) -> pliActionInfo*
    {
        return character ? pliActionLibrary::findActionFor(character, action.name.get(), 0)
                         : pliActionLibrary::findAction(action.name.get());
    };

    clear();
    // The first pass only counts the names that resolve, so the block is made once at its final
    // size. A name that does not resolve gets no entry.
    int32_t count = 0;
    for (const pliStanceCharacter& stance : stances)
        for (const pliActionCharacter& action : stance.actions)
            if (resolve(action))
                ++count;
    if (!m_entries.resize(count))
        return false;

    int32_t built = 0;
    for (const pliStanceCharacter& stance : stances)
        for (const pliActionCharacter& action : stance.actions)
        {
            pliActionInfo* data = resolve(action);
            // The bound keeps the fill inside the block even if more names resolve now than in the
            // count.
            if (!data || built >= count)
                continue;
            Entry& entry = m_entries[built];
            entry.actionType = action.type.get();
            entry.stance = stance.type.get();
            entry.actionData = data;
            entry.conditionSet = action.conditionSet.get();
            entry.buildIndex = built;
            ++built;
        }
    sort();
    return true;
}

void pgmActionSet::sort()
{
    // Exchange sort: after round i the first of the remaining entries stands at place i. The cost
    // grows with the square of the count: 4 entries take 6 comparisons, 40 take 780.
    const int32_t count = m_entries.getCount();
    for (int32_t i = 0; i < count; ++i)
        for (int32_t j = i + 1; j < count; ++j)
            if (!comesStrictlyFirst(m_entries[i], m_entries[j]))
            {
                const Entry kept = m_entries[i];
                m_entries[i] = m_entries[j];
                m_entries[j] = kept;
            }
}

bool pgmActionSet::checkCondition(const Entry& entry, gcoGameActor* actor)
{
    if (!entry.conditionSet)
        return true;
    pliConditionContext context(actor ? actor->getWorld() : nullptr, actor, nullptr);
    return pliCommandCondition::check(entry.conditionSet, context, nullptr);
}

pliActionInfo* pgmActionSet::findAction(int32_t stance, int32_t actionType, gcoGameActor* actor) const
{
    if (actionType == pliLibEActionType_NONE)
        return nullptr;
    // Ten rounds are the type asked for and at most nine fallbacks; the bound also ends a chain of
    // fallbacks that loops.
    for (int32_t round = 0; round < kMaxFallbackRounds; ++round)
    {
        for (pgmActionSetIterator it(this, stance, actionType); it.isValid(); it.next())
            if (checkCondition(*at(it.getIndex()), actor))
                return it.getActionData();
        actionType = pgmFallbackActionType(actionType);
        if (actionType == pliLibEActionType_NONE)
            return nullptr;
    }
    return nullptr;
}

pliActionInfo* pgmActionSet::pickRandomAction(int32_t stance, int32_t actionType, gcoGameActor* actor) const
{
    // Each condition is tested once (a condition may draw at random or
    // remember that it fired), so the candidates are gathered first.
    int32_t matching = 0;
    // Counted without conditions, this is an upper bound for the candidates gathered below, so
    // neither array can overflow.
    for (pgmActionSetIterator it(this, stance, actionType); it.isValid(); it.next())
        ++matching;
    if (matching == 0)
        return nullptr;
    // A controller picks its idle every frame: the usual handful of
    // candidates is gathered on the stack, so that a frame allocates nothing.
    constexpr int32_t kInlineCandidates = 32;
    pliActionInfo* inlineCandidates[kInlineCandidates];
    CommonCore::zdVector<pliActionInfo*> spill;
    pliActionInfo** candidates = inlineCandidates;
    if (matching > kInlineCandidates)
    {
        if (!spill.resize(matching))
            return nullptr;
        candidates = spill.getItems();
    }
    int32_t count = 0;
    uint64_t total = 0;
    for (pgmActionSetIterator it(this, stance, actionType); it.isValid(); it.next())
    {
        pliActionInfo* data = it.getActionData();
        // The weight is tested before the condition, so an entry that cannot be drawn does not run
        // its condition.
        if (!data || uint32_t(data->behaviourRandomWeight) == 0 || !checkCondition(*at(it.getIndex()), actor))
            continue;
        candidates[count++] = data;
        total += uint32_t(data->behaviourRandomWeight);
    }
    if (count == 0)
        return nullptr;

    // The draw is cut to a whole number and each candidate owns an interval as wide as its weight.
    // With weights 1 and 3 the total is 4: 0 picks the first, 1 to 3 the second, and a draw of
    // exactly 4 falls through to the last candidate.
    const uint64_t r = uint64_t(pgmRandomFloat(0.0f, float(total)));
    uint64_t running = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        const uint64_t weight = uint32_t(candidates[i]->behaviourRandomWeight);
        if (r >= running && r < running + weight)
            return candidates[i];
        running += weight;
    }
    // The draw at the top of its range, past every interval.
    return candidates[count - 1];
}

bool pgmActionSet::hasStance(int32_t stance, bool exactStance) const
{
    return pgmActionSetStanceIterator(this, stance, exactStance).isValid();
}

bool pgmActionSet::hasAction(int32_t stance, int32_t actionType) const
{
    return pgmActionSetIterator(this, stance, actionType).isValid();
}
} // namespace ZendelGame
