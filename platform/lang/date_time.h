#pragma once
// The runtime's date-time: ticks of 100 ns since 0001-01-01 00:00 (proleptic Gregorian) with a
// kind. Years run 1..9999; leaving the range is an ArgumentOutOfRangeException. Arithmetic,
// comparison and equality read the ticks alone; the kind matters only to the conversions.
// Now/UtcNow/Today read an injectable clock, so tests never depend on the wall clock.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include "platform/lang/day_of_week.h"
#include "platform/lang/string.h"
#include "platform/lang/time_span.h"

namespace Engine {

class CultureInfo;
struct DateTimeFormatInfo;

enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

// How Parse treats the kind and offsets of the text (the runtime's DateTimeStyles bits).
enum class DateTimeStyles : int32_t {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowInnerWhite = 4,
    AllowWhiteSpaces = 7,
    NoCurrentDateDefault = 8,
    AdjustToUniversal = 16,
    AssumeLocal = 32,
    AssumeUniversal = 64,
    RoundtripKind = 128,
};
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) noexcept {
    return static_cast<DateTimeStyles>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasStyle(DateTimeStyles styles, DateTimeStyles flag) noexcept {
    return (static_cast<int32_t>(styles) & static_cast<int32_t>(flag)) != 0;
}

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621355968000000000;

    constexpr DateTime() noexcept = default;
    // ArgumentOutOfRangeException outside 0..MaxTicks.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

    static const DateTime MinValue;
    static const DateTime MaxValue;
    // 1970-01-01 00:00 UTC.
    static const DateTime UnixEpoch;

    // The current time. UtcNow reads the clock; Now is that instant in the local zone
    // (TimeZoneInfo::Local), Today its date.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    // The clock gives the current UTC instant; an empty function restores the system clock.
    // Returns the clock it replaces (empty for the system clock).
    using Clock = std::function<DateTime()>;
    static Clock SetClock(Clock clock);

    int64_t Ticks() const noexcept { return ticks_; }
    DateTimeKind Kind() const noexcept { return kind_; }
    int32_t Year() const noexcept;
    int32_t Month() const noexcept;
    int32_t Day() const noexcept;
    int32_t Hour() const noexcept { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int32_t Minute() const noexcept { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int32_t Second() const noexcept { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int32_t Millisecond() const noexcept { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    Engine::DayOfWeek DayOfWeek() const noexcept {
        return static_cast<Engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
    }
    int32_t DayOfYear() const noexcept;
    // Midnight of the same day, kind kept.
    DateTime Date() const noexcept { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{}); }
    TimeSpan TimeOfDay() const noexcept { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
    // Year, month and day in one pass.
    void GetDate(int32_t& year, int32_t& month, int32_t& day) const noexcept;

    // Every Add keeps the kind; a result outside the range is an ArgumentOutOfRangeException.
    DateTime Add(const TimeSpan& value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the new month's length (31 Jan + 1 month = 28/29 Feb).
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const;
    TimeSpan Subtract(const DateTime& other) const noexcept { return TimeSpan(ticks_ - other.ticks_); }
    DateTime Subtract(const TimeSpan& value) const;

    static int32_t Compare(const DateTime& a, const DateTime& b) noexcept {
        return a.ticks_ < b.ticks_ ? -1 : (a.ticks_ > b.ticks_ ? 1 : 0);
    }
    int32_t CompareTo(const DateTime& other) const noexcept { return Compare(*this, other); }

    // ArgumentOutOfRangeException for a month outside 1..12 or a year outside 1..9999.
    static int32_t DaysInMonth(int32_t year, int32_t month);
    static bool IsLeapYear(int32_t year);

    // Utc stays; Local and Unspecified are read as local clock times (a time in a
    // spring-forward gap takes the standard offset, as the runtime does).
    DateTime ToUniversalTime() const;
    // Local stays; Utc and Unspecified are read as UTC.
    DateTime ToLocalTime() const;
    static DateTime SpecifyKind(const DateTime& value, DateTimeKind kind) noexcept {
        return DateTime(value.ticks_, kind, Unchecked{});
    }
    // Whether the local zone observes daylight time at this value (Utc converted first).
    bool IsDaylightSavingTime() const;

    friend bool operator==(const DateTime& a, const DateTime& b) noexcept { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) noexcept { return a.ticks_ <=> b.ticks_; }
    friend DateTime operator+(const DateTime& d, const TimeSpan& t) { return d.Add(t); }
    friend DateTime operator-(const DateTime& d, const TimeSpan& t) { return d.Subtract(t); }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) noexcept { return a.Subtract(b); }
    DateTime& operator+=(const TimeSpan& t) { return *this = Add(t); }
    DateTime& operator-=(const TimeSpan& t) { return *this = Subtract(t); }

    // Text (platform/lang/date_time_format.cpp). The default is the culture's short date and
    // long time ("G"): "MM/dd/yyyy HH:mm:ss" in the invariant culture. Unknown standard
    // specifiers and broken patterns are a FormatException.
    String ToString() const;
    String ToString(const String& format) const;
    String ToString(const CultureInfo& culture) const;
    String ToString(const String& format, const CultureInfo& culture) const;
    String ToShortDateString() const { return ToString("d"); }
    String ToLongDateString() const { return ToString("D"); }
    String ToShortTimeString() const { return ToString("t"); }
    String ToLongTimeString() const { return ToString("T"); }

    // Reads the culture's date and time forms, ISO 8601 ("o", "s", "u"), RFC 1123 and the
    // invariant forms; a missing date is today, a missing time midnight. Null is an
    // ArgumentNullException, unreadable text a FormatException.
    static DateTime Parse(const String& s);
    static DateTime Parse(const String& s, const CultureInfo& culture, DateTimeStyles styles = DateTimeStyles::None);
    static bool TryParse(const String& s, DateTime& result);
    static bool TryParse(const String& s, const CultureInfo& culture, DateTimeStyles styles, DateTime& result);
    // The text must match the format (standard or custom) exactly.
    static DateTime ParseExact(const String& s, const String& format, const CultureInfo& culture,
                               DateTimeStyles styles = DateTimeStyles::None);
    static DateTime ParseExact(const String& s, const std::vector<String>& formats, const CultureInfo& culture,
                               DateTimeStyles styles = DateTimeStyles::None);
    static bool TryParseExact(const String& s, const String& format, const CultureInfo& culture, DateTimeStyles styles,
                              DateTime& result);
    static bool TryParseExact(const String& s, const std::vector<String>& formats, const CultureInfo& culture,
                              DateTimeStyles styles, DateTime& result);

    std::size_t Hash() const noexcept { return std::hash<int64_t>{}(ticks_); }

    // Days from 0001-01-01 to the given date; the arguments must be valid.
    static int64_t DaysFromCivil(int32_t year, int32_t month, int32_t day) noexcept;

private:
    struct Unchecked {};
    constexpr DateTime(int64_t ticks, DateTimeKind kind, Unchecked) noexcept : ticks_(ticks), kind_(kind) {}

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Sets DateTime's clock to a fixed, movable instant for its lifetime, then restores the
// previous clock.
class ScopedClock {
public:
    explicit ScopedClock(DateTime utcNow);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

    void Set(DateTime utcNow);
    void Advance(TimeSpan by);
    DateTime Current() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    DateTime::Clock previous_;
};

std::ostream& operator<<(std::ostream& os, const DateTime& d);
void PrintTo(const DateTime& d, std::ostream* os);

}  // namespace Engine

template <>
struct std::hash<Engine::DateTime> {
    std::size_t operator()(const Engine::DateTime& d) const noexcept { return d.Hash(); }
};
