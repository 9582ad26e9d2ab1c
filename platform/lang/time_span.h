#pragma once
// A signed duration in ticks of 100 ns, as the runtime's. Arithmetic that leaves the 64-bit
// range is an OverflowException ("TimeSpan overflowed because the duration is too long.").
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>

#include "platform/lang/string.h"

namespace Engine {

class CultureInfo;

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() noexcept = default;
    constexpr explicit TimeSpan(int64_t ticks) noexcept : ticks_(ticks) {}
    TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    // Whole ticks of value x unit, truncated toward zero. NaN is an ArgumentException, a result
    // beyond the range an OverflowException.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t value) noexcept { return TimeSpan(value); }

    constexpr int64_t Ticks() const noexcept { return ticks_; }
    constexpr int32_t Days() const noexcept { return static_cast<int32_t>(ticks_ / TicksPerDay); }
    constexpr int32_t Hours() const noexcept { return static_cast<int32_t>(ticks_ / TicksPerHour % 24); }
    constexpr int32_t Minutes() const noexcept { return static_cast<int32_t>(ticks_ / TicksPerMinute % 60); }
    constexpr int32_t Seconds() const noexcept { return static_cast<int32_t>(ticks_ / TicksPerSecond % 60); }
    constexpr int32_t Milliseconds() const noexcept { return static_cast<int32_t>(ticks_ / TicksPerMillisecond % 1000); }
    double TotalDays() const noexcept { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const noexcept { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const noexcept { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const noexcept { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const noexcept;

    TimeSpan Add(const TimeSpan& other) const;
    TimeSpan Subtract(const TimeSpan& other) const;
    // MinValue has no negation or absolute value: OverflowException.
    TimeSpan Negate() const;
    TimeSpan Duration() const;
    // Scaled by a factor; NaN is an ArgumentException, a result beyond the range an OverflowException.
    TimeSpan Multiply(double factor) const;
    // A zero divisor is an ArgumentException ("divisor" NaN too); the quotient of two spans is a double.
    TimeSpan Divide(double divisor) const;
    double Divide(const TimeSpan& divisor) const noexcept { return static_cast<double>(ticks_) / static_cast<double>(divisor.ticks_); }

    static int32_t Compare(const TimeSpan& a, const TimeSpan& b) noexcept {
        return a.ticks_ < b.ticks_ ? -1 : (a.ticks_ > b.ticks_ ? 1 : 0);
    }
    int32_t CompareTo(const TimeSpan& other) const noexcept { return Compare(*this, other); }

    friend constexpr bool operator==(const TimeSpan&, const TimeSpan&) noexcept = default;
    friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) noexcept = default;
    friend TimeSpan operator+(const TimeSpan& a, const TimeSpan& b) { return a.Add(b); }
    friend TimeSpan operator-(const TimeSpan& a, const TimeSpan& b) { return a.Subtract(b); }
    friend TimeSpan operator-(const TimeSpan& a) { return a.Negate(); }
    friend TimeSpan operator+(const TimeSpan& a) noexcept { return a; }
    friend TimeSpan operator*(const TimeSpan& a, double f) { return a.Multiply(f); }
    friend TimeSpan operator*(double f, const TimeSpan& a) { return a.Multiply(f); }
    friend TimeSpan operator/(const TimeSpan& a, double d) { return a.Divide(d); }
    friend double operator/(const TimeSpan& a, const TimeSpan& b) noexcept { return a.Divide(b); }
    TimeSpan& operator+=(const TimeSpan& b) { return *this = Add(b); }
    TimeSpan& operator-=(const TimeSpan& b) { return *this = Subtract(b); }

    // "[-][d.]hh:mm:ss[.fffffff]" (the constant form "c").
    String ToString() const;
    // "c"/"t"/"T" constant, "g" short general ("[-][d:]h:mm:ss[.FFFFFFF]"), "G" long general
    // ("[-]d:hh:mm:ss.fffffff"), or a custom pattern of d..dddddddd, h, hh, m, mm, s, ss,
    // f..fffffff, F..FFFFFFF, quoted and escaped literals. FormatException otherwise.
    String ToString(const String& format) const;
    String ToString(const String& format, const CultureInfo& culture) const;

    // "[ws][-]{ d | [d.]h:m[:s[.f]] | d:h:m:s[.f] }[ws]" with hours 0-23, minutes and seconds
    // 0-59 and up to seven fraction digits. Null is an ArgumentNullException, a component out
    // of range an OverflowException, other bad text a FormatException.
    static TimeSpan Parse(const String& s);
    static bool TryParse(const String& s, TimeSpan& result);

private:
    int64_t ticks_ = 0;
};

std::ostream& operator<<(std::ostream& os, const TimeSpan& t);
void PrintTo(const TimeSpan& t, std::ostream* os);

}  // namespace Engine

template <>
struct std::hash<Engine::TimeSpan> {
    std::size_t operator()(const Engine::TimeSpan& t) const noexcept { return std::hash<int64_t>{}(t.Ticks()); }
};
