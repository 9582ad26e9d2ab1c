/*
 * Checks time zone lookup, offsets around daylight saving changes, and conversions between zones.
 * A conversion goes from the source clock to UTC and on to the target clock, and the DateTime kind
 * decides which clock a value is read on. Expected values are worked out from real rules for
 * Berlin, which changes its clocks, and Shanghai, which stays at UTC+8. The local zone is shared
 * state, so tests that depend on it set it first.
 */
#include "platform/lang/time_zone_info.h"

#include <gtest/gtest.h>

#include "platform/lang/date_time_offset.h"

namespace Engine {
namespace {

// Looks up both zones anew for each test, so the system must know these two ids or every test here
// fails.
class TimeZoneInfoTest : public ::testing::Test {
protected:
    // Drops the local zone a test may have set, since it would otherwise carry over into later
    // tests in the same process.
    void TearDown() override { TimeZoneInfo::SetLocal(nullptr); }
    TimeZoneInfo::Ptr berlin = TimeZoneInfo::FindSystemTimeZoneById("Europe/Berlin");
    TimeZoneInfo::Ptr shanghai = TimeZoneInfo::FindSystemTimeZoneById("Asia/Shanghai");
};

TEST_F(TimeZoneInfoTest, FindsZonesAndReportsUnknownIds) {
    EXPECT_EQ(berlin->Id().ToUtf8(), "Europe/Berlin");
    EXPECT_EQ(berlin->BaseUtcOffset(), TimeSpan(1, 0, 0));
    EXPECT_TRUE(berlin->SupportsDaylightSavingTime());
    EXPECT_EQ(shanghai->BaseUtcOffset(), TimeSpan(8, 0, 0));
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the name open.
    EXPECT_EQ(berlin->DisplayName().ToUtf8().rfind("(UTC+01:00) ", 0), 0u);
    EXPECT_EQ(TimeZoneInfo::FindSystemTimeZoneById("UTC"), TimeZoneInfo::Utc());
    EXPECT_EQ(TimeZoneInfo::FindSystemTimeZoneById("Europe/Berlin"), berlin);  // cached
    EXPECT_THROW(TimeZoneInfo::FindSystemTimeZoneById("Mars/Olympus_Mons"), TimeZoneNotFoundException);
    EXPECT_THROW(TimeZoneInfo::FindSystemTimeZoneById(""), TimeZoneNotFoundException);
    EXPECT_THROW(TimeZoneInfo::FindSystemTimeZoneById(String()), ArgumentNullException);
    try {
        TimeZoneInfo::FindSystemTimeZoneById("Nowhere/Town");
        FAIL();
    } catch (const TimeZoneNotFoundException& e) {
        EXPECT_EQ(e.Message().ToUtf8(), "The time zone ID 'Nowhere/Town' was not found on the local computer.");
    }
}

TEST_F(TimeZoneInfoTest, DaylightRulesGapsAndOverlaps) {
    const DateTime winter(2021, 1, 15, 12, 0, 0);
    const DateTime summer(2021, 7, 15, 12, 0, 0);
    // These values have no kind, so the zone reads them as its own wall clock time.
    EXPECT_EQ(berlin->GetUtcOffset(winter), TimeSpan(1, 0, 0));
    EXPECT_EQ(berlin->GetUtcOffset(summer), TimeSpan(2, 0, 0));
    EXPECT_FALSE(berlin->IsDaylightSavingTime(winter));
    EXPECT_TRUE(berlin->IsDaylightSavingTime(summer));
    // Spring forward: 02:00-02:59 does not exist on 28 March 2021.
    const DateTime gap(2021, 3, 28, 2, 30, 0);
    EXPECT_TRUE(berlin->IsInvalidTime(gap));
    // The gap includes its first moment, 02:00, and excludes its end, 03:00.
    EXPECT_FALSE(berlin->IsInvalidTime(DateTime(2021, 3, 28, 3, 0, 0)));
    EXPECT_TRUE(berlin->IsInvalidTime(DateTime(2021, 3, 28, 2, 0, 0)));
    EXPECT_THROW(TimeZoneInfo::ConvertTimeToUtc(gap, *berlin), ArgumentException);
    // Converting a time in the gap throws, but asking for its offset doesn't: it answers with the
    // standard offset.
    EXPECT_EQ(berlin->GetUtcOffset(gap), TimeSpan(1, 0, 0));
    // Fall back: 02:00-02:59 happens twice on 31 October 2021 and reads as standard time.
    const DateTime twice(2021, 10, 31, 2, 30, 0);
    EXPECT_TRUE(berlin->IsAmbiguousTime(twice));
    EXPECT_FALSE(berlin->IsAmbiguousTime(DateTime(2021, 10, 31, 3, 0, 0)));
    EXPECT_FALSE(berlin->IsDaylightSavingTime(twice));
    // Standard time is one hour ahead of UTC, so 02:30 becomes 01:30. The daylight reading would
    // have given 00:30.
    EXPECT_EQ(TimeZoneInfo::ConvertTimeToUtc(twice, *berlin), DateTime(2021, 10, 31, 1, 30, 0));
    // Instants on either side of the fall-back transition.
    EXPECT_EQ(berlin->GetUtcOffset(DateTime(2021, 10, 31, 0, 59, 59, DateTimeKind::Utc)), TimeSpan(2, 0, 0));
    EXPECT_EQ(berlin->GetUtcOffset(DateTime(2021, 10, 31, 1, 0, 0, DateTimeKind::Utc)), TimeSpan(1, 0, 0));
}

TEST_F(TimeZoneInfoTest, ConversionsAndKinds) {
    // Fixes the local zone so that the results don't depend on the machine's own setting.
    TimeZoneInfo::SetLocal(berlin);
    const DateTime utc(2024, 1, 1, 18, 30, 0, DateTimeKind::Utc);
    const DateTime inShanghai = TimeZoneInfo::ConvertTimeFromUtc(utc, *shanghai);
    // 18:30 plus eight hours is 02:30 on the next day.
    EXPECT_EQ(inShanghai, DateTime(2024, 1, 2, 2, 30, 0));
    EXPECT_EQ(inShanghai.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(TimeZoneInfo::ConvertTimeToUtc(inShanghai, *shanghai), utc);
    // DateTime equality ignores the kind, so the kind needs a check of its own.
    EXPECT_EQ(TimeZoneInfo::ConvertTimeToUtc(inShanghai, *shanghai).Kind(), DateTimeKind::Utc);
    const DateTime local = TimeZoneInfo::ConvertTime(utc, *TimeZoneInfo::Local());
    EXPECT_EQ(local, DateTime(2024, 1, 1, 19, 30, 0));
    // Converting to the local zone marks the result Local, while another zone such as Shanghai
    // leaves it Unspecified.
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(TimeZoneInfo::ConvertTime(local, *shanghai), inShanghai);
    EXPECT_EQ(TimeZoneInfo::ConvertTime(inShanghai, *shanghai, *berlin), local);
    // Without a source zone, a value of no kind counts as local: 19:30 in Berlin is 18:30 UTC.
    EXPECT_EQ(TimeZoneInfo::ConvertTimeToUtc(DateTime(2024, 1, 1, 19, 30, 0)), utc);
    // The value's kind must fit the source zone.
    EXPECT_THROW(TimeZoneInfo::ConvertTime(utc, *shanghai, *berlin), ArgumentException);
    EXPECT_THROW(TimeZoneInfo::ConvertTimeFromUtc(local, *shanghai), ArgumentException);
    EXPECT_THROW(TimeZoneInfo::ConvertTimeToUtc(local, *shanghai), ArgumentException);
    const DateTimeOffset moved = TimeZoneInfo::ConvertTime(DateTimeOffset(utc), *shanghai);
    EXPECT_EQ(moved.Offset(), TimeSpan(8, 0, 0));
    EXPECT_EQ(moved.Hour(), 2);
    // A foreign zone reads a Local value through the local zone.
    EXPECT_EQ(shanghai->GetUtcOffset(local), TimeSpan(8, 0, 0));
    // Berlin is the local zone here, so the Local value is read on its own clock and gets the
    // summer offset.
    EXPECT_EQ(berlin->GetUtcOffset(DateTime(2024, 7, 1, 0, 0, 0, DateTimeKind::Local)), TimeSpan(2, 0, 0));
}

TEST_F(TimeZoneInfoTest, CustomFixedZone) {
    const auto plus8 = TimeZoneInfo::CreateCustomTimeZone("UTC+8", TimeSpan(8, 0, 0), "UTC+8", "UTC+8");
    EXPECT_FALSE(plus8->SupportsDaylightSavingTime());
    EXPECT_EQ(plus8->GetUtcOffset(DateTime(2024, 7, 1)), TimeSpan(8, 0, 0));
    // 16:00 plus eight hours lands exactly on midnight, so the date must move on as well.
    EXPECT_EQ(TimeZoneInfo::ConvertTimeFromUtc(DateTime(2024, 1, 1, 16, 0, 0, DateTimeKind::Utc), *plus8),
              DateTime(2024, 1, 2, 0, 0, 0));
    // An offset must stay within range and be a whole number of minutes, and the id can't be
    // empty. Only the range error has the more specific exception type.
    EXPECT_THROW(TimeZoneInfo::CreateCustomTimeZone("x", TimeSpan(15, 0, 0), "x", "x"), ArgumentOutOfRangeException);
    EXPECT_THROW(TimeZoneInfo::CreateCustomTimeZone("x", TimeSpan(0, 0, 30), "x", "x"), ArgumentException);
    EXPECT_THROW(TimeZoneInfo::CreateCustomTimeZone("", TimeSpan(1, 0, 0), "x", "x"), ArgumentException);
    // Conversions clamp at the ends of the range instead of failing.
    EXPECT_EQ(TimeZoneInfo::ConvertTimeFromUtc(DateTime::MaxValue, *plus8), DateTime::MaxValue);
}

}  // namespace
}  // namespace Engine
