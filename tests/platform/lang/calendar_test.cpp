/*
 * Checks week numbering in two forms: Calendar, where the caller picks the rule and the first day
 * of the week, and ISOWeek, where both are fixed. The dates cluster around New Year, where a day
 * can belong to a week of the neighbouring year.
 */
#include "platform/lang/calendar.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"

namespace Engine {
namespace {

TEST(CalendarTest, WeekOfYearByRule) {
    using R = CalendarWeekRule;
    struct Case {
        DateTime date;
        R rule;
        DayOfWeek first;
        int32_t week;
    };
    // 1 January 2021 is a Friday. With Monday weeks and the four-day rule, its week has just three
    // days in 2021, so it counts as week 53 of 2020. Year 1 has no year before it, yet the
    // full-week rule must still answer 53 rather than fail.
    const Case cases[] = {
        {DateTime(2024, 1, 1), R::FirstDay, DayOfWeek::Sunday, 1},
        {DateTime(2024, 1, 7), R::FirstDay, DayOfWeek::Sunday, 2},
        {DateTime(2024, 1, 7), R::FirstDay, DayOfWeek::Monday, 1},
        {DateTime(2024, 12, 31), R::FirstDay, DayOfWeek::Sunday, 53},
        {DateTime(2021, 1, 1), R::FirstFourDayWeek, DayOfWeek::Monday, 53},
        {DateTime(2021, 1, 4), R::FirstFourDayWeek, DayOfWeek::Monday, 1},
        {DateTime(2021, 1, 1), R::FirstFullWeek, DayOfWeek::Sunday, 52},
        {DateTime(2021, 1, 3), R::FirstFullWeek, DayOfWeek::Sunday, 1},
        {DateTime(1, 1, 1), R::FirstFullWeek, DayOfWeek::Sunday, 53},
        {DateTime(1, 1, 1), R::FirstFourDayWeek, DayOfWeek::Monday, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Calendar::GetWeekOfYear(c.date, c.rule, c.first), c.week)
            << c.date.Year() << "-" << c.date.Month() << "-" << c.date.Day() << " rule " << static_cast<int>(c.rule);
    }
    EXPECT_THROW(Calendar::GetWeekOfYear(DateTime(2024, 1, 1), static_cast<R>(3), DayOfWeek::Sunday), ArgumentOutOfRangeException);
    EXPECT_THROW(Calendar::GetWeekOfYear(DateTime(2024, 1, 1), R::FirstDay, static_cast<DayOfWeek>(7)), ArgumentOutOfRangeException);
    // Two-digit years turn over between 49 and 50.
    EXPECT_EQ(Calendar::ToFourDigitYear(49), 2049);
    EXPECT_EQ(Calendar::ToFourDigitYear(50), 1950);
}

TEST(CalendarTest, IsoWeeks) {
    // An ISO week belongs to the year of its Thursday. Sunday 3 January 2021 follows Thursday 31
    // December 2020, hence week 53 of 2020. Monday 30 December 2024 precedes Thursday 2 January
    // 2025, hence week 1 of 2025.
    EXPECT_EQ(ISOWeek::GetWeekOfYear(DateTime(2021, 1, 3)), 53);
    EXPECT_EQ(ISOWeek::GetYear(DateTime(2021, 1, 3)), 2020);
    EXPECT_EQ(ISOWeek::GetWeekOfYear(DateTime(2024, 12, 30)), 1);
    EXPECT_EQ(ISOWeek::GetYear(DateTime(2024, 12, 30)), 2025);
    EXPECT_EQ(ISOWeek::GetWeekOfYear(DateTime(2024, 6, 15)), 24);
    EXPECT_EQ(ISOWeek::GetWeeksInYear(2020), 53);
    EXPECT_EQ(ISOWeek::GetWeeksInYear(2021), 52);
    EXPECT_EQ(ISOWeek::ToDateTime(2025, 1, DayOfWeek::Monday), DateTime(2024, 12, 30));
    EXPECT_EQ(ISOWeek::GetYearStart(2021), DateTime(2021, 1, 4));
    EXPECT_EQ(ISOWeek::GetYearEnd(2020), DateTime(2021, 1, 3));
    EXPECT_THROW(ISOWeek::ToDateTime(2024, 54, DayOfWeek::Monday), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Engine
