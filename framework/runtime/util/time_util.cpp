/*
 * Stamps are tick differences from a 1970 epoch, divided down to seconds or milliseconds.
 * UseUtcTime is shared state read on each call: it selects the clock behind Now and the variant
 * behind TimeStamp and TimeStamp13. Functions that take isUtc follow that argument instead.
 */
#include "framework/runtime/util/time_util.h"

#include <algorithm>

#include "platform/lang/time_span.h"
#include "platform/lang/time_zone_info.h"

namespace Veko::Util::TimeUtil {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

namespace {
// Local epoch for an instant: 1970-01-01 00:00 UTC shifted by the local offset in force at `at`
// (the offset of 1970 itself would be off by the daylight-saving hour in summer).
DateTime LocalEpochFor(const DateTime& at) {
    TimeSpan offset = Engine::TimeZoneInfo::Local()->GetUtcOffset(at);
    return DateTime(DateTime::UnixEpochTicks + offset.Ticks(), DateTimeKind::Local);
}

// With a local offset of two hours, a local time of 02:00 on 1 January 1970 gives zero ticks.
int64_t TicksSinceLocalEpoch(const DateTime& dt, bool isUtc) {
    DateTime t = isUtc ? dt.ToUniversalTime() : dt;
    return t.Ticks() - LocalEpochFor(t).Ticks();
}
}  // namespace

DateTime Now() { return UseUtcTime ? DateTime::UtcNow() : DateTime::Now(); }

DateTime StartTime() {
    if (UseUtcTime) return DateTime(DateTime::UnixEpochTicks, DateTimeKind::Local).ToUniversalTime();
    return DateTime(DateTime::UnixEpochTicks, DateTimeKind::Utc).ToLocalTime();
}

int64_t DateTime2TimeStamp(const DateTime& dt, bool isUtc) {
    // Integer division drops the fraction toward zero, so half a second before the epoch also
    // gives 0.
    return TicksSinceLocalEpoch(dt, isUtc) / TimeSpan::TicksPerSecond;
}
int64_t DateTime2TimeStamp13(const DateTime& dt, bool isUtc) {
    return TicksSinceLocalEpoch(dt, isUtc) / TimeSpan::TicksPerMillisecond;
}

int64_t LocalTimeStamp() { return DateTime2TimeStamp(DateTime::Now(), false); }
int64_t UtcTimeStamp() { return DateTime2TimeStamp(DateTime::Now(), true); }
int64_t TimeStamp() { return UseUtcTime ? UtcTimeStamp() : LocalTimeStamp(); }
int64_t LocalTimeStamp13() { return DateTime2TimeStamp13(DateTime::Now(), false); }
int64_t UtcTimeStamp13() { return DateTime2TimeStamp13(DateTime::Now(), true); }
int64_t TimeStamp13() { return UseUtcTime ? UtcTimeStamp13() : LocalTimeStamp13(); }

DateTime TimeStamp2DateTime(int64_t timeStamp) {
    DateTime utc(DateTime::UnixEpochTicks, DateTimeKind::Utc);
    // 1700000000 and 1700000000000 give the same moment. Read as milliseconds the limit falls in
    // April 1970, so earlier millisecond stamps count as seconds.
    utc = timeStamp > 9999999999LL ? utc.AddMilliseconds(double(timeStamp)) : utc.AddSeconds(double(timeStamp));
    return utc.ToLocalTime();
}

// Each of these part functions reads the clock again, so parts that must belong together should
// come from a single Now() value.
int32_t Year() { return Now().Year(); }
int32_t Month() { return Now().Month(); }
int32_t Day() { return Now().Day(); }
int32_t Hour() { return Now().Hour(); }
int32_t Minute() { return Now().Minute(); }
int32_t Second() { return Now().Second(); }
int32_t Millisecond() { return Now().Millisecond(); }

int64_t SecondsToNextHour(const DateTime& now, const DateTime& end, int32_t hour) {
    hour = std::clamp(hour, 0, 23);
    // At 22:30 with hour 5 the target is 05:00 tomorrow, 23400 seconds away. At exactly 05:00 the
    // target is also tomorrow.
    DateTime day = now.Hour() >= hour ? now.AddDays(1) : now;
    DateTime target = day.Date().AddHours(hour);
    return (target.Ticks() - end.Ticks()) / TimeSpan::TicksPerSecond;
}

int64_t GetSecondsToNextHour(int32_t hour) {
    // The first reading picks the target day and the second is the moment the wait is measured
    // from.
    DateTime first = Now();
    return SecondsToNextHour(first, Now(), hour);
}

int64_t GetSecondsToNextDay() { return GetSecondsToNextHour(0); }

}  // namespace Veko::Util::TimeUtil
