/*
 * Checks the timestamp helpers of TimeUtil against a fixed clock and a chosen local time zone, so
 * that the results do not depend on the machine. Each test sets its zone first, then compares
 * stamps, dates or seconds left until an hour with known values. Zone and UseUtcTime are shared
 * static state, which TearDown puts back. The 13-digit variants count milliseconds, the others
 * seconds.
 */
#include "framework/runtime/util/time_util.h"

#include <gtest/gtest.h>

#include "platform/lang/time_span.h"
#include "platform/lang/time_zone_info.h"

namespace Veko::Util {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Engine::TimeZoneInfo;

constexpr int64_t Unix = 1600000000;  // 2020-09-13 12:26:40 UTC

DateTime Utc(int y, int mo, int d, int h, int mi, int s) { return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc); }

class TimeUtilTest : public testing::Test {
protected:
    void Zone(const TimeZoneInfo::Ptr& zone) { TimeZoneInfo::SetLocal(zone); }
    void TearDown() override {
        TimeZoneInfo::SetLocal(nullptr);
        TimeUtil::UseUtcTime = false;
    }
    TimeZoneInfo::Ptr plus8_ = TimeZoneInfo::CreateCustomTimeZone("UTC+8", TimeSpan::FromHours(8), "UTC+8", "UTC+8");
    // Holds the clock at the same instant as Unix, so a current stamp can be compared exactly.
    Engine::ScopedClock clock_{Utc(2020, 9, 13, 12, 26, 40)};
};

TEST_F(TimeUtilTest, StampsInAFixedZone) {
    Zone(plus8_);
    EXPECT_EQ(TimeUtil::LocalTimeStamp(), Unix);
    EXPECT_EQ(TimeUtil::TimeStamp(), Unix);
    EXPECT_EQ(TimeUtil::LocalTimeStamp13(), Unix * 1000);
    // The start point is 1970-01-01 08:00 in this zone. Measuring the UTC clock time 12:26:40 from
    // there gives 8 hours less than the Unix time.
    EXPECT_EQ(TimeUtil::UtcTimeStamp(), Unix - 8 * 3600);
    TimeUtil::UseUtcTime = true;
    EXPECT_EQ(TimeUtil::TimeStamp13(), (Unix - 8 * 3600) * 1000);
    EXPECT_EQ(TimeUtil::Now(), Utc(2020, 9, 13, 12, 26, 40));
    TimeUtil::UseUtcTime = false;
    // 12:26 UTC is 20:26 at +8.
    EXPECT_EQ(TimeUtil::Hour(), 20);
    EXPECT_EQ(TimeUtil::StartTime(), DateTime(1970, 1, 1, 8, 0, 0, DateTimeKind::Local));
}

TEST_F(TimeUtilTest, DaylightSavingGivesTheTrueUnixTime) {
    // Berlin was at +1 on 1970-01-01 and is at +2 in September.
    Zone(TimeZoneInfo::FindSystemTimeZoneById("Europe/Berlin"));
    EXPECT_EQ(TimeUtil::LocalTimeStamp(), Unix);
    EXPECT_EQ(TimeUtil::UtcTimeStamp(), Unix - 2 * 3600);
    EXPECT_EQ(TimeUtil::TimeStamp2DateTime(Unix), DateTime(2020, 9, 13, 14, 26, 40, DateTimeKind::Local));
    clock_.Set(Utc(2020, 1, 13, 12, 0, 0));
    // In January the zone is at +1, so this covers the other side of the clock change.
    EXPECT_EQ(TimeUtil::LocalTimeStamp(), 1578916800);
}

TEST_F(TimeUtilTest, StampsBackToDates) {
    Zone(plus8_);
    DateTime local = DateTime(2020, 9, 13, 20, 26, 40, DateTimeKind::Local);
    EXPECT_EQ(TimeUtil::TimeStamp2DateTime(Unix), local);
    // Size tells the unit: this 13-digit value is read as milliseconds and gives the same date as
    // the seconds above.
    EXPECT_EQ(TimeUtil::TimeStamp2DateTime(Unix * 1000), local);
    EXPECT_EQ(TimeUtil::TimeStamp2DateTime(Unix).Kind(), DateTimeKind::Local);
    EXPECT_EQ(TimeUtil::TimeStamp2DateTime(9999999999).Year(), 2286);  // seconds, not milliseconds
    // One day before the epoch is midnight UTC on 31 December 1969, which is 08:00 at +8.
    EXPECT_EQ(TimeUtil::TimeStamp2DateTime(-86400), DateTime(1969, 12, 31, 8, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(TimeUtil::DateTime2TimeStamp(local, false), Unix);
    EXPECT_EQ(TimeUtil::DateTime2TimeStamp13(local, false), Unix * 1000);
}

TEST_F(TimeUtilTest, SecondsToTheNextHour) {
    Zone(TimeZoneInfo::Utc());
    struct Case {
        // An hour already passed means tomorrow: from 10:30 to 10 is 23.5 hours, or 84600 seconds.
        // Targets outside the day are clamped: 30 counts as 23, so 23:30 also waits 23.5 hours,
        // and -1 counts as 0, so 5:00 waits 19 hours until midnight.
        int hour, minute, second, target;
        int64_t expected;
    } cases[] = {
        {9, 30, 0, 10, 1800},  {10, 30, 0, 10, 84600}, {9, 59, 0, 10, 60}, {23, 30, 0, 30, 84600},
        {0, 0, 1, 0, 86399},   {5, 0, 0, -1, 19 * 3600},
    };
    for (const Case& c : cases) {
        clock_.Set(Utc(2021, 3, 1, c.hour, c.minute, c.second));
        EXPECT_EQ(TimeUtil::GetSecondsToNextHour(c.target), c.expected) << c.hour << ":" << c.minute << " -> " << c.target;
    }
    clock_.Set(Utc(2021, 3, 1, 0, 0, 1));
    EXPECT_EQ(TimeUtil::GetSecondsToNextDay(), 86399);
    // A year of 365 days: 365 * 86400.
    EXPECT_EQ(TimeUtil::SecondsForOneYear, 31536000);
}

}  // namespace
}  // namespace Veko::Util
