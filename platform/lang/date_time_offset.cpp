/*
 * Builds, validates and converts date-times that carry a UTC offset. An instance is a clock time
 * plus a count of minutes, and the UTC instant is derived as clock minus offset. Construction goes
 * through two constructors, one that derives the offset from the value's kind and one that takes
 * it as given; both check the offset, then the resulting UTC range, and only then store the clock.
 * The Unix and offset conversions work from UTC ticks and come back through the second
 * constructor, so its checks cover their results too.
 */
#include "platform/lang/date_time_offset.h"

#include <ostream>

#include "platform/lang/exceptions.h"
#include "platform/lang/time_zone_info.h"

namespace Engine {

namespace {

// Returns the offset as minutes for storage, so 05:30 becomes 330. Seconds or smaller parts are
// rejected because the field could not hold them, and the 14-hour limit keeps the result within
// -840..840, well inside an int16_t.
int16_t ValidOffsetMinutes(TimeSpan offset) {
    if (offset.Ticks() % TimeSpan::TicksPerMinute != 0) {
        throw ArgumentException("Offset must be specified in whole minutes.", "offset");
    }
    if (offset > TimeSpan(14, 0, 0) || offset < TimeSpan(-14, 0, 0)) {
        throw ArgumentOutOfRangeException("offset", "Offset must be within plus or minus 14 hours.");
    }
    return static_cast<int16_t>(offset.Ticks() / TimeSpan::TicksPerMinute);
}

// Call after ValidOffsetMinutes, which bounds the offset and so keeps the subtraction from
// overflowing. A valid clock can still fail: midnight on 0001-01-01 at +01:00 would be an hour
// before tick 0.
void CheckUtcInRange(int64_t clockTicks, TimeSpan offset) {
    const int64_t utc = clockTicks - offset.Ticks();
    if (utc < 0 || utc > DateTime::MaxTicks) {
        throw ArgumentOutOfRangeException("offset", "The UTC time represented when the offset is applied must be between year 0 and 10,000.");
    }
}

}  // namespace

const DateTimeOffset DateTimeOffset::MinValue{0, TimeSpan::Zero};
const DateTimeOffset DateTimeOffset::MaxValue{DateTime::MaxTicks, TimeSpan::Zero};
const DateTimeOffset DateTimeOffset::UnixEpoch{DateTime::UnixEpochTicks, TimeSpan::Zero};

DateTimeOffset::DateTimeOffset(const Engine::DateTime& dateTime) {
    // An Unspecified value is relabelled Local for the lookup, so its clock is read as local time
    // without shifting.
    const TimeSpan offset =
        dateTime.Kind() == DateTimeKind::Utc ? TimeSpan::Zero : TimeZoneInfo::Local()->GetUtcOffset(Engine::DateTime::SpecifyKind(dateTime, DateTimeKind::Local));
    offsetMinutes_ = ValidOffsetMinutes(offset);
    CheckUtcInRange(dateTime.Ticks(), offset);
    clock_ = Engine::DateTime::SpecifyKind(dateTime, DateTimeKind::Unspecified);
}

DateTimeOffset::DateTimeOffset(const Engine::DateTime& dateTime, TimeSpan offset) {
    // Unspecified values skip both kind checks and may take any valid offset.
    if (dateTime.Kind() == DateTimeKind::Local &&
        offset != TimeZoneInfo::Local()->GetUtcOffset(dateTime)) {
        throw ArgumentException("The UTC Offset of the local dateTime parameter does not match the offset argument.", "offset");
    }
    if (dateTime.Kind() == DateTimeKind::Utc && offset != TimeSpan::Zero) {
        throw ArgumentException("The UTC Offset for Utc DateTime instances must be 0.", "offset");
    }
    offsetMinutes_ = ValidOffsetMinutes(offset);
    CheckUtcInRange(dateTime.Ticks(), offset);
    clock_ = Engine::DateTime::SpecifyKind(dateTime, DateTimeKind::Unspecified);
}

DateTimeOffset::DateTimeOffset(int64_t ticks, TimeSpan offset) : DateTimeOffset(Engine::DateTime(ticks), offset) {}

DateTimeOffset::DateTimeOffset(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                               TimeSpan offset)
    : DateTimeOffset(Engine::DateTime(year, month, day, hour, minute, second), offset) {}

DateTimeOffset::DateTimeOffset(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                               int32_t millisecond, TimeSpan offset)
    : DateTimeOffset(Engine::DateTime(year, month, day, hour, minute, second, millisecond), offset) {}

DateTimeOffset DateTimeOffset::Now() { return DateTimeOffset(Engine::DateTime::Now()); }

DateTimeOffset DateTimeOffset::UtcNow() { return DateTimeOffset(Engine::DateTime::UtcNow()); }

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(int64_t seconds) {
    // Checking first also keeps the multiplication below from overflowing. The lower bound lands
    // exactly on tick 0.
    if (seconds < UnixMinSeconds || seconds > UnixMaxSeconds) {
        throw ArgumentOutOfRangeException("seconds", "Valid values are between -62135596800 and 253402300799, inclusive.");
    }
    return DateTimeOffset(Engine::DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, TimeSpan::Zero);
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(int64_t milliseconds) {
    // The extra 999 admits the last whole millisecond of the final second.
    if (milliseconds < UnixMinSeconds * 1000 || milliseconds > UnixMaxSeconds * 1000 + 999) {
        throw ArgumentOutOfRangeException("milliseconds",
                                          "Valid values are between -62135596800000 and 253402300799999, inclusive.");
    }
    return DateTimeOffset(Engine::DateTime::UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, TimeSpan::Zero);
}

int64_t DateTimeOffset::ToUnixTimeSeconds() const noexcept {
    // UTC ticks are never negative, so the division rounds toward negative infinity.
    return UtcTicks() / TimeSpan::TicksPerSecond - Engine::DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTimeOffset::ToUnixTimeMilliseconds() const noexcept {
    // Each side is divided before subtracting: one tick before the epoch gives -1, whereas
    // dividing the difference would truncate to 0.
    return UtcTicks() / TimeSpan::TicksPerMillisecond - Engine::DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

Engine::DateTime DateTimeOffset::UtcDateTime() const noexcept { return Engine::DateTime(UtcTicks(), DateTimeKind::Utc); }

Engine::DateTime DateTimeOffset::LocalDateTime() const { return UtcDateTime().ToLocalTime(); }

DateTimeOffset DateTimeOffset::ToOffset(TimeSpan offset) const {
    // 10:00 at +02:00 is 08:00 UTC, so moving to -05:00 gives a 03:00 clock. The constructor then
    // validates the offset itself.
    const int64_t clock = UtcTicks() + offset.Ticks();
    if (clock < 0 || clock > Engine::DateTime::MaxTicks) {
        throw ArgumentOutOfRangeException("offset", "The UTC time represented when the offset is applied must be between year 0 and 10,000.");
    }
    return DateTimeOffset(Engine::DateTime(clock), offset);
}

DateTimeOffset DateTimeOffset::ToLocalTime() const {
    // Looked up by UTC instant because a local clock time can occur twice when daylight saving
    // ends.
    return ToOffset(TimeZoneInfo::Local()->OffsetAtUtc(UtcTicks()));
}

std::ostream& operator<<(std::ostream& os, const DateTimeOffset& d) { return os << d.ToString().ToUtf8(); }
void PrintTo(const DateTimeOffset& d, std::ostream* os) { *os << d.ToString().ToUtf8(); }

}  // namespace Engine
