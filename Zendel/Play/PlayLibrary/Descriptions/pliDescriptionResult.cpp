#include "Play/PlayLibrary/Descriptions/pliDescriptionResult.h"

#include "Play/PlayLibrary/Descriptions/pliDescriptionEntryBase.h"

namespace ZendelGame
{
void pliDescriptionResult::evaluateEntries(const CommonCore::zdLibPtrArray<pliDescriptionEntryBase>& entries,
                                           const pliConditionContext& context, pliDescriptionResult& list)
{
    pliDescriptionLineResult working;
    for (uint32_t i = 0; i < entries.getCount(); ++i)
    {
        working.evaluate(entries.at(i), context);
        list.addLineResult(working);
    }
}

bool pliDescriptionResult::addLineResult(const pliDescriptionLineResult& result)
{
    if (result.getLine())
        for (const pliDescriptionLineResult& held : m_lines)
            if (held.getLine() == result.getLine())
                return true;
    return m_lines.pushBack(result);
}
} // namespace ZendelGame
