/*
 * Converts between an experience total and a level, and adds up the points the levels grant.
 * Experience is spent from record 1 on, while the point sums also include record 0. The walk and
 * the sums split at lastIndex(): earlier records are read one by one, and the levels from there on
 * are covered by one division or multiplication, so a huge level costs no more than the table's
 * length. Totals run in double or 64-bit integers and are narrowed on return.
 */
#include "Play/PlayGame/Characters/pgmLevelTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace ZendelGame
{
namespace
{
constexpr pgmLevelRecord defaultRecord(int32_t index)
{
    // A negative index reads record 0 here, whereas getRecord reads the last record for it.
    const int32_t i = std::clamp(index, 0, pgmLevelTable::kDefaultRecordCount - 1);
    if (i == 0)
        return pgmLevelRecord{};
    return pgmLevelRecord{2, 0, 1, float(100 * i * (i + 1) / 2)};
}

constexpr std::array<pgmLevelRecord, pgmLevelTable::kDefaultRecordCount> makeDefaultRecords()
{
    std::array<pgmLevelRecord, pgmLevelTable::kDefaultRecordCount> records{};
    for (int32_t i = 0; i < pgmLevelTable::kDefaultRecordCount; ++i)
        records[size_t(i)] = defaultRecord(i);
    return records;
}

constexpr std::array<pgmLevelRecord, pgmLevelTable::kDefaultRecordCount> kDefaultRecords = makeDefaultRecords();

int32_t clampToInt32(int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }
} // namespace

pgmLevelRecord pgmLevelTable::getDefaultRecord(int32_t index) { return defaultRecord(index); }

pgmLevelTable pgmGetDefaultLevelTable()
{
    return pgmLevelTable(kDefaultRecords.data(), int32_t(kDefaultRecords.size()));
}

pgmLevelRecord pgmLevelTable::getRecord(int32_t index) const
{
    const int32_t count = getRecordCount();
    if (count == 0)
        return pgmLevelRecord{};
    return m_records[index >= 0 && index < count ? index : count - 1];
}

int32_t pgmLevelTable::getLevelForExperience(float experience, float* levelStart) const
{
    const double xp = experience;
    double sum = 0.0;
    double start = 0.0;
    int64_t level = 0;
    const int32_t last = lastIndex();
    // A NaN experience compares false and stays at level 0.
    while (sum <= xp)
    {
        // With the default table, experience 400 passes the starts 0, 100 and 400 and ends at
        // level 3, because a level's exact start already counts as reached.
        start = sum;
        ++level;
        const double span = getRecord(int32_t(level)).span;
        if (level >= last)
        {
            // From here on every level reads the same record: count the
            // levels the rest of the experience covers.
            if (span > 0.0)
            {
                const double more = std::floor((xp - start) / span);
                // The cap keeps the cast to an integer defined when the quotient is huge or
                // infinite; clampToInt32 then limits the level.
                const int64_t steps = more < double(INT32_MAX) ? int64_t(more) : int64_t(INT32_MAX);
                level += steps;
                start += double(steps) * span;
            }
            break;
        }
        sum += span;
    }
    if (levelStart)
        *levelStart = float(start);
    return clampToInt32(level);
}

float pgmLevelTable::getExperienceForLevel(int32_t level) const
{
    if (level < 2)
        return 0.0f;
    const int64_t records = int64_t(level) - 1; // records 1 to level - 1
    // For level 40 in the default table, records is 39 and own is 29: records 1 to 29 are added
    // singly and record 30 counts 10 times.
    const int64_t own = std::clamp<int64_t>(int64_t(lastIndex()) - 1, 0, records);
    double sum = 0.0;
    for (int32_t i = 1; i <= own; ++i)
        sum += m_records[i].span;
    sum += double(records - own) * getRecord(lastIndex()).span;
    return float(sum);
}

float pgmLevelTable::getLevelProgress(float experience) const
{
    float start = 0.0f;
    const int32_t level = getLevelForExperience(experience, &start);
    const float span = getRecord(level).span;
    // Written as a negation so that a NaN span also gives -1.
    if (!(span > 0.0f))
        return -1.0f;
    return (experience - start) / span;
}

int32_t pgmLevelTable::sumColumn(int32_t level, int32_t pgmLevelRecord::*column) const
{
    if (level <= 0)
        return 0;
    // Level 40 in the default table gives own 30, so record 30 counts 10 times and the skill
    // points come to 58 + 20 = 78.
    const int64_t own = std::clamp<int64_t>(lastIndex(), 0, level); // records 0 to last - 1
    int64_t sum = 0;
    for (int32_t i = 0; i < own; ++i)
        sum += m_records[i].*column;
    sum += (int64_t(level) - own) * int64_t(getRecord(lastIndex()).*column);
    return clampToInt32(sum);
}
} // namespace ZendelGame
