/*
 * Pins down the date helpers with fixed inputs: periods of the day, ages, week and month
 * boundaries, timestamps, Easter, zone conversion and friendly strings. Checks that depend on the
 * current time, the local zone or the current culture first install a FixedNow or a CultureScope,
 * which put the former state back when they leave scope. The remaining checks pass what they need
 * as arguments.
 */
#include "framework/extension/date_time_extension.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "culture_scope.h"
#include "platform/lang/exceptions.h"

using namespace Veko::Extension;
using Engine::CultureInfo;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DayOfWeek;
using Engine::String;
using Engine::TimeZoneInfo;

namespace {

// A fixed clock in a fixed local zone, both restored afterwards.
class FixedNow {
public:
    // The old zone is read in the initialiser list, before the body replaces it. If the zone
    // lookup throws, the local zone has not been changed yet.
    FixedNow(DateTime utcNow, const char* zone) : previous_(TimeZoneInfo::Local()), clock_(utcNow) {
        TimeZoneInfo::SetLocal(TimeZoneInfo::FindSystemTimeZoneById(zone));
    }
    // The destructor body runs before the members are destroyed, so the zone is put back first and
    // clock_ goes after it.
    ~FixedNow() { TimeZoneInfo::SetLocal(previous_); }

private:
    TimeZoneInfo::Ptr previous_;
    Engine::ScopedClock clock_;
};

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0) { return DateTime(y, mo, d, h, mi, 0, DateTimeKind::Utc); }

}  // namespace

TEST(DateTimeExtension, PeriodsAgesAndDayCounts) {
    // The hours sit on both sides of each boundary: evening wraps past midnight and lasts through
    // hour 1, morning is 2 to 11 and afternoon 12 to 17.
    const std::pair<int, const char*> periods[] = {{0, "evening"}, {1, "evening"},    {2, "morning"},
                                                   {11, "morning"}, {12, "afternoon"}, {17, "afternoon"},
                                                   {18, "evening"}, {23, "evening"}};
    for (auto [hour, period] : periods)
        EXPECT_EQ(DateTimeExtension::GetPeriodOfDay(DateTime(2024, 1, 1, hour, 30, 0)), String(period)) << hour;

    // Someone born on 29 February has not completed the year on 28 February 2021, so the age is
    // 20, not 21. The next line shows that the birthday itself already counts.
    EXPECT_EQ(DateTimeExtension::CalculateAge(DateTime(2000, 2, 29), DateTime(2021, 2, 28)), 20);
    EXPECT_EQ(DateTimeExtension::CalculateAge(DateTime(2000, 5, 15), DateTime(2021, 5, 15)), 21);
    EXPECT_EQ(DateTimeExtension::CalculateAge(DateTime(2000, 5, 15), DateTime(2021, 4, 30)), 20);

    // 1.5 days gives 2 and 2.5 days also gives 2, so halves go to the even number. Swapped
    // arguments give a negative count.
    EXPECT_EQ(DateTimeExtension::GetDays(DateTime(2024, 1, 1), DateTime(2024, 1, 2, 12, 0, 0)), 2);
    EXPECT_EQ(DateTimeExtension::GetDays(DateTime(2024, 1, 1), DateTime(2024, 1, 3, 12, 0, 0)), 2);
    EXPECT_EQ(DateTimeExtension::GetDays(DateTime(2024, 1, 3), DateTime(2024, 1, 1)), -2);
}

TEST(DateTimeExtension, NeighbouringDaysAndRangeLimits) {
    // 2024 is a leap year, so the day after 28 February is the 29th. The time of day and the kind
    // carry over; the kind has its own check because the equality checks pass with differing
    // kinds.
    const DateTime noon(2024, 2, 28, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(DateTimeExtension::Tomorrow(noon), DateTime(2024, 2, 29, 12, 0, 0));
    EXPECT_EQ(DateTimeExtension::Tomorrow(noon).Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTimeExtension::Yesterday(noon), DateTime(2024, 2, 27, 12, 0, 0));
    // A step past either end of the DateTime range throws instead of wrapping or clamping.
    EXPECT_THROW(DateTimeExtension::Tomorrow(DateTime::MaxValue), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTimeExtension::Yesterday(DateTime::MinValue), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTimeExtension::GetPreviousWeekday(DateTime::MinValue, DayOfWeek::Sunday),
                 Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTimeExtension::GetNextWeekday(DateTime(2024, 1, 3), static_cast<DayOfWeek>(7)),
                 Engine::ArgumentOutOfRangeException);
}

TEST(DateTimeExtension, WeeksFollowTheCulture) {
    const DateTime sunday(2024, 1, 7, 9, 15, 0);
    const CultureInfo german("de-DE");
    const CultureInfo english("en-US");
    // 7 January 2024 is a Sunday. A German week starts on Monday, so this day closes the week of 1
    // January, while in the English culture it opens a week of its own. The 9:15 clock time is
    // kept.
    EXPECT_EQ(DateTimeExtension::GetFirstDayOfWeek(sunday, german), DateTime(2024, 1, 1, 9, 15, 0));
    EXPECT_EQ(DateTimeExtension::GetLastDayOfWeek(sunday, german), DateTime(2024, 1, 7, 9, 15, 0));
    EXPECT_EQ(DateTimeExtension::GetFirstDayOfWeek(sunday, english), sunday);
    EXPECT_EQ(DateTimeExtension::GetWeeksWeekday(sunday, DayOfWeek::Wednesday, german), DateTime(2024, 1, 3, 9, 15, 0));
    {
        // The calls without a culture, or with a null one, read the current culture, so the scope
        // must be alive around them.
        VekoTest::CultureScope scope("de-DE");
        EXPECT_EQ(DateTimeExtension::GetFirstDayOfWeek(sunday), DateTime(2024, 1, 1, 9, 15, 0));
        EXPECT_EQ(DateTimeExtension::GetFirstDayOfWeek(sunday, nullptr), DateTime(2024, 1, 1, 9, 15, 0));
        // The week from Monday 28 December 2020 has four days in 2020 and three in 2021, so 3
        // January still belongs to week 53.
        EXPECT_EQ(DateTimeExtension::GetWeekOfYear(DateTime(2021, 1, 3)), 53);  // ISO-style four-day rule
    }
    // In the English culture 1 January, a Friday, already lies in week 1, and Sunday the 3rd
    // starts week 2.
    EXPECT_EQ(DateTimeExtension::GetWeekOfYear(DateTime(2021, 1, 3), english), 2);
    // Unlike GetFirstDayOfWeek, this function does not replace a null culture with the current
    // one.
    EXPECT_THROW(DateTimeExtension::GetWeekOfYear(sunday, static_cast<const CultureInfo*>(nullptr)),
                 Engine::NullReferenceException);

    const DateTime wednesday(2024, 1, 3);
    // The start day itself counts as a match. Otherwise the search goes up to six days: from
    // Wednesday forward to Tuesday the 9th, or back to Thursday 28 December.
    EXPECT_EQ(DateTimeExtension::GetNextWeekday(wednesday, DayOfWeek::Wednesday), wednesday);
    EXPECT_EQ(DateTimeExtension::GetNextWeekday(wednesday, DayOfWeek::Tuesday), DateTime(2024, 1, 9));
    EXPECT_EQ(DateTimeExtension::GetPreviousWeekday(wednesday, DayOfWeek::Thursday), DateTime(2023, 12, 28));
    EXPECT_TRUE(DateTimeExtension::IsWeekend(DateTime(2024, 1, 6)));
    EXPECT_TRUE(DateTimeExtension::IsWeekend(sunday));
    EXPECT_TRUE(DateTimeExtension::IsWorkDay(wednesday));
}

TEST(DateTimeExtension, MonthsAndTimestamps) {
    EXPECT_EQ(DateTimeExtension::GetCountDaysOfMonth(DateTime(2024, 2, 10)), 29);
    EXPECT_EQ(DateTimeExtension::GetCountDaysOfMonth(DateTime(2023, 2, 1)), 28);
    // The last month DateTime can hold: working out its length through the first day of the next
    // month would leave the range.
    EXPECT_EQ(DateTimeExtension::GetCountDaysOfMonth(DateTime(9999, 12, 31)), 31);
    const DateTime mid(2024, 5, 15, 13, 0, 0, DateTimeKind::Utc);
    // The month functions return midnight of a new date, so both the 13:00 and the UTC kind are
    // dropped.
    EXPECT_EQ(DateTimeExtension::GetFirstDayOfMonth(mid), DateTime(2024, 5, 1));
    EXPECT_EQ(DateTimeExtension::GetFirstDayOfMonth(mid).Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTimeExtension::GetLastDayOfMonth(mid), DateTime(2024, 5, 31));
    // 1 May 2024 is a Wednesday, so the first Monday is the 6th; 31 May is a Friday, so the last
    // Monday is the 27th.
    EXPECT_EQ(DateTimeExtension::GetFirstDayOfMonth(mid, DayOfWeek::Monday), DateTime(2024, 5, 6));
    EXPECT_EQ(DateTimeExtension::GetLastDayOfMonth(mid, DayOfWeek::Monday), DateTime(2024, 5, 27));

    EXPECT_EQ(DateTimeExtension::GetTimestamp(DateTimeExtension::Date1970()), 0);
    // A tick is 100 nanoseconds, so 9000 ticks are 0.9 ms, and that fraction is cut off.
    EXPECT_EQ(DateTimeExtension::GetTimestamp(DateTime(1970, 1, 2).AddTicks(9000)), 86'400'000);
    // The Local kind causes no conversion: one second before 1970 is -1000 in whatever zone the
    // test runs.
    EXPECT_EQ(DateTimeExtension::GetTimestamp(DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Local)), -1000);
    // -0.9 ms becomes 0, not -1: fractions are cut towards zero on both sides of 1970.
    EXPECT_EQ(DateTimeExtension::GetTimestamp(DateTime(1970, 1, 1).AddTicks(-9000)), 0);

    EXPECT_TRUE(DateTimeExtension::IsDateEqual(DateTime(2024, 1, 1, 1, 0, 0), DateTime(2024, 1, 1, 23, 0, 0)));
    EXPECT_TRUE(DateTimeExtension::IsTimeEqual(DateTime(2024, 1, 1, 1, 0, 0), DateTime(2020, 3, 4, 1, 0, 0)));
    EXPECT_FALSE(DateTimeExtension::IsTimeEqual(DateTime(2024, 1, 1, 1, 0, 0), DateTime(2020, 3, 4, 1, 0, 0).AddTicks(1)));
    EXPECT_TRUE(DateTimeExtension::IsBefore(DateTime(2024, 1, 1), DateTime(2024, 1, 1).AddTicks(1)));
    EXPECT_FALSE(DateTimeExtension::IsAfter(DateTime(2024, 1, 1), DateTime(2024, 1, 1)));
}

TEST(DateTimeExtension, Easter) {
    EXPECT_TRUE(DateTimeExtension::IsEaster(DateTime(2024, 3, 31)));
    // The whole value is compared, so Easter Sunday at 10:00 does not match; pass a date at
    // midnight.
    EXPECT_FALSE(DateTimeExtension::IsEaster(DateTime(2024, 3, 31, 10, 0, 0)));
    EXPECT_TRUE(DateTimeExtension::IsEaster(DateTime(2025, 4, 20)));
    EXPECT_TRUE(DateTimeExtension::IsEaster(DateTime(2000, 4, 23)));
    EXPECT_FALSE(DateTimeExtension::IsEaster(DateTime(2025, 4, 21)));
}

TEST(DateTimeExtension, ZoneConversions) {
    // Berlin is two hours ahead of UTC in July, so the local clock reads 14:00 on 1 July.
    FixedNow now(Utc(2024, 7, 1, 12), "Europe/Berlin");
    const auto offset = DateTimeExtension::ToDateTimeOffset(DateTime(2024, 7, 1, 14, 0, 0, DateTimeKind::Utc));
    // The result is expressed in UTC: 14:00 in Berlin less two hours is 12:00 at offset zero.
    EXPECT_EQ(offset.Offset(), Engine::TimeSpan::Zero);
    EXPECT_EQ(offset.DateTime(), DateTime(2024, 7, 1, 12, 0, 0));  // kind ignored: read as Berlin clock time
    const auto ny = TimeZoneInfo::FindSystemTimeZoneById("America/New_York");
    EXPECT_EQ(DateTimeExtension::ToDateTimeOffset(DateTime(2024, 1, 1, 7, 0, 0), ny).DateTime(), DateTime(2024, 1, 1, 12, 0, 0));
    // Berlin clocks jump from 02:00 to 03:00 on this date, so 02:30 never occurs there and cannot
    // be converted.
    EXPECT_THROW(DateTimeExtension::ToDateTimeOffset(DateTime(2024, 3, 31, 2, 30, 0)), Engine::ArgumentException);

    const Engine::DateTimeOffset instant(DateTime(2024, 7, 1, 10, 0, 0), Engine::TimeSpan::Zero);
    EXPECT_EQ(DateTimeOffsetExtension::ToLocalDateTime(instant), DateTime(2024, 7, 1, 12, 0, 0));
    // New York is four hours behind UTC in summer, so 10:00 becomes 06:00; the January case above
    // uses five.
    EXPECT_EQ(DateTimeOffsetExtension::ToLocalDateTime(instant, ny), DateTime(2024, 7, 1, 6, 0, 0));

    EXPECT_DOUBLE_EQ(DateTimeExtension::UtcOffset(), 2.0);
    EXPECT_TRUE(DateTimeExtension::IsToday(DateTime(2024, 7, 1, 23, 0, 0)));
    EXPECT_FALSE(DateTimeExtension::IsToday(DateTime(2024, 7, 2)));
    // The offset value's own clock date decides, not the local one.
    EXPECT_TRUE(DateTimeOffsetExtension::IsToday(
        Engine::DateTimeOffset(DateTime(2024, 7, 1, 23, 30, 0), Engine::TimeSpan(-5, 0, 0))));
    // This instant is 04:30 UTC on 1 July, already today in Berlin, but its own clock still shows
    // 30 June.
    EXPECT_FALSE(DateTimeOffsetExtension::IsToday(
        Engine::DateTimeOffset(DateTime(2024, 6, 30, 23, 30, 0), Engine::TimeSpan(-5, 0, 0))));
}

TEST(DateTimeExtension, FriendlyDateStrings) {
    // Today is Wednesday 10 July 2024, the day from which the strings below are measured.
    FixedNow now(Utc(2024, 7, 10, 9), "UTC");
    VekoTest::CultureScope english("en-US");
    EXPECT_EQ(DateTimeExtension::ToFriendlyDateString(DateTime(2024, 7, 10, 14, 5, 0)), String("Today at 2:05 pm"));
    EXPECT_EQ(DateTimeExtension::ToFriendlyDateString(DateTime(2024, 7, 9, 8, 0, 0)), String("Yesterday at 8:00 am"));
    // Two days ahead and five days back both give a bare weekday, so 12 July and 5 July read the
    // same. Six days back, 4 July, switches to the full date.
    EXPECT_EQ(DateTimeExtension::ToFriendlyDateString(DateTime(2024, 7, 12, 8, 0, 0)), String("Friday at 8:00 am"));
    EXPECT_EQ(DateTimeExtension::ToFriendlyDateString(DateTime(2024, 7, 5, 8, 0, 0)), String("Friday at 8:00 am"));
    EXPECT_EQ(DateTimeExtension::ToFriendlyDateString(DateTime(2024, 7, 4, 8, 0, 0)), String("July 04, 2024 at 8:00 am"));
    const CultureInfo german("de-DE");
    // The culture changes the month name, while the word order, the joining word and the am marker
    // stay as they are.
    EXPECT_EQ(DateTimeExtension::ToFriendlyDateString(DateTime(2024, 7, 4, 8, 0, 0), german),
              String("Juli 04, 2024 at 8:00 am"));
}
