/*
 * Keeps calendar fields and their comparable numbers in step, converts between the two, and writes
 * dates, times and durations as text. Setting a date ends in setYMDHMS, which clamps the fields
 * before deriving the day number and the seconds; the way back from a day number searches for the
 * year and month and then goes through the same setter. The text methods fill small local buffers
 * and append them to the caller's string, reading delimiters that are static and therefore shared
 * by every date.
 */
#include "Common/CommonCore/zdDate.h"

#include "Common/CommonCore/zdUniString.h"

namespace CommonCore
{
char16_t zdDate::m_dateDelimiter = u'/';
char16_t zdDate::m_timeDelimiter = u':';

namespace
{
constexpr uint32_t kFirstYear = 2000;
constexpr uint32_t kLastYear = 9999;
constexpr uint32_t kLastSecondOfDay = 86399;

// 2000 and 2400 are leap years, 2100 is not.
bool isLeapYear(uint32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table directly, so it must already be within 1-12.
uint32_t daysInMonth(uint32_t year, uint32_t month)
{
    static const uint8_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Day number of a date (1 = 1 January 2000): the Julian day number less
// 2451544. Defined for years from 2000 and months 1-12; day 0 of a month
// gives the last day of the month before.
uint32_t dayNumberOf(uint32_t year, uint32_t month, uint32_t day)
{
    // This is 1 for January and February and 0 otherwise, so those months count with the year
    // before. The year then starts in March and a leap day falls at its very end, where it shifts
    // no later month.
    const uint32_t a = (14 - month) / 12;
    const uint32_t y2 = year - a;
    // The month term stays within 367..4404 for months 1-12.
    const int32_t monthTerm = (4404 - static_cast<int32_t>((14 - month) % 12) * 367) / 12;
    // For 1 January 2000, y2 is 1999 and the month term 336: 2483334 + 336 + 1 - 51 - 2483619 = 1.
    // The 51 removes the leap days that century years skip.
    return (1461 * y2 + 7012800) / 4 + static_cast<uint32_t>(monthTerm) + day - 3 * ((y2 + 4900) / 100) / 4 - 2483619;
}

uint32_t lastDayNumber() { return dayNumberOf(kLastYear, 12, 31); }

// Writes value in decimal with at least minDigits digits; returns the new
// position. Values here have at most 10 digits.
uint32_t putNumber(char16_t* buffer, uint32_t position, uint32_t value, uint32_t minDigits)
{
    char16_t digits[10];
    uint32_t count = 0;
    // The body runs before the test, so 0 still gives one digit.
    do
    {
        digits[count++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value);
    // Digits are held lowest first, so zeros added at the end come out in front: 5 with two digits
    // is held as 5, 0 and written "05".
    while (count < minDigits && count < 10)
        digits[count++] = u'0';
    while (count)
        buffer[position++] = digits[--count];
    return position;
}

uint32_t putDelimiter(char16_t* buffer, uint32_t position, char16_t delimiter)
{
    // A zero would end the text early.
    if (delimiter)
        buffer[position++] = delimiter;
    return position;
}

// The date of `date` in the given order; returns the number of units written
// (at most 12: two two-digit parts, a four-digit year, two delimiters).
uint32_t putDate(char16_t* buffer, const zdDate& date, uint32_t order)
{
    uint32_t parts[3];
    uint32_t widths[3];
    // The width is a minimum, so a year of four digits is written whole with width 1. A
    // default-constructed date gives "00/00/0" in the first order with the starting delimiter.
    switch (order)
    {
    case zdDate::kOrderDayMonthYear:
        parts[0] = date.getDay(), parts[1] = date.getMonth(), parts[2] = date.getYear();
        widths[0] = 2, widths[1] = 2, widths[2] = 1;
        break;
    case zdDate::kOrderMonthDayYear:
        parts[0] = date.getMonth(), parts[1] = date.getDay(), parts[2] = date.getYear();
        widths[0] = 2, widths[1] = 2, widths[2] = 1;
        break;
    case zdDate::kOrderYearMonthDay:
        parts[0] = date.getYear(), parts[1] = date.getMonth(), parts[2] = date.getDay();
        widths[0] = 1, widths[1] = 2, widths[2] = 2;
        break;
    default:
        return 0;
    }
    uint32_t position = 0;
    for (uint32_t i = 0; i < 3; ++i)
    {
        if (i)
            position = putDelimiter(buffer, position, zdDate::m_dateDelimiter);
        position = putNumber(buffer, position, parts[i], widths[i]);
    }
    return position;
}

// The time of `date`; returns the number of units written (at most 7).
uint32_t putTime(char16_t* buffer, const zdDate& date, uint32_t mode)
{
    uint32_t position = 0;
    if (mode == zdDate::kTime24Hours)
    {
        position = putNumber(buffer, position, date.getHour(), 2);
        position = putDelimiter(buffer, position, zdDate::m_timeDelimiter);
        return putNumber(buffer, position, date.getMinute(), 2);
    }
    if (mode != zdDate::kTime12Hours)
        return 0;
    const uint32_t hour = date.getHour();
    const uint32_t shown = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
    position = putNumber(buffer, position, shown, 1);
    position = putDelimiter(buffer, position, zdDate::m_timeDelimiter);
    position = putNumber(buffer, position, date.getMinute(), 2);
    // The suffix follows the 24-hour value, not the shown one: hours 0 and 12 both show as 12, but
    // the first is "am" and the second "pm".
    buffer[position++] = hour < 12 ? u'a' : u'p';
    buffer[position++] = u'm';
    return position;
}
} // namespace

zdDate::zdDate() : m_year(0), m_month(0), m_day(0), m_hour(0), m_minute(0), m_second(0), m_dayNumber(0), m_nbSeconds(0)
{
}

zdDate::zdDate(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second) : zdDate()
{
    setYMDHMS(year, month, day, hour, minute, second);
}

// A year outside the span replaces all the other fields as well: 31 December 1999 23:00 becomes 1
// January 2000 00:00, not 31 December 2000.
void zdDate::setYMDHMS(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second)
{
    // Day numbers are unsigned and counted from 2000: an earlier year would
    // wrap to a huge day number and compare later than every date.
    if (year < kFirstYear)
        year = kFirstYear, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    else if (year > kLastYear)
        year = kLastYear, month = 12, day = 31, hour = 23, minute = 59, second = 59;
    // The month is clamped first because the day's limit is looked up with it. Day 31 of February
    // becomes 29 in 2024 and 28 in 2023.
    month = month < 1 ? 1 : (month > 12 ? 12 : month);
    const uint32_t monthDays = daysInMonth(year, month);
    day = day < 1 ? 1 : (day > monthDays ? monthDays : day);

    m_year = year;
    m_month = month;
    m_day = day;
    m_hour = hour > 23 ? 23 : hour;
    m_minute = minute > 59 ? 59 : minute;
    m_second = second > 59 ? 59 : second;
    // Both numbers are derived from the stored, clamped fields, so they must be computed after the
    // assignments above. Comparisons rely on them alone.
    computeNumber();
    computeNbSeconds();
}

void zdDate::setFromDayNumber(uint32_t dayNumber, uint32_t secondsOfDay) { computeYMDHMS(dayNumber, secondsOfDay); }

void zdDate::computeNumber() { m_dayNumber = dayNumberOf(m_year, m_month, m_day); }

void zdDate::computeNbSeconds() { m_nbSeconds = m_hour * 3600 + m_minute * 60 + m_second; }

void zdDate::computeYMDHMS(uint32_t dayNumber, uint32_t seconds)
{
    // Out-of-range input is clamped so that both searches below end within
    // their calendar bounds.
    const uint32_t last = lastDayNumber();
    dayNumber = dayNumber < 1 ? 1 : (dayNumber > last ? last : dayNumber);
    if (seconds > kLastSecondOfDay)
        seconds = kLastSecondOfDay;

    uint32_t year = kFirstYear;
    // Finds the last year whose 1 January is not after the day; the month search below works the
    // same way. Day 60 stays in 2000, since 2001 starts at 367, and in February, which starts at
    // 32 while March starts at 61.
    while (year < kLastYear && dayNumberOf(year + 1, 1, 1) <= dayNumber)
        ++year;
    uint32_t month = 1;
    // The bound keeps month + 1 within the 1-12 that dayNumberOf is defined for.
    while (month < 12 && dayNumberOf(year, month + 1, 1) <= dayNumber)
        ++month;
    // Day 0 of the month is the last day of the month before, so the difference counts from 1: for
    // day 60 it is 60 - 31 = 29, giving 29 February 2000.
    const uint32_t day = dayNumber - dayNumberOf(year, month, 0);
    setYMDHMS(year, month, day, seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

bool zdDate::operator==(const zdDate& other) const
{
    return m_dayNumber == other.m_dayNumber && m_nbSeconds == other.m_nbSeconds;
}

bool zdDate::operator!=(const zdDate& other) const { return !(*this == other); }

bool zdDate::operator<(const zdDate& other) const
{
    // The seconds decide only between times on the same day.
    if (m_dayNumber != other.m_dayNumber)
        return m_dayNumber < other.m_dayNumber;
    return m_nbSeconds < other.m_nbSeconds;
}

// Day 1 was a Saturday: (1 + 4) % 7 = 5.
uint32_t zdDate::getDayOfTheWeek() const { return (m_dayNumber + 4) % 7; }

void zdDate::setDateDelimiter(char16_t delimiter) { m_dateDelimiter = delimiter; }

void zdDate::setTimeDelimiter(char16_t delimiter) { m_timeDelimiter = delimiter; }

void zdDate::getDateString(zdUniString& out, zdDateTimeFormat format) const
{
    char16_t text[16];
    const uint32_t length = putDate(text, *this, format.dateOrder);
    out.append(text, static_cast<int>(length));
}

void zdDate::getTimeString(zdUniString& out, zdDateTimeFormat format) const
{
    char16_t text[16];
    const uint32_t length = putTime(text, *this, format.timeMode);
    out.append(text, static_cast<int>(length));
}

void zdDate::getDateTimeString(zdUniString& out, zdDateTimeFormat format) const
{
    // The longest result is 12 units of date, one blank and 7 of time, 20 in all.
    char16_t text[32];
    uint32_t length = putDate(text, *this, format.dateOrder);
    // The blank is written even when an unknown order or mode leaves one side empty.
    text[length++] = u' ';
    length += putTime(text + length, *this, format.timeMode);
    out.append(text, static_cast<int>(length));
}

// Works in two passes: the first turns the parts into digits and sums the room they need, the
// second appends them. With labels d, h, m and s, 90061 seconds give "1d 1h 01m 01s".
void zdDate::convertSecondsToString(uint32_t seconds, zdUniString& out, const char16_t* dayLabel,
                                    const char16_t* hourLabel, const char16_t* minuteLabel, const char16_t* secondLabel)
{
    if (out.isExternal())
        return;
    struct Part
    {
        uint32_t value;
        uint32_t minDigits;
        const char16_t* label;
        bool blank;
    };
    // Days are the largest unit and are not wrapped; the other parts are remainders within the
    // next larger unit.
    const uint32_t days = seconds / 86400;
    const uint32_t hours = (seconds / 3600) % 24;
    const uint32_t minutes = (seconds / 60) % 60;
    const uint32_t rest = seconds % 60;
    Part parts[4];
    uint32_t count = 0;
    if (days)
        parts[count++] = {days, 1, dayLabel, true};
    // A zero part is skipped even between two written ones: 86405 seconds give "1d 05s" with the
    // labels d and s.
    if (hours)
        parts[count++] = {hours, 1, hourLabel, true};
    if (minutes)
        parts[count++] = {minutes, 2, minuteLabel, true};
    // A duration of 0 still writes "00" and its label. A whole minute writes no seconds, so 60
    // ends with the blank after the minute label.
    if (rest || seconds < 60)
        parts[count++] = {rest, 2, secondLabel, false};

    // Take the exact room once, then fill it: each append that does not fit
    // would reallocate.
    char16_t digits[4][12];
    uint32_t digitCount[4];
    uint64_t needed = out.len() + 1;
    for (uint32_t i = 0; i < count; ++i)
    {
        digitCount[i] = putNumber(digits[i], 0, parts[i].value, parts[i].minDigits);
        needed += digitCount[i] + zdUniString::textLength(parts[i].label) + (parts[i].blank ? 1 : 0);
    }
    // The limit is the largest int, the type in which append is given its lengths. When the room
    // is refused, the output is left before any part has been added.
    if (needed > 0x7FFFFFFFu || !out.reserve(static_cast<uint32_t>(needed)))
        return;
    for (uint32_t i = 0; i < count; ++i)
    {
        out.append(digits[i], static_cast<int>(digitCount[i]));
        if (parts[i].label)
            out.append(parts[i].label, static_cast<int>(zdUniString::textLength(parts[i].label)));
        if (parts[i].blank)
            out.appendChar(u' ');
    }
}
} // namespace CommonCore
