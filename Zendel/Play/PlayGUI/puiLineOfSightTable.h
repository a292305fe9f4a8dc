#pragma once
// puiLineOfSightTable: one asynchronous ray query per character, from the
// camera to the character's head, kept pending so that every frame reads the
// answer of the query cast the frame before (a change of sight reaches the
// screen one query late). An entry no one asked about for the keep time
// releases its query and goes.

#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmRaycastRange;

class puiLineOfSightTable
{
public:
    // Results of a check.
    static constexpr int32_t kNoAnswer = 0;
    static constexpr int32_t kClear = 1;
    static constexpr int32_t kBlocked = 2;

    explicit puiLineOfSightTable(float keepTime) : m_keepTime(keepTime) {}
    puiLineOfSightTable(const puiLineOfSightTable&) = delete;
    puiLineOfSightTable& operator=(const puiLineOfSightTable&) = delete;
    ~puiLineOfSightTable();

    // The last known sight of the character's head from the camera point;
    // keeps a query of that level pending (level 0: no query is cast again).
    int32_t check(gcoGameActor* character, uint32_t mask, bool twoWay, int32_t level, const CommonCore::zdVec3& head,
                  const CommonCore::zdVec3& camera);
    // Ages every entry by the step; entries past the keep time go.
    void age(float step);
    // Every query released, the table emptied; the ranges are kept for the
    // characters checked next.
    void clear();
    // Makes room for `count` characters, their ranges made now, so that an
    // owner that reserves when its screen loads starts checking a fight's
    // characters without asking for blocks. False when the host refuses.
    bool reserve(int32_t count);
    void setDebug(bool on) { m_debug = on; }
    bool isDebug() const { return m_debug; }
    int32_t getCount() const { return m_entries.getCount(); }
    // Draws every entry's rays.
    void drawDebug() const;

private:
    struct Entry
    {
        gcoGameActor* character = nullptr;
        int32_t result = kNoAnswer;
        pgmRaycastRange* range = nullptr;
        float age = -1.0f;
        // What the pending query was cast with.
        bool pending = false;
        int32_t level = 0;
        bool twoWay = false;
        uint32_t mask = 0;
    };

    Entry* find(const gcoGameActor* character);
    // The range's answer folded into the entry's result; false while pending.
    static bool takeOutcome(Entry& entry);
    static void cast(Entry& entry, uint32_t mask, bool twoWay, int32_t level, const CommonCore::zdVec3& head,
                     const CommonCore::zdVec3& camera);
    static void releaseQuery(Entry& entry);
    // The entry's range released and kept as a new one for the next entry.
    void keepRange(Entry& entry);
    // A kept range, else a new one; null when the host refuses.
    pgmRaycastRange* takeRange();

    CommonCore::zdVector<Entry> m_entries;
    // Ranges no entry holds, each in a new range's state.
    CommonCore::zdVector<pgmRaycastRange*> m_spareRanges;
    float m_keepTime;
    bool m_debug = false;
};
} // namespace ZendelGame
