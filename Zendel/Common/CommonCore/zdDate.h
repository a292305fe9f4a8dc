#pragma once
// zdDate: a date and time of day with the text forms the interface shows.
//
// Next to the calendar fields it keeps a day number (1 = 1 January 2000) and
// the seconds of the day, on which dates compare. Representable dates run from
// 1 January 2000 00:00:00 to 31 December 9999 23:59:59: a date outside that
// span is stored as the nearest end, and a field outside its range (month 13,
// 31 April, hour 24) as the nearest valid value, so the day number always
// agrees with the fields. Only a default-constructed date has day number 0; it
// compares earlier than every set date.
//
// The text forms append to a zdUniString, which is not cleared first; an
// output over a caller's buffer (external) receives nothing.

#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
class zdUniString;

// How dates and times are written; passed by value.
struct zdDateTimeFormat
{
    // 0 day/month/year, 1 month/day/year, 2 year/month/day; any other value
    // writes no date.
    uint32_t dateOrder = 0;
    // 0 12-hour with "am"/"pm", 1 24-hour; any other value writes no time.
    uint32_t timeMode = 0;
};

class ZD_EXPORT zdDate
{
public:
    // Day/month/year and friends, for zdDateTimeFormat::dateOrder.
    static constexpr uint32_t kOrderDayMonthYear = 0;
    static constexpr uint32_t kOrderMonthDayYear = 1;
    static constexpr uint32_t kOrderYearMonthDay = 2;
    static constexpr uint32_t kTime12Hours = 0;
    static constexpr uint32_t kTime24Hours = 1;

    // Every field 0 (day number 0).
    zdDate();
    zdDate(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second);
    zdDate(const zdDate& other) = default;
    zdDate& operator=(const zdDate& other) = default;

    // Stores the six fields (brought into range, see above), then computes
    // the day number and the seconds of the day.
    void setYMDHMS(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second);
    // The inverse: the date of a day number (1 = 1 January 2000) and a count
    // of seconds into that day. Both are brought into range: a day number
    // below 1 reads as 1, seconds past the day's last as 86399.
    void setFromDayNumber(uint32_t dayNumber, uint32_t secondsOfDay);

    // Equality and order look at the day number and the seconds of the day
    // only, never at the calendar fields.
    bool operator==(const zdDate& other) const;
    bool operator!=(const zdDate& other) const;
    bool operator<(const zdDate& other) const;

    uint32_t getYear() const { return m_year; }
    uint32_t getMonth() const { return m_month; }
    uint32_t getDay() const { return m_day; }
    uint32_t getHour() const { return m_hour; }
    uint32_t getMinute() const { return m_minute; }
    uint32_t getSecond() const { return m_second; }
    uint32_t getDayNumber() const { return m_dayNumber; }
    uint32_t getSecondsOfDay() const { return m_nbSeconds; }
    // 0 = Monday ... 6 = Sunday.
    uint32_t getDayOfTheWeek() const;

    // The delimiters shared by every date ("/" and ":" at start). A zero
    // delimiter writes nothing between the parts.
    static void setDateDelimiter(char16_t delimiter);
    static void setTimeDelimiter(char16_t delimiter);

    // "05/03/2013" (two-digit day and month, year as "%d"), parts in the
    // format's order.
    void getDateString(zdUniString& out, zdDateTimeFormat format) const;
    // "17:09" in 24-hour mode, "5:09pm" / "12:30am" in 12-hour mode; seconds
    // are never written.
    void getTimeString(zdUniString& out, zdDateTimeFormat format) const;
    // The date, one blank, the time.
    void getDateTimeString(zdUniString& out, zdDateTimeFormat format) const;
    // A duration: "1h 02m 05s" for 3725 seconds with the labels h, m and s.
    // Days and hours are written when non-zero, each followed by its label and
    // a blank; minutes likewise with two digits; seconds with two digits and
    // their label (no blank) when non-zero or when the whole duration is under
    // a minute. Null labels are left out.
    static void convertSecondsToString(uint32_t seconds, zdUniString& out, const char16_t* dayLabel,
                                       const char16_t* hourLabel, const char16_t* minuteLabel,
                                       const char16_t* secondLabel);

    static char16_t m_dateDelimiter;
    static char16_t m_timeDelimiter;

private:
    void computeNumber();
    void computeNbSeconds();
    void computeYMDHMS(uint32_t dayNumber, uint32_t seconds);

    uint32_t m_year;
    uint32_t m_month;
    uint32_t m_day;
    uint32_t m_hour;
    uint32_t m_minute;
    uint32_t m_second;
    uint32_t m_dayNumber;
    uint32_t m_nbSeconds;
};
} // namespace CommonCore
