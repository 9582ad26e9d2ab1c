#pragma once
// A clock date-time with its offset from UTC (whole minutes, within +-14 hours). Comparison
// and equality are by the UTC instant; EqualsExact also compares the offset.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "platform/lang/date_time.h"
#include "platform/lang/time_span.h"

namespace Engine {

class DateTimeOffset {
public:
    static constexpr int64_t UnixMinSeconds = -62135596800;
    static constexpr int64_t UnixMaxSeconds = 253402300799;

    constexpr DateTimeOffset() noexcept = default;
    // A Utc value gets offset zero, any other the local zone's offset at that clock time.
    DateTimeOffset(const Engine::DateTime& dateTime);  // implicit, as the runtime converts
    // The offset must agree with a Utc (zero) or Local (the local zone's) value's kind, else an
    // ArgumentException; the UTC instant must lie within the date-time range.
    DateTimeOffset(const Engine::DateTime& dateTime, TimeSpan offset);
    DateTimeOffset(int64_t ticks, TimeSpan offset);
    DateTimeOffset(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   TimeSpan offset);
    DateTimeOffset(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, TimeSpan offset);

    static const DateTimeOffset MinValue;
    static const DateTimeOffset MaxValue;
    static const DateTimeOffset UnixEpoch;

    // The clock's instant with the local offset / with offset zero.
    static DateTimeOffset Now();
    static DateTimeOffset UtcNow();

    // Outside UnixMinSeconds..UnixMaxSeconds (or the millisecond equivalents) is an
    // ArgumentOutOfRangeException.
    static DateTimeOffset FromUnixTimeSeconds(int64_t seconds);
    static DateTimeOffset FromUnixTimeMilliseconds(int64_t milliseconds);
    // Whole seconds / milliseconds since 1970-01-01 00:00 UTC, rounded toward negative infinity.
    int64_t ToUnixTimeSeconds() const noexcept;
    int64_t ToUnixTimeMilliseconds() const noexcept;

    // The clock time, kind Unspecified.
    Engine::DateTime DateTime() const noexcept { return clock_; }
    Engine::DateTime UtcDateTime() const noexcept;
    // The instant in the local zone, kind Local.
    Engine::DateTime LocalDateTime() const;
    TimeSpan Offset() const noexcept { return TimeSpan(static_cast<int64_t>(offsetMinutes_) * TimeSpan::TicksPerMinute); }
    int64_t Ticks() const noexcept { return clock_.Ticks(); }
    int64_t UtcTicks() const noexcept { return clock_.Ticks() - Offset().Ticks(); }
    int32_t Year() const noexcept { return clock_.Year(); }
    int32_t Month() const noexcept { return clock_.Month(); }
    int32_t Day() const noexcept { return clock_.Day(); }
    int32_t Hour() const noexcept { return clock_.Hour(); }
    int32_t Minute() const noexcept { return clock_.Minute(); }
    int32_t Second() const noexcept { return clock_.Second(); }
    int32_t Millisecond() const noexcept { return clock_.Millisecond(); }
    Engine::DayOfWeek DayOfWeek() const noexcept { return clock_.DayOfWeek(); }
    int32_t DayOfYear() const noexcept { return clock_.DayOfYear(); }
    Engine::DateTime Date() const noexcept { return clock_.Date(); }
    TimeSpan TimeOfDay() const noexcept { return clock_.TimeOfDay(); }

    // The same instant under another offset.
    DateTimeOffset ToOffset(TimeSpan offset) const;
    DateTimeOffset ToUniversalTime() const { return ToOffset(TimeSpan::Zero); }
    DateTimeOffset ToLocalTime() const;

    // Adds to the clock time and keeps the offset.
    DateTimeOffset Add(const TimeSpan& value) const { return DateTimeOffset(clock_.Add(value), Offset()); }
    DateTimeOffset AddTicks(int64_t value) const { return DateTimeOffset(clock_.AddTicks(value), Offset()); }
    DateTimeOffset AddMilliseconds(double value) const { return DateTimeOffset(clock_.AddMilliseconds(value), Offset()); }
    DateTimeOffset AddSeconds(double value) const { return DateTimeOffset(clock_.AddSeconds(value), Offset()); }
    DateTimeOffset AddMinutes(double value) const { return DateTimeOffset(clock_.AddMinutes(value), Offset()); }
    DateTimeOffset AddHours(double value) const { return DateTimeOffset(clock_.AddHours(value), Offset()); }
    DateTimeOffset AddDays(double value) const { return DateTimeOffset(clock_.AddDays(value), Offset()); }
    DateTimeOffset AddMonths(int32_t months) const { return DateTimeOffset(clock_.AddMonths(months), Offset()); }
    DateTimeOffset AddYears(int32_t years) const { return DateTimeOffset(clock_.AddYears(years), Offset()); }
    TimeSpan Subtract(const DateTimeOffset& other) const noexcept { return TimeSpan(UtcTicks() - other.UtcTicks()); }
    DateTimeOffset Subtract(const TimeSpan& value) const { return DateTimeOffset(clock_.Subtract(value), Offset()); }

    static int32_t Compare(const DateTimeOffset& a, const DateTimeOffset& b) noexcept {
        return a.UtcTicks() < b.UtcTicks() ? -1 : (a.UtcTicks() > b.UtcTicks() ? 1 : 0);
    }
    int32_t CompareTo(const DateTimeOffset& other) const noexcept { return Compare(*this, other); }
    bool EqualsExact(const DateTimeOffset& other) const noexcept {
        return clock_ == other.clock_ && offsetMinutes_ == other.offsetMinutes_;
    }

    friend bool operator==(const DateTimeOffset& a, const DateTimeOffset& b) noexcept { return a.UtcTicks() == b.UtcTicks(); }
    friend std::strong_ordering operator<=>(const DateTimeOffset& a, const DateTimeOffset& b) noexcept {
        return a.UtcTicks() <=> b.UtcTicks();
    }
    friend DateTimeOffset operator+(const DateTimeOffset& d, const TimeSpan& t) { return d.Add(t); }
    friend DateTimeOffset operator-(const DateTimeOffset& d, const TimeSpan& t) { return d.Subtract(t); }
    friend TimeSpan operator-(const DateTimeOffset& a, const DateTimeOffset& b) noexcept { return a.Subtract(b); }

    // Text (platform/lang/date_time_format.cpp): the default is "G" followed by " zzz"
    // ("01/02/2024 03:04:05 +08:00" invariant); formats as Engine::DateTime's, with z/K showing the offset.
    String ToString() const;
    String ToString(const String& format) const;
    String ToString(const String& format, const CultureInfo& culture) const;
    static DateTimeOffset Parse(const String& s);
    static DateTimeOffset Parse(const String& s, const CultureInfo& culture, DateTimeStyles styles = DateTimeStyles::None);
    static bool TryParse(const String& s, DateTimeOffset& result);
    static bool TryParse(const String& s, const CultureInfo& culture, DateTimeStyles styles, DateTimeOffset& result);
    static DateTimeOffset ParseExact(const String& s, const String& format, const CultureInfo& culture,
                                     DateTimeStyles styles = DateTimeStyles::None);
    static bool TryParseExact(const String& s, const String& format, const CultureInfo& culture, DateTimeStyles styles,
                              DateTimeOffset& result);

    std::size_t Hash() const noexcept { return std::hash<int64_t>{}(UtcTicks()); }

private:
    Engine::DateTime clock_;
    int16_t offsetMinutes_ = 0;
};

std::ostream& operator<<(std::ostream& os, const DateTimeOffset& d);
void PrintTo(const DateTimeOffset& d, std::ostream* os);

}  // namespace Engine

template <>
struct std::hash<Engine::DateTimeOffset> {
    std::size_t operator()(const Engine::DateTimeOffset& d) const noexcept { return d.Hash(); }
};
