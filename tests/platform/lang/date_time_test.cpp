/*
 * Checks the calendar, range limits, arithmetic, clock and time zone behavior of DateTime, and the
 * offset and Unix time rules of DateTimeOffset. A DateTime is a tick count plus a kind.
 * Comparisons ignore the kind, so tests that care about it check it separately. Tests that need
 * the local zone pin it with LocalZone, and ScopedClock replaces the current time until its scope
 * ends. Both change process-wide state, so a pinned object has to live as long as the expectations
 * that depend on it.
 */
#include "platform/lang/date_time.h"

#include <gtest/gtest.h>

#include "platform/lang/date_time_offset.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/time_zone_info.h"

namespace Engine {
namespace {

// Pins the local zone for one test and restores the machine's afterwards.
class LocalZone {
public:
    // The id must exist in the time zone data of the machine running the tests.
    explicit LocalZone(const char* id) { TimeZoneInfo::SetLocal(TimeZoneInfo::FindSystemTimeZoneById(id)); }
    // The destructor clears the pinned zone and does not bring back an earlier one, so LocalZone
    // objects must not be nested.
    ~LocalZone() { TimeZoneInfo::SetLocal(nullptr); }
};

TEST(DateTimeTest, CalendarComponents) {
    const DateTime d(2024, 2, 29, 13, 45, 30, 250, DateTimeKind::Utc);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 45);
    EXPECT_EQ(d.Second(), 30);
    EXPECT_EQ(d.Millisecond(), 250);
    EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Thursday);
    // 31 days of January plus 29 of February.
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.Date(), DateTime(2024, 2, 29));
    // Date() drops the time but keeps the kind. The line above cannot show this, since equality
    // ignores the kind.
    EXPECT_EQ(d.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));
    // Ticks count from the start of year 1, so that moment is zero.
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(9999, 12, 31).DayOfWeek(), DayOfWeek::Friday);
    EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
    // Round trip of the calendar over leap centuries.
    for (const int year : {1, 4, 100, 400, 1900, 2000, 2100, 9999}) {
        for (const int month : {1, 2, 12}) {
            // The last day of a month is where a wrong leap rule or month table would spill into
            // the next month.
            const int last = DateTime::DaysInMonth(year, month);
            const DateTime x(year, month, last);
            EXPECT_EQ(x.Year(), year);
            EXPECT_EQ(x.Month(), month);
            EXPECT_EQ(x.Day(), last);
        }
    }
}

TEST(DateTimeTest, RangeAndArgumentErrors) {
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 13, 1), ArgumentOutOfRangeException);
    // Hours run from 0 to 23; 24:00 is not accepted as the end of a day.
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 0, 0, 1000), ArgumentOutOfRangeException);
    // A single integer is a tick count, valid from 0 to MaxTicks.
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeException);
    // Arithmetic past either end throws; it neither wraps nor stops at the limit.
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue.AddYears(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddMonths(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue - TimeSpan(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::IsLeapYear(0), ArgumentOutOfRangeException);
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
}

TEST(DateTimeTest, ArithmeticKeepsKindAndClampsMonths) {
    const DateTime jan31(2024, 1, 31, 10, 0, 0, DateTimeKind::Local);
    // The day is cut to the length of the target month: January 31 plus one month is February 29
    // in 2024, and plus 13 months it is February 28, 2025.
    EXPECT_EQ(jan31.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(jan31.AddMonths(1).Kind(), DateTimeKind::Local);
    EXPECT_EQ(jan31.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
    EXPECT_EQ(jan31.AddMonths(13), DateTime(2025, 2, 28, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // Fractions count: 1.5 days is one day and 12 hours.
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1.5), DateTime(2024, 1, 2, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1).AddHours(-0.5), DateTime(2023, 12, 31, 23, 30, 0));
    // A millisecond has 10,000 ticks, so half of one is 5000 and is not rounded away.
    EXPECT_EQ(DateTime(2024, 1, 1).AddMilliseconds(0.5).Ticks() - DateTime(2024, 1, 1).Ticks(), 5000);
    EXPECT_EQ(DateTime(2024, 1, 3) - DateTime(2024, 1, 1, 12, 0, 0), TimeSpan(36, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan(1, 0, 0, 0), DateTime(2024, 1, 2));
    // Equality and order read the ticks alone.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
    EXPECT_EQ(DateTime(2024, 1, 2).CompareTo(DateTime(2024, 1, 1)), 1);
    EXPECT_EQ(DateTime::SpecifyKind(jan31, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, ClockIsInjectable) {
    const LocalZone zone("Asia/Shanghai");
    // 20:30 UTC is 04:30 the next day in Shanghai, so Now() and Today() give March 2 while
    // UtcNow() is still on March 1.
    ScopedClock clock(DateTime(2024, 3, 1, 20, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 1, 20, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 2, 4, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 2));
    // The pinned clock moves only when told to. It now reads 21:30 UTC, and DateTimeOffset sees
    // the same time.
    clock.Advance(TimeSpan(1, 0, 0));
    EXPECT_EQ(DateTimeOffset::UtcNow().ToUnixTimeSeconds(), DateTimeOffset(DateTime(2024, 3, 1, 21, 30, 0), TimeSpan::Zero).ToUnixTimeSeconds());
    EXPECT_EQ(DateTimeOffset::Now().Offset(), TimeSpan(8, 0, 0));
    {
        // Clocks nest: the inner one hides the outer one until this block ends.
        ScopedClock inner(DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc));
        EXPECT_EQ(DateTime::UtcNow().Year(), 2000);
    }
    // The outer clock comes back with its advance intact, at 21:30 and not at the original 20:30.
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 1, 21, 30, 0));
}

TEST(DateTimeTest, RealClockMovesForward) {
    const DateTime a = DateTime::UtcNow();
    EXPECT_GT(a.Year(), 2020);
    // Two quick readings may be equal, so a strict comparison could fail.
    EXPECT_LE(a, DateTime::UtcNow());
}

TEST(DateTimeTest, LocalAndUniversalConversions) {
    const LocalZone zone("Europe/Berlin");
    const DateTime summer(2021, 7, 1, 12, 0, 0, DateTimeKind::Local);
    // Berlin is two hours ahead of UTC in summer and one in winter, so noon becomes 10:00 here and
    // 11:00 for the January date below.
    EXPECT_EQ(summer.ToUniversalTime(), DateTime(2021, 7, 1, 10, 0, 0));
    EXPECT_EQ(summer.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_TRUE(summer.IsDaylightSavingTime());
    EXPECT_FALSE(DateTime(2021, 1, 1, 12, 0, 0, DateTimeKind::Local).IsDaylightSavingTime());
    // Unspecified reads as local for ToUniversalTime and as UTC for ToLocalTime.
    EXPECT_EQ(DateTime(2021, 1, 1, 12, 0, 0).ToUniversalTime(), DateTime(2021, 1, 1, 11, 0, 0));
    EXPECT_EQ(DateTime(2021, 1, 1, 12, 0, 0).ToLocalTime(), DateTime(2021, 1, 1, 13, 0, 0));
    // A value that is already local is returned unchanged.
    EXPECT_EQ(summer.ToLocalTime(), summer);
    // A gap time converts with the standard offset rather than failing.
    EXPECT_EQ(DateTime(2021, 3, 28, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2021, 3, 28, 1, 30, 0));
    // One more hour would pass the end of the range, so the conversion stays at MaxValue, unlike
    // the Add methods, which throw.
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
}

TEST(DateTimeOffsetTest, UnixTimeRoundTrips) {
    struct Case {
        int64_t seconds;
        DateTime utc;
    };
    // The cases cover the epoch, one second before it and both ends of the range that DateTime can
    // hold.
    for (const Case& c : {Case{0, DateTime(1970, 1, 1)}, Case{1600000000, DateTime(2020, 9, 13, 12, 26, 40)},
                          Case{-1, DateTime(1969, 12, 31, 23, 59, 59)},
                          Case{DateTimeOffset::UnixMinSeconds, DateTime::MinValue},
                          Case{DateTimeOffset::UnixMaxSeconds, DateTime(9999, 12, 31, 23, 59, 59)}}) {
        const DateTimeOffset fromSeconds = DateTimeOffset::FromUnixTimeSeconds(c.seconds);
        EXPECT_EQ(fromSeconds.UtcDateTime(), c.utc) << c.seconds;
        EXPECT_EQ(fromSeconds.ToUnixTimeSeconds(), c.seconds);
        EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(c.seconds * 1000).ToUnixTimeMilliseconds(), c.seconds * 1000);
    }
    EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(1600000000123).Millisecond(), 123);
    // Before 1970, part-seconds round toward negative infinity.
    const DateTimeOffset beforeEpoch(DateTime(1969, 12, 31, 23, 59, 59, 500), TimeSpan::Zero);
    // Half a second before the epoch is -0.5 s, which rounds down to -1. Cutting off the fraction
    // would give 0 and put it after its true time.
    EXPECT_EQ(beforeEpoch.ToUnixTimeSeconds(), -1);
    EXPECT_EQ(beforeEpoch.ToUnixTimeMilliseconds(), -500);
    // The offset does not change the instant.
    EXPECT_EQ(DateTimeOffset(2020, 9, 13, 20, 26, 40, TimeSpan(8, 0, 0)).ToUnixTimeSeconds(), 1600000000);
    EXPECT_THROW(DateTimeOffset::FromUnixTimeSeconds(DateTimeOffset::UnixMaxSeconds + 1), ArgumentOutOfRangeException);
    // One millisecond below the minimum must already fail.
    EXPECT_THROW(DateTimeOffset::FromUnixTimeMilliseconds(DateTimeOffset::UnixMinSeconds * 1000 - 1),
                 ArgumentOutOfRangeException);
}

TEST(DateTimeOffsetTest, OffsetRulesAndComparison) {
    const LocalZone zone("Asia/Shanghai");
    const DateTimeOffset a(2024, 1, 1, 8, 0, 0, TimeSpan(8, 0, 0));
    const DateTimeOffset b(2024, 1, 1, 0, 0, 0, TimeSpan::Zero);
    // 08:00 at +08:00 and 00:00 at zero are the same instant, which is all that == compares.
    // EqualsExact also looks at the offset.
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a.EqualsExact(b));
    EXPECT_EQ(a.UtcDateTime(), DateTime(2024, 1, 1));
    EXPECT_EQ(a.DateTime(), DateTime(2024, 1, 1, 8, 0, 0));
    EXPECT_EQ(a.DateTime().Kind(), DateTimeKind::Unspecified);
    // Midnight UTC is 19:00 on the previous day at -05:00.
    EXPECT_EQ(b.ToOffset(TimeSpan(-5, 0, 0)).Hour(), 19);
    EXPECT_EQ(b.LocalDateTime(), DateTime(2024, 1, 1, 8, 0, 0));
    // Without an explicit offset the kind supplies it: the zone's offset for Local and zero for
    // Utc.
    EXPECT_EQ(DateTimeOffset(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local)).Offset(), TimeSpan(8, 0, 0));
    EXPECT_EQ(DateTimeOffset(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc)).Offset(), TimeSpan::Zero);
    // An explicit offset must agree with the kind. Utc allows only zero, and Local allows only the
    // zone's own offset, eight hours here.
    EXPECT_THROW(DateTimeOffset(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), TimeSpan(1, 0, 0)), ArgumentException);
    EXPECT_THROW(DateTimeOffset(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local), TimeSpan(1, 0, 0)), ArgumentException);
    // Offsets must be whole minutes, and 15 hours is beyond the permitted range.
    EXPECT_THROW(DateTimeOffset(DateTime(2024, 1, 1), TimeSpan(0, 0, 30)), ArgumentException);
    EXPECT_THROW(DateTimeOffset(DateTime(2024, 1, 1), TimeSpan(15, 0, 0)), ArgumentOutOfRangeException);
    // The local reading is valid, but the UTC time would fall an hour before MinValue.
    EXPECT_THROW(DateTimeOffset(DateTime::MinValue, TimeSpan(1, 0, 0)), ArgumentOutOfRangeException);
    // Order follows the instant: 09:00 at +09:00 is 00:00 UTC, and 08:30 at +08:00 is 00:30 UTC,
    // so the later clock reading comes first.
    EXPECT_LT(DateTimeOffset(2024, 1, 1, 9, 0, 0, TimeSpan(9, 0, 0)), DateTimeOffset(2024, 1, 1, 8, 30, 0, TimeSpan(8, 0, 0)));
}

}  // namespace
}  // namespace Engine
