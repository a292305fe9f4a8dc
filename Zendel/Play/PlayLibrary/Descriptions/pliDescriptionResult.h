#pragma once
// pliDescriptionResult: the evaluated lines of a list of description entries
// (an item's equipment parts, a characteristics block), in the order they
// were added, at most one per line; results without a line are all kept.
// Clearing keeps the lines and their values' room, so a list evaluated again
// by its owner (a panel that describes one item after another) asks the host
// for nothing once it has held as many lines.

#include "Common/CommonCore/zdAssert.h"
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
    // Empties the list; the room of its lines stays for the next results.
    void clear() { m_count = 0; }
    // Makes room for `lines` lines of `values` values each (the working line
    // too), so that an owner that reserves when its screen loads asks for
    // nothing while the list stays within them. False when the host refuses
    // the memory.
    bool reserve(int32_t lines, int32_t values);
    // Appends a copy of `result` unless the list holds a result for the
    // same line already (the earlier one wins). False when the host refuses
    // the memory.
    bool addLineResult(const pliDescriptionLineResult& result);

    int32_t getCount() const { return m_count; }
    const pliDescriptionLineResult& operator[](int32_t index) const
    {
        ZD_ASSERT(index < m_count);
        return m_lines[index];
    }

private:
    // The first m_count lines are the list; those after them are kept room.
    CommonCore::zdVector<pliDescriptionLineResult> m_lines;
    int32_t m_count = 0;
    // The line being evaluated, kept with the list for its values' room.
    pliDescriptionLineResult m_working;
};
} // namespace ZendelGame
