/*
 * Answers sight checks from ray queries that run across frames. check finds or makes the
 * character's entry, replaces a query that no longer fits the request, reads what has come in and
 * casts the next one; while a query is pending it returns the entry's last result. Ranges move
 * between the entries and the spare list: takeRange hands one out and keepRange takes it back,
 * rebuilt. The table owns the ranges in both places.
 */
#include "Play/PlayGUI/puiLineOfSightTable.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Camera/pgmRaycastRange.h"

#include <cmath>
#include <new>

namespace ZendelGame
{
namespace
{
// The line the ranges' allocations report to the host allocator.
constexpr uint32_t kRangeLine = 20;
constexpr const char* kLineOfSightTableSource = "PlayGUI\\puiLineOfSightTable";

pgmRayQuery makeRay(const CommonCore::zdVec3& from, const CommonCore::zdVec3& to, uint32_t mask)
{
    // Two equal points give a ray of length 0 with a default direction, which avoids dividing by
    // zero.
    const CommonCore::zdVec3 along = to - from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y + along.z * along.z);
    return pgmMakeRayQuery(from, length > 0.0f ? along / length : CommonCore::zdVec3(), length, mask);
}
} // namespace

puiLineOfSightTable::Entry* puiLineOfSightTable::find(const gcoGameActor* character)
{
    for (int32_t i = 0; i < m_entries.getCount(); ++i)
        if (m_entries[i].character == character)
            return &m_entries[i];
    return nullptr;
}

bool puiLineOfSightTable::takeOutcome(Entry& entry)
{
    const int flags = entry.range->getShapeFlags();
    // A hit is tested before the pending flag, so with two rays one hit settles the answer while
    // the other is still under way. A clear answer needs both to have ended.
    if (flags & pgmRaycastRange::kSomeHit)
        entry.result = kBlocked;
    else if (flags & pgmRaycastRange::kPending)
        return false;
    else
        entry.result = kClear;
    return true;
}

void puiLineOfSightTable::releaseQuery(Entry& entry)
{
    if (entry.range)
        entry.range->release(true, false);
    entry.pending = false;
}

puiLineOfSightTable::~puiLineOfSightTable()
{
    // clear moves the entries' ranges to the spare list, so it must run before that list is
    // destroyed.
    clear();
    for (pgmRaycastRange* range : m_spareRanges)
        CommonCore::destroy(range, kLineOfSightTableSource, kRangeLine);
}

void puiLineOfSightTable::keepRange(Entry& entry)
{
    releaseQuery(entry);
    pgmRaycastRange* range = entry.range;
    // The entry lets go of the range first, so that the range has a single holder: the spare list
    // or, if that cannot grow, nobody.
    entry.range = nullptr;
    if (!range)
        return;
    // Made again in its block: the next entry gets exactly a new range.
    range->~pgmRaycastRange();
    ::new (static_cast<void*>(range)) pgmRaycastRange(true);
    if (!m_spareRanges.pushBack(range))
        CommonCore::destroy(range, kLineOfSightTableSource, kRangeLine);
}

pgmRaycastRange* puiLineOfSightTable::takeRange()
{
    if (m_spareRanges.isEmpty())
        return CommonCore::create<pgmRaycastRange>(kLineOfSightTableSource, kRangeLine, true);
    pgmRaycastRange* range = m_spareRanges.back();
    m_spareRanges.popBack();
    return range;
}

// Ranges held by entries count too: with 3 entries and 2 spares, a count of 8 makes 3 more. The
// spare list gets room for the full count because clear may hand back every range at once.
bool puiLineOfSightTable::reserve(int32_t count)
{
    if (!m_entries.reserve(count) || !m_spareRanges.reserve(count))
        return false;
    while (m_entries.getCount() + m_spareRanges.getCount() < count)
    {
        pgmRaycastRange* range = CommonCore::create<pgmRaycastRange>(kLineOfSightTableSource, kRangeLine, true);
        if (!range)
            return false;
        m_spareRanges.pushBack(range);
    }
    return true;
}

void puiLineOfSightTable::cast(Entry& entry, uint32_t mask, bool twoWay, int32_t level, const CommonCore::zdVec3& head,
                               const CommonCore::zdVec3& camera)
{
    entry.range->query(makeRay(camera, head, mask));
    if (twoWay)
        entry.range->query(makeRay(head, camera, mask));
    entry.pending = true;
    entry.level = level;
    entry.twoWay = twoWay;
    entry.mask = mask;
}

int32_t puiLineOfSightTable::check(gcoGameActor* character, uint32_t mask, bool twoWay, int32_t level,
                                   const CommonCore::zdVec3& head, const CommonCore::zdVec3& camera)
{
    if (!character)
        return kNoAnswer;
    Entry* entry = find(character);
    if (!entry)
    {
        Entry made;
        made.character = character;
        made.range = takeRange();
        if (!made.range)
            return kNoAnswer;
        // The rays are cast in the character's world.
        made.range->setOwner(character);
        if (!m_entries.pushBack(made))
        {
            keepRange(made);
            return kNoAnswer;
        }
        entry = &m_entries[m_entries.getCount() - 1];
    }
    // Level 0 in debug mode means no query is cast ahead, so the range keeps the rays just read
    // for drawDebug.
    if (m_debug)
        level = 0;
    // A pending query serves a request of its own level or a higher one. One cast at level 1 is
    // kept for a request at level 2, and the next is cast at 2; one cast at level 2 is replaced
    // for a request at level 1. Changed rays or a changed mask always need a new cast.
    if (!entry->pending || entry->level > level || entry->twoWay != twoWay || entry->mask != mask)
    {
        if (entry->pending)
        {
            // An answer that has already come in is saved before its query is dropped, so that the
            // result returned below is as recent as possible.
            if (level != 0)
                takeOutcome(*entry);
            releaseQuery(*entry);
        }
        cast(*entry, mask, twoWay, level, head, camera);
    }
    if (!takeOutcome(*entry))
    {
        // Asking alone keeps the entry alive, even if no answer has come. A new entry returns
        // kNoAnswer here until its first query ends.
        entry->age = 0.0f;
        return entry->result;
    }
    // A fresh answer is kept pending for the next frame.
    releaseQuery(*entry);
    if (level != 0)
        cast(*entry, mask, twoWay, level, head, camera);
    entry->age = 0.0f;
    return entry->result;
}

void puiLineOfSightTable::age(float step)
{
    for (int32_t i = 0; i < m_entries.getCount();)
    {
        Entry& entry = m_entries[i];
        entry.age += step;
        if (entry.age <= m_keepTime)
        {
            ++i;
            continue;
        }
        // The index does not advance on this path, so the entry moved into this place is aged in
        // the same pass. Its range pointer is null by now, which leaves the range with the spare
        // list when the entry is overwritten or removed.
        keepRange(entry);
        // The last entry takes the place of the one that goes.
        const int32_t last = m_entries.getCount() - 1;
        if (i != last)
            m_entries[i] = m_entries[last];
        m_entries.removeAt(last);
    }
}

void puiLineOfSightTable::clear()
{
    for (int32_t i = 0; i < m_entries.getCount(); ++i)
        keepRange(m_entries[i]);
    m_entries.clear();
}

void puiLineOfSightTable::drawDebug() const
{
    static const uint8_t kColours[3][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (int32_t i = 0; i < m_entries.getCount(); ++i)
        if (m_entries[i].range)
            m_entries[i].range->drawDebug(kColours, 7);
}
} // namespace ZendelGame
