#pragma once
// pliDescriptionResult: the evaluated lines of a list of description entries
// (an item's equipment parts, a characteristics block), in the order they
// were added, at most one per line; results without a line are all kept.

#include "Common/CommonCore/zdLibTypes.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionLineResult.h"

namespace ZendelGame
{
class pliDescriptionResult
{
public:
    // Evaluates every entry in order into `list` (pliDescriptionLibEntry
    // evaluation, then addLineResult).
    static void evaluateEntries(const CommonCore::zdLibPtrArray<pliDescriptionEntryBase>& entries,
                                const pliConditionContext& context, pliDescriptionResult& list);
    // Appends a copy of `result` unless the list holds a result for the
    // same line already (the earlier one wins). False when the host refuses
    // the memory.
    bool addLineResult(const pliDescriptionLineResult& result);

    int32_t getCount() const { return m_lines.getCount(); }
    const pliDescriptionLineResult& operator[](int32_t index) const { return m_lines[index]; }

private:
    CommonCore::zdVector<pliDescriptionLineResult> m_lines;
};
} // namespace ZendelGame
