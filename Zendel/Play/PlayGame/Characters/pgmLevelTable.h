#pragma once
// pgmLevelTable: a view of a level table, the records that say how much
// experience each level spans and which points it grants. Record i belongs to
// level i; every lookup of an index below 0 or at or past the end reads the
// last record, so the levels beyond the table repeat its last row. An empty
// table reads a record of zeros.
//
// Level walk: level 1 starts at experience 0, level L + 1 starts span(L)
// after level L. Past the end of the table the walk is counted, not stepped,
// so huge experience values end quickly; a table whose repeated last span is
// not positive stops at the first level past it (an empty table makes every
// experience of 0 or more level 1, with no points).
//
// pgmGetDefaultLevelTable is the game's curve: record 0 grants nothing, the
// records 1 to 30 grant 2 skill points and 1 perk point and span
// 100 x i x (i + 1) / 2.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
struct pgmLevelRecord
{
    int32_t skillPoints = 0;
    int32_t attributePoints = 0;
    int32_t perkPoints = 0;
    // Experience needed to go from this level to the next.
    float span = 0.0f;
};

class pgmLevelTable
{
public:
    static constexpr int32_t kDefaultRecordCount = 31;

    pgmLevelTable(const pgmLevelRecord* records, int32_t count) : m_records(records), m_count(records ? count : 0) {}

    int32_t getRecordCount() const { return m_count > 0 ? m_count : 0; }
    // A copy of the record (clamped as above).
    pgmLevelRecord getRecord(int32_t index) const;

    // The level the experience reaches; levelStart (when given) receives the
    // experience at which that level starts. Below 0 (or not a number): level 0.
    int32_t getLevelForExperience(float experience, float* levelStart = nullptr) const;
    // 0 for a level below 2, else the sum of the spans of the records 1 to level - 1.
    float getExperienceForLevel(int32_t level) const;
    // The share of its level the experience has covered; -1 when that level's
    // span is not positive.
    float getLevelProgress(float experience) const;
    // The sum of a column over the records 0 to level - 1 (0 for level 0 or less).
    int32_t getSkillPointsAtLevel(int32_t level) const { return sumColumn(level, &pgmLevelRecord::skillPoints); }
    int32_t getAttributePointsAtLevel(int32_t level) const
    {
        return sumColumn(level, &pgmLevelRecord::attributePoints);
    }
    int32_t getPerkPointsAtLevel(int32_t level) const { return sumColumn(level, &pgmLevelRecord::perkPoints); }

    // The game's curve, record by record.
    static pgmLevelRecord getDefaultRecord(int32_t index);

private:
    int32_t sumColumn(int32_t level, int32_t pgmLevelRecord::*column) const;
    // The last index whose record is read as itself (-1 for an empty table).
    int32_t lastIndex() const { return getRecordCount() - 1; }

    const pgmLevelRecord* m_records;
    int32_t m_count;
};

// The game's curve as a table (static storage, no host memory).
pgmLevelTable pgmGetDefaultLevelTable();
} // namespace ZendelGame
