/*
 * Checks calendar dates held as a day number plus seconds of the day, where day 1 is 1 January
 * 2000 and weekday 0 is Monday. The first tests cover conversion both ways, clamping and ordering,
 * and need no host. The later ones use the host fixture because they build strings: they cover
 * date and time text, durations, and output that cannot be written. The delimiters are static and
 * shared by all dates, so the fixture resets them after each test.
 */
#include "support/HostFixture.h"

#include "Common/CommonCore/zdDate.h"
#include "Common/CommonCore/zdUniString.h"

#include <string>

namespace
{
using CommonCore::zdDate;
using CommonCore::zdDateTimeFormat;
using CommonCore::zdUniString;

// Keeps only the low byte of a character, which is enough for the plain ASCII text compared here.
std::string narrow(const zdUniString& text)
{
    std::string result;
    for (uint32_t i = 0; i < text.len(); ++i)
        result += static_cast<char>(text[i]);
    return result;
}

// Restores the shared delimiters whatever a test does with them.
class zdDateTest : public ZendelTest::HostTest
{
protected:
    void TearDown() override
    {
        zdDate::setDateDelimiter(u'/');
        zdDate::setTimeDelimiter(u':');
        HostTest::TearDown();
    }
};

TEST(zdDate, DayNumbersOfKnownDates)
{
    struct Case
    {
        uint32_t year, month, day, dayNumber, dayOfWeek;
    };
    // For 15 June 2013, the years 2000 to 2012 give 13 * 365 + 4 leap days = 4749, January to May
    // add 151, and the 15th makes 4915. For 1 March 2100, a hundred years give 36525, January and
    // February add 59, and the 1st makes 36585; a leap day in 2100 would make it 36586.
    const Case cases[] = {
        {2000, 1, 1, 1, 5},                             // a Saturday
        {2000, 2, 29, 60, 1},                           // leap day, a Tuesday
        {2000, 3, 1, 61, 2},    {2000, 12, 31, 366, 6}, // a Sunday
        {2001, 1, 1, 367, 0},                           // a Monday
        {2013, 6, 15, 4915, 5},                         // a Saturday
        {2100, 3, 1, 36585, 0},                         // 2100 is not a leap year
    };
    for (const Case& c : cases)
    {
        const zdDate date(c.year, c.month, c.day, 0, 0, 0);
        EXPECT_EQ(date.getDayNumber(), c.dayNumber) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.getDayOfTheWeek(), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(zdDate, DayNumberRoundTripsThroughTheCalendar)
{
    zdDate date;
    // The numbers sit on both sides of the leap day in 2000, of the first year's end, and of the
    // end of February 2100. The seconds are 12 * 3600 + 34 * 60 + 56 = 45296.
    for (uint32_t dayNumber : {1u, 59u, 60u, 61u, 366u, 367u, 4915u, 36584u, 36585u})
    {
        date.setFromDayNumber(dayNumber, 45296);
        EXPECT_EQ(date.getDayNumber(), dayNumber);
        const zdDate again(date.getYear(), date.getMonth(), date.getDay(), date.getHour(), date.getMinute(),
                           date.getSecond());
        EXPECT_EQ(again.getDayNumber(), dayNumber);
        EXPECT_EQ(date.getHour(), 12u);
        EXPECT_EQ(date.getMinute(), 34u);
        EXPECT_EQ(date.getSecond(), 56u);
    }
    date.setFromDayNumber(4915, 0);
    EXPECT_EQ(date.getYear(), 2013u);
    EXPECT_EQ(date.getMonth(), 6u);
    EXPECT_EQ(date.getDay(), 15u);
}

// Out-of-range input lands on the nearest representable date and never
// leaves the day number disagreeing with the fields.
TEST(zdDate, OutOfRangeInputIsClamped)
{
    zdDate date;
    // Day 0 is below the first valid day and becomes 1; 100000 seconds exceed a day and become
    // 86399, without carrying into the next day.
    date.setFromDayNumber(0, 100000);
    EXPECT_EQ(date.getDayNumber(), 1u);
    EXPECT_EQ(date.getSecondsOfDay(), 86399u);

    date.setFromDayNumber(0xFFFFFFFFu, 0);
    EXPECT_EQ(date.getYear(), 9999u);
    EXPECT_EQ(date.getMonth(), 12u);
    EXPECT_EQ(date.getDay(), 31u);

    // A date before 2000 loses its time as well: 23:00 on the last day of 1999 becomes midnight on
    // 1 January 2000.
    const zdDate before2000(1999, 12, 31, 23, 0, 0);
    EXPECT_EQ(before2000, zdDate(2000, 1, 1, 0, 0, 0));
    EXPECT_TRUE(before2000 < zdDate(2000, 1, 2, 0, 0, 0));

    // Fields are clamped one by one, with no carry: month 13 becomes 12, day 40 becomes 31, and
    // 25:61:99 becomes 23:59:59.
    const zdDate badFields(2013, 13, 40, 25, 61, 99);
    EXPECT_EQ(badFields.getMonth(), 12u);
    EXPECT_EQ(badFields.getDay(), 31u);
    EXPECT_EQ(badFields.getSecondsOfDay(), 23u * 3600 + 59 * 60 + 59);

    // The upper limit for the day depends on the month and year, so 30 February 2013 becomes the
    // 28th.
    const zdDate february(2013, 2, 30, 0, 0, 0);
    EXPECT_EQ(february.getDay(), 28u);
    const zdDate zeroes(2013, 0, 0, 0, 0, 0);
    EXPECT_EQ(zeroes, zdDate(2013, 1, 1, 0, 0, 0));
}

TEST(zdDate, ComparesOnDayNumberAndSecondsOnly)
{
    const zdDate a(2013, 3, 5, 10, 0, 0);
    zdDate b(2013, 3, 5, 9, 59, 59);
    EXPECT_TRUE(b < a);
    EXPECT_FALSE(a < b);
    EXPECT_NE(a, b);
    b.setFromDayNumber(a.getDayNumber(), a.getSecondsOfDay());
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a < b);

    // A default date has day number 0, which clamping never yields, so it sorts before every real
    // date.
    const zdDate none;
    EXPECT_EQ(none.getDayNumber(), 0u);
    EXPECT_TRUE(none < zdDate(2000, 1, 1, 0, 0, 0));
    EXPECT_TRUE(zdDate(2013, 3, 5, 0, 0, 0) < zdDate(2013, 3, 6, 0, 0, 0));
}

TEST_F(zdDateTest, TextForms)
{
    struct Case
    {
        uint32_t hour, minute, order, mode;
        const char* expected;
    };
    // Order 0 puts the day first, 1 the month and 2 the year; mode 1 is the 24-hour clock and mode
    // 0 the 12-hour one, where hour 0 prints as 12am and the hour has no leading zero. An unknown
    // order or mode drops its part but keeps the space between them. The 42 seconds never show.
    const Case cases[] = {
        {17, 9, 0, 1, "05/03/2013 17:09"},
        {17, 9, 1, 1, "03/05/2013 17:09"},
        {17, 9, 2, 0, "2013/03/05 5:09pm"},
        {12, 30, 0, 0, "05/03/2013 12:30pm"},
        {0, 30, 0, 0, "05/03/2013 12:30am"},
        {11, 5, 0, 0, "05/03/2013 11:05am"},
        {0, 0, 7, 1, " 00:00"},
        {8, 0, 0, 7, "05/03/2013 "},
    };
    for (const Case& c : cases)
    {
        const zdDate date(2013, 3, 5, c.hour, c.minute, 42);
        zdUniString text;
        date.getDateTimeString(text, zdDateTimeFormat{c.order, c.mode});
        EXPECT_EQ(narrow(text), c.expected);
    }
}

TEST_F(zdDateTest, TextIsAppendedWithTheSharedDelimiters)
{
    zdUniString text(u"On ");
    const zdDate date(2013, 3, 5, 17, 9, 0);
    zdDate::setDateDelimiter(u'-');
    zdDate::setTimeDelimiter(u'h');
    date.getDateString(text, zdDateTimeFormat{zdDate::kOrderYearMonthDay, 0});
    EXPECT_EQ(narrow(text), "On 2013-03-05");
    // Appending adds no separator of its own, so the time follows the date directly.
    date.getTimeString(text, zdDateTimeFormat{0, zdDate::kTime24Hours});
    EXPECT_EQ(narrow(text), "On 2013-03-0517h09");
}

TEST_F(zdDateTest, ExternalOutputReceivesNothing)
{
    char16_t buffer[32] = u"kept";
    // The string works on the caller's buffer. Both formatters must leave it alone even though
    // there is room, and must not swap it for another block.
    zdUniString text(buffer, true, sizeof(buffer));
    const zdDate date(2013, 3, 5, 17, 9, 0);
    date.getDateTimeString(text, zdDateTimeFormat{0, 1});
    zdDate::convertSecondsToString(3725, text, u"h", u"h", u"m", u"s");
    EXPECT_EQ(narrow(text), "kept");
    EXPECT_EQ(text.c_str(), buffer);
}

TEST_F(zdDateTest, Durations)
{
    struct Case
    {
        uint32_t seconds;
        bool labels;
        const char* expected;
    };
    // Zero parts are left out, except that a duration of 0 prints its seconds. Minutes and seconds
    // have two digits, days and hours do not, and the space after a part stays even when nothing
    // follows. For example, 90061 = 86400 + 3600 + 60 + 1 gives one of each unit. Null labels
    // leave just the numbers and spaces.
    const Case cases[] = {
        {3725, true, "1h 02m 05s"},
        {60, true, "01m "},
        {0, true, "00s"},
        {59, true, "59s"},
        {90061, true, "1d 1h 01m 01s"},
        {86400, true, "1d "},
        {3725, false, "1 02 05"},
        {0xFFFFFFFFu, true, "49710d 6h 28m 15s"},
    };
    for (const Case& c : cases)
    {
        zdUniString text;
        if (c.labels)
            zdDate::convertSecondsToString(c.seconds, text, u"d", u"h", u"m", u"s");
        else
            zdDate::convertSecondsToString(c.seconds, text, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(narrow(text), c.expected) << c.seconds;
        EXPECT_EQ(text.getCapacity(), text.getLength()) << c.seconds;
    }
}

TEST_F(zdDateTest, DurationLeavesTheOutputAloneWhenTheHostRefuses)
{
    zdUniString text(u"left");
    // Refusals start only after the text holds its first value, so just the formatter's own
    // request fails.
    memory().refuseFrom(1);
    zdDate::convertSecondsToString(3725, text, u"h", u"h", u"m", u"s");
    memory().clearRefusals();
    EXPECT_EQ(narrow(text), "left");
}
} // namespace
