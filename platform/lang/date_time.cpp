/*
 * Turns calendar dates and clock times into one count of 100 ns ticks and back, and does calendar
 * arithmetic on it. The public constructors and the Add methods throw for values outside the
 * range, while the zone conversions clamp to it. Current time comes from a replaceable clock
 * behind a mutex, or from the system clock when none is set, and passes through UtcNow, Now and
 * Today in turn. ScopedClock installs such a clock and puts the earlier one back when it ends.
 */
#include "platform/lang/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>
#include <ostream>

#include "platform/lang/exceptions.h"
#include "platform/lang/time_zone_info.h"

namespace Engine {

namespace {

// Days before each month, with the year's length last, so entry m minus entry m - 1 is the length
// of month m: March in a leap year is 91 - 60 = 31.
constexpr int32_t DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr bool Leap(int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

[[noreturn]] void ThrowAddOutOfRange() {
    throw ArgumentOutOfRangeException("value", "The added or subtracted value results in an un-representable DateTime.");
}

void CheckYear(int32_t year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("year", "Year must be between 1 and 9999.");
}

int64_t DateTicks(int32_t year, int32_t month, int32_t day) {
    // The month is tested before it indexes the table; short-circuiting keeps a month of 0 or 13
    // from reading outside it.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > (Leap(year) ? DaysToMonth366 : DaysToMonth365)[month] - (Leap(year) ? DaysToMonth366 : DaysToMonth365)[month - 1]) {
        throw ArgumentOutOfRangeException(String(), "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    return DateTime::DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay;
}

int64_t TimeTicks(int32_t hour, int32_t minute, int32_t second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw ArgumentOutOfRangeException(String(), "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

// Adds value x ticksPerUnit, the integral and fractional parts apart so that whole units stay exact.
DateTime AddUnits(const DateTime& d, double value, int64_t ticksPerUnit) {
    const double maxUnits = static_cast<double>(DateTime::MaxTicks / ticksPerUnit);
    // This test comes before the casts, which would be undefined for NaN or a huge double.
    // AddDays(1.5) adds 864,000,000,000 ticks for the whole day and 432,000,000,000 for the half;
    // a remainder below one tick is dropped.
    if (std::isnan(value) || std::fabs(value) > maxUnits) ThrowAddOutOfRange();
    const double integral = std::trunc(value);
    const int64_t ticks = static_cast<int64_t>(integral) * ticksPerUnit +
                          static_cast<int64_t>((value - integral) * static_cast<double>(ticksPerUnit));
    return d.AddTicks(ticks);
}

struct ClockSlot {
    std::mutex mutex;
    DateTime::Clock clock;
};

ClockSlot& Slot() {
    // Built on first use, so code that runs during static initialisation can already set or read
    // the clock.
    static ClockSlot slot;
    return slot;
}

DateTime SystemUtcNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const int64_t units = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(now).count();
    return DateTime(DateTime::UnixEpochTicks + units, DateTimeKind::Utc);
}

}  // namespace

// The constexpr constructor lets these be constant-initialised, so other static objects may use
// them while they are being set up.
const DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, Unchecked{}};
const DateTime DateTime::MaxValue{MaxTicks, DateTimeKind::Unspecified, Unchecked{}};
const DateTime DateTime::UnixEpoch{UnixEpochTicks, DateTimeKind::Utc, Unchecked{}};

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException("ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
    if (static_cast<uint32_t>(kind) > 2) throw ArgumentException("Invalid DateTimeKind value.", "kind");
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day) : ticks_(DateTicks(year, month, day)) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind) {
    if (millisecond < 0 || millisecond > 999) {
        throw ArgumentOutOfRangeException("millisecond", "Valid values are between 0 and 999, inclusive.");
    }
    if (static_cast<uint32_t>(kind) > 2) throw ArgumentException("Invalid DateTimeKind value.", "kind");
    ticks_ = DateTicks(year, month, day) + TimeTicks(hour, minute, second) + millisecond * TimeSpan::TicksPerMillisecond;
    kind_ = kind;
}

int64_t DateTime::DaysFromCivil(int32_t year, int32_t month, int32_t day) noexcept {
    const int64_t y = year - 1;
    // Whole years count 365 days plus their leap days, then come the days within the year itself.
    // 1 January 1970 gives 718685 + 492 - 19 + 4 = 719162.
    return y * 365 + y / 4 - y / 100 + y / 400 + (Leap(year) ? DaysToMonth366 : DaysToMonth365)[month - 1] + day - 1;
}

void DateTime::GetDate(int32_t& year, int32_t& month, int32_t& day) const noexcept {
    // 400-, 100-, 4- and 1-year cycles of the Gregorian calendar.
    int64_t n = ticks_ / TimeSpan::TicksPerDay;
    const int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // The last day of a 400-year cycle divides to a fifth century, as 146096 / 36524 = 4, yet
    // belongs to the fourth. The last day of a leap year does the same below, where 1460 / 365 =
    // 4. Without these corrections the date would land in the following year.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int32_t>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    // y1 == 3 is the fourth year of its group: a leap year unless it closes a century (y4 == 24)
    // other than the last of the 400 years (y100 == 3).
    const int32_t* days = (y1 == 3 && (y4 != 24 || y100 == 3)) ? DaysToMonth366 : DaysToMonth365;
    // Months are shorter than 32 days, so n / 32 + 1 is never past the right month and the loop
    // need only step forward. For n = 59 in a common year it starts at 2, moves to 3 and gives 1
    // March.
    int32_t m = static_cast<int32_t>(n >> 5) + 1;
    while (n >= days[m]) ++m;
    month = m;
    day = static_cast<int32_t>(n - days[m - 1] + 1);
}

namespace {
struct CivilDate {
    int32_t year, month, day;
};
CivilDate CivilOf(const DateTime& value) noexcept {
    CivilDate c{};
    value.GetDate(c.year, c.month, c.day);
    return c;
}
}  // namespace

int32_t DateTime::Year() const noexcept { return CivilOf(*this).year; }
int32_t DateTime::Month() const noexcept { return CivilOf(*this).month; }
int32_t DateTime::Day() const noexcept { return CivilOf(*this).day; }

int32_t DateTime::DayOfYear() const noexcept {
    const CivilDate c = CivilOf(*this);
    return (Leap(c.year) ? DaysToMonth366 : DaysToMonth365)[c.month - 1] + c.day;
}

DateTime DateTime::AddTicks(int64_t value) const {
    // Compared before adding, so neither the test nor the sum can overflow.
    if (value > MaxTicks - ticks_ || value < -ticks_) ThrowAddOutOfRange();
    return DateTime(ticks_ + value, kind_, Unchecked{});
}

DateTime DateTime::AddMilliseconds(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerMillisecond); }
DateTime DateTime::AddSeconds(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerSecond); }
DateTime DateTime::AddMinutes(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerMinute); }
DateTime DateTime::AddHours(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerHour); }
DateTime DateTime::AddDays(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerDay); }

DateTime DateTime::AddMonths(int32_t months) const {
    if (months < -120000 || months > 120000) {
        throw ArgumentOutOfRangeException("months", "Months value must be between +/-120000.");
    }
    int32_t y, m, d;
    GetDate(y, m, d);
    // Months count from 0 here. Integer division truncates towards zero, hence the separate
    // formulas below zero: January less one month has i = -1, giving month 12 + 0 % 12 = 12 and a
    // year change of -12 / 12 = -1.
    const int32_t i = m - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) {
        throw ArgumentOutOfRangeException("months", "The added or subtracted value results in an un-representable DateTime.");
    }
    d = std::min(d, DaysInMonth(y, m));
    return DateTime(DaysFromCivil(y, m, d) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{});
}

DateTime DateTime::AddYears(int32_t years) const {
    if (years < -10000 || years > 10000) throw ArgumentOutOfRangeException("years", "Years value must be between +/-10000.");
    int32_t y, m, d;
    GetDate(y, m, d);
    y += years;
    if (y < 1 || y > 9999) {
        throw ArgumentOutOfRangeException("years", "The added or subtracted value results in an un-representable DateTime.");
    }
    d = std::min(d, DaysInMonth(y, m));
    return DateTime(DaysFromCivil(y, m, d) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{});
}

DateTime DateTime::Subtract(const TimeSpan& value) const {
    // The smallest int64 has no positive counterpart, so negating it would overflow.
    if (value.Ticks() == std::numeric_limits<int64_t>::min()) ThrowAddOutOfRange();
    return AddTicks(-value.Ticks());
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month", "Month must be between one and twelve.");
    CheckYear(year);
    const int32_t* days = Leap(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

bool DateTime::IsLeapYear(int32_t year) {
    CheckYear(year);
    return Leap(year);
}

DateTime::Clock DateTime::SetClock(Clock clock) {
    ClockSlot& slot = Slot();
    std::scoped_lock lock(slot.mutex);
    std::swap(slot.clock, clock);
    return clock;
}

DateTime DateTime::UtcNow() {
    // The clock is copied under the lock but called after its release, so one that itself calls
    // SetClock does not deadlock on the non-recursive mutex. Whatever kind it returns is replaced
    // by Utc.
    Clock clock;
    {
        ClockSlot& slot = Slot();
        std::scoped_lock lock(slot.mutex);
        clock = slot.clock;
    }
    return clock ? SpecifyKind(clock(), DateTimeKind::Utc) : SystemUtcNow();
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    const int64_t utc = TimeZoneInfo::Local()->ClockToUtcTicks(ticks_, false);
    // Near either end of the range the zone offset can push the value outside it; the result is
    // then the first or last tick rather than an exception.
    if (utc < 0) return DateTime(0, DateTimeKind::Utc, Unchecked{});
    if (utc > MaxTicks) return DateTime(MaxTicks, DateTimeKind::Utc, Unchecked{});
    return DateTime(utc, DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const int64_t local = ticks_ + TimeZoneInfo::Local()->OffsetAtUtc(ticks_).Ticks();
    if (local < 0) return DateTime(0, DateTimeKind::Local, Unchecked{});
    if (local > MaxTicks) return DateTime(MaxTicks, DateTimeKind::Local, Unchecked{});
    return DateTime(local, DateTimeKind::Local, Unchecked{});
}

bool DateTime::IsDaylightSavingTime() const {
    // Unspecified is relabelled Local without moving the ticks, so it is judged as a local clock
    // time.
    return TimeZoneInfo::Local()->IsDaylightSavingTime(kind_ == DateTimeKind::Utc ? *this : SpecifyKind(*this, DateTimeKind::Local));
}

struct ScopedClock::State {
    std::mutex mutex;
    DateTime now;
};

ScopedClock::ScopedClock(DateTime utcNow) : state_(std::make_shared<State>()) {
    state_->now = utcNow;
    // The closure shares ownership of the state, so a copy another thread took in UtcNow stays
    // usable after this object is destroyed. The instant is set before this call, while nobody
    // else can reach the state, and so needs no lock.
    previous_ = DateTime::SetClock([state = state_] {
        std::scoped_lock lock(state->mutex);
        return state->now;
    });
}

// Nested scopes must end in reverse order, or an older clock would be put back over one still in
// use.
ScopedClock::~ScopedClock() { DateTime::SetClock(std::move(previous_)); }

void ScopedClock::Set(DateTime utcNow) {
    std::scoped_lock lock(state_->mutex);
    state_->now = utcNow;
}

void ScopedClock::Advance(TimeSpan by) {
    std::scoped_lock lock(state_->mutex);
    // Add throws before the assignment when the result leaves the range, so the instant then stays
    // as it was.
    state_->now = state_->now.Add(by);
}

DateTime ScopedClock::Current() const {
    std::scoped_lock lock(state_->mutex);
    return state_->now;
}

std::ostream& operator<<(std::ostream& os, const DateTime& d) { return os << d.ToString().ToUtf8(); }
void PrintTo(const DateTime& d, std::ostream* os) { *os << d.ToString().ToUtf8(); }

}  // namespace Engine
