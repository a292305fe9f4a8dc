/*
 * Runs lists of commands and searches them by kind. Both list forms, range and vector, feed
 * runPasses through a small index-to-command function, so they share one set of skipping rules.
 * The record that says how a command runs is looked up from its metadata each time.
 */
#include "Play/PlayLibrary/pliCommandActionLibItem.h"

#include "Play/PlayLibrary/pliCommandActionLibItemDefinition.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCommandActionLibItem, "pliCommandActionLibrary")

const pliCommandActionLibItemDefinition* pliCommandActionLibItem::getDefinition(const pliCommandActionLibItem* command)
{
    if (!command)
        return nullptr;
    const gliLibInstanciableEltDef* callbacks = gliLibInstanciableElt::getDef(command->getMetadata());
    return callbacks ? static_cast<const pliCommandActionLibItemDefinition*>(callbacks->getExtra()) : nullptr;
}

namespace
{
// The whole list is walked once per pass. With A in pass 1, B in pass 0 and C in pass 1, the order
// is B, A, C. A record whose pass is 2 or more would match neither walk.
template <typename At> void runPasses(uint32_t begin, uint32_t end, At&& at, const pliCommandContext& context)
{
    for (uint32_t pass = 0; pass < 2; ++pass)
    {
        for (uint32_t i = begin; i < end; ++i)
        {
            const pliCommandActionLibItem* command = at(i);
            const pliCommandActionLibItemDefinition* definition = pliCommandActionLibItem::getDefinition(command);
            if (definition && definition->execute && definition->pass == pass)
                definition->execute(command, context);
        }
    }
}
} // namespace

bool pliCommandActionLibItem::executeList(const Range& range, const pliCommandContext& context)
{
    // The range is const here, so running it leaves its current index alone; entries before that
    // index are not run.
    runPasses(
        range.current, range.end, [&range](uint32_t i) { return range.at(i); }, context);
    return true;
}

bool pliCommandActionLibItem::executeVector(const Vector& list, const pliCommandContext& context)
{
    runPasses(
        0, static_cast<uint32_t>(list.getCount()), [&list](uint32_t i) { return list[static_cast<int32_t>(i)]; },
        context);
    return true;
}

// The index stays on the command found. To look for the next one, the caller must first step
// current past it, or the same command comes back.
pliCommandActionLibItem* pliCommandActionLibItem::findFirstOfKind(Range& range,
                                                                  const CommonCore::zdLibElementMetadata* metadata)
{
    for (; range.current < range.end; ++range.current)
    {
        pliCommandActionLibItem* command = range.at(range.current);
        if (command && command->isKindOf(metadata))
            return command;
    }
    return nullptr;
}

pliCommandActionLibItem* pliCommandActionLibItem::findFirstOfKind(const Vector& list,
                                                                  const CommonCore::zdLibElementMetadata* metadata)
{
    for (int32_t i = 0; i < list.getCount(); ++i)
    {
        if (list[i] && list[i]->isKindOf(metadata))
            return list[i];
    }
    return nullptr;
}
} // namespace ZendelGame
