/*
 * Compares a counter value supplied by the caller with the condition's threshold. The test looks
 * up no counter itself: the number is the context's first integer, so whoever builds the context
 * must put it there before the check runs. Name and count are both saved and copied, but the
 * comparison uses just the count.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Counter.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_CounterCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                       const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_Counter*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_Counter::kCacheKeyMode,
        [&] { return pliCommandCondition_Counter::test(condition, context, cache); });
}

bool commandCondition_CounterSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Counter*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliCommandCondition_Counter::getStaticMetadata(), element));
    pliCommandCondition::serializeText(archive, "name", record.name);
    pliCommandCondition::serializeWord(archive, "count", record.count.m_value);
    return true;
}

void commandCondition_CounterCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Counter*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Counter*>(targetElement);
    target.name.assign(source.name.get());
    target.count = source.count;
}

gliLibInstanciableEltDef s_commandCondition_CounterCallbacks(&commandCondition_CounterCopyKind,
                                                             &commandCondition_CounterSerializeKind, nullptr, nullptr,
                                                             &pliCommandCondition_Counter::s_definition);
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_Counter::s_definition(&pliCommandCondition_Counter_Metadata::s_instance,
                                              &commandCondition_CounterCheckKind);

// Takes the address of the callbacks, so it has to come after their definition in the unnamed
// namespace above.
ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Counter, "Counter", &s_commandCondition_CounterCallbacks)

bool pliCommandCondition_Counter::test(const pliCommandCondition_Counter& condition, const pliConditionContext& context,
                                       pliConditionCache* cache)
{
    // The cast makes a negative parameter very large: -1 becomes 4294967295 and so reaches
    // whatever count is set.
    const uint32_t value = static_cast<uint32_t>(context.getFirstInt());
    // Reaching the threshold is enough: with a count of 3, a value of 2 fails while 3 and 4 hold.
    // A count of 0 holds for every value, including the 0 of a context without an integer
    // parameter.
    return value >= static_cast<uint32_t>(condition.count);
}
} // namespace ZendelGame
