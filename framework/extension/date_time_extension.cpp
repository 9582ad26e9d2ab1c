/*
 * Answers calendar questions about a date-time, mostly by small arithmetic on its fields. Week and
 * month searches share one pattern: find a first or last day, then move by a weekday distance
 * taken modulo 7 through StepDays. Overloads without a culture, or with a culture reference,
 * mostly lead to the pointer form, where null selects the current culture; GetWeekOfYear instead
 * rejects null. Apart from the constant Date1970 nothing is kept between calls, but UtcOffset,
 * IsToday and ToFriendlyDateString read the clock, so their results depend on when they run.
 */
#include "framework/extension/date_time_extension.h"

#include <limits>

#include "platform/lang/calendar.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/math.h"
#include "platform/lang/time_span.h"

namespace Veko::Extension::DateTimeExtension {

using Engine::TimeSpan;

namespace {

// The modulo-7 steps below rely on Sunday being 0 and Saturday 6.
int32_t DayNumber(DayOfWeek day) { return static_cast<int32_t>(day); }

// The whole-day step of the weekday searches; leaving the date range fails inside AddTicks.
DateTime StepDays(const DateTime& dateTime, int32_t days) {
    return dateTime.AddTicks(static_cast<int64_t>(days) * TimeSpan::TicksPerDay);
}

// A weekday outside Sunday..Saturday is never reached: the search would run off the date range.
void CheckWeekday(DayOfWeek weekday) {
    if (DayNumber(weekday) < 0 || DayNumber(weekday) > 6)
        throw Engine::ArgumentOutOfRangeException(String("weekday"),
                                                  String("The added or subtracted value results in an un-representable DateTime."));
}

// The result refers either to the argument or to the caller's current, so that variable has to
// outlive the returned reference.
const CultureInfo& OrCurrent(const CultureInfo* cultureInfo, CultureInfo& current) {
    if (cultureInfo) return *cultureInfo;
    current = CultureInfo::CurrentCulture();
    return current;
}

// Filling the caller's local pointer keeps the local zone alive for as long as the returned
// reference is used.
const Engine::TimeZoneInfo& OrLocal(const Engine::TimeZoneInfo::Ptr& zone, Engine::TimeZoneInfo::Ptr& local) {
    if (zone) return *zone;
    local = Engine::TimeZoneInfo::Local();
    return *local;
}

}  // namespace

// Built on the first call, so it can be used even while other static objects are still being
// initialised.
const DateTime& Date1970() {
    static const DateTime date(1970, 1, 1, 0, 0, 0, Engine::DateTimeKind::Unspecified);
    return date;
}

// The UTC clock is read slightly later, so the result can fall a hair short of the true offset;
// compare it with a tolerance.
double UtcOffset() {
    const DateTime local = DateTime::Now();
    const DateTime utc = DateTime::UtcNow();
    return (local - utc).TotalHours();
}

// Takes the difference of the years and subtracts one while the birthday is still ahead. Born on
// 29 February 2000, the age on 28 February 2001 is 1 - 1 = 0 and on 1 March it is 1. A current
// date before the birth date gives a negative number.
int32_t CalculateAge(const DateTime& dateTime, const DateTime& currentDateTime) {
    int32_t age = currentDateTime.Year() - dateTime.Year();
    if (currentDateTime.Month() < dateTime.Month() ||
        (currentDateTime.Month() == dateTime.Month() && currentDateTime.Day() < dateTime.Day()))
        --age;
    return age;
}

int32_t GetDays(const DateTime& dateTime, const DateTime& toDate) {
    // A span of 36 hours is 1.5 days and gives 2, while 12 hours is 0.5 and gives 0. The count is
    // negative when toDate is the earlier one.
    const double days = Engine::Math::Round((toDate - dateTime).TotalDays());
    // Tested before the cast because converting a double outside the int32_t range is undefined
    // behaviour.
    if (days > std::numeric_limits<int32_t>::max() || days < std::numeric_limits<int32_t>::min())
        throw Engine::OverflowException(String("Value was either too large or too small for an Int32."));
    return static_cast<int32_t>(days);
}

String GetPeriodOfDay(const DateTime& dateTime) {
    const int32_t hour = dateTime.Hour();
    // The limits are exclusive and tested in rising order: hours 0 and 1 still count as evening, 2
    // to 11 are morning, 12 to 17 afternoon, and 18 onwards is evening again.
    if (hour < EveningEnds) return String("evening");
    if (hour < MorningEnds) return String("morning");
    if (hour < AfternoonEnds) return String("afternoon");
    return String("evening");
}

bool IsToday(const DateTime& dateTime) { return dateTime.Date() == DateTime::Today(); }
DateTime Tomorrow(const DateTime& dateTime) { return StepDays(dateTime, 1); }
DateTime Yesterday(const DateTime& dateTime) { return StepDays(dateTime, -1); }

DateTime GetFirstDayOfWeek(const DateTime& dateTime) { return GetFirstDayOfWeek(dateTime, nullptr); }
DateTime GetFirstDayOfWeek(const DateTime& dateTime, const CultureInfo& cultureInfo) {
    return GetFirstDayOfWeek(dateTime, &cultureInfo);
}
DateTime GetFirstDayOfWeek(const DateTime& dateTime, const CultureInfo* cultureInfo) {
    CultureInfo current;
    const DayOfWeek first = OrCurrent(cultureInfo, current).DateTimeFormat().FirstDayOfWeek;
    // Steps back 0 to 6 days and keeps the time of day. With Monday (1) first, a Wednesday goes
    // back (3 - 1 + 7) % 7 = 2 days and a Sunday (0 - 1 + 7) % 7 = 6. Adding 7 matters because %
    // keeps the sign of a negative difference.
    return StepDays(dateTime, -((DayNumber(dateTime.DayOfWeek()) - DayNumber(first) + 7) % 7));
}
DateTime GetLastDayOfWeek(const DateTime& dateTime) { return GetLastDayOfWeek(dateTime, nullptr); }
DateTime GetLastDayOfWeek(const DateTime& dateTime, const CultureInfo& cultureInfo) {
    return GetLastDayOfWeek(dateTime, &cultureInfo);
}
DateTime GetLastDayOfWeek(const DateTime& dateTime, const CultureInfo* cultureInfo) {
    // Keeps the input's time of day, so this is not the last instant of the week.
    return StepDays(GetFirstDayOfWeek(dateTime, cultureInfo), 6);
}
DateTime GetWeeksWeekday(const DateTime& dateTime, DayOfWeek weekday) {
    return GetWeeksWeekday(dateTime, weekday, nullptr);
}
DateTime GetWeeksWeekday(const DateTime& dateTime, DayOfWeek weekday, const CultureInfo& cultureInfo) {
    return GetWeeksWeekday(dateTime, weekday, &cultureInfo);
}
DateTime GetWeeksWeekday(const DateTime& dateTime, DayOfWeek weekday, const CultureInfo* cultureInfo) {
    // Searching forward from the week's first day keeps the result inside that week. For a
    // Wednesday and a requested Sunday, a Monday-first culture gives the Sunday four days later, a
    // Sunday-first culture the one three days earlier.
    return GetNextWeekday(GetFirstDayOfWeek(dateTime, cultureInfo), weekday);
}
DateTime GetNextWeekday(const DateTime& dateTime, DayOfWeek weekday) {
    // Without this check the modulo would quietly fold a value such as 8 onto a real weekday.
    CheckWeekday(weekday);
    // From Friday (5) to Monday (1) the step is (1 - 5 + 7) % 7 = 3 days.
    return StepDays(dateTime, (DayNumber(weekday) - DayNumber(dateTime.DayOfWeek()) + 7) % 7);
}
DateTime GetPreviousWeekday(const DateTime& dateTime, DayOfWeek weekday) {
    CheckWeekday(weekday);
    return StepDays(dateTime, -((DayNumber(dateTime.DayOfWeek()) - DayNumber(weekday) + 7) % 7));
}
bool IsWeekend(const DateTime& dateTime) {
    return dateTime.DayOfWeek() == DayOfWeek::Saturday || dateTime.DayOfWeek() == DayOfWeek::Sunday;
}
bool IsWorkDay(const DateTime& dateTime) { return !IsWeekend(dateTime); }
int32_t GetWeekOfYear(const DateTime& dateTime) { return GetWeekOfYear(dateTime, CultureInfo::CurrentCulture()); }
int32_t GetWeekOfYear(const DateTime& dateTime, const CultureInfo* cultureInfo) {
    if (!cultureInfo) throw Engine::NullReferenceException();
    return GetWeekOfYear(dateTime, *cultureInfo);
}
int32_t GetWeekOfYear(const DateTime& dateTime, const CultureInfo& cultureInfo) {
    const Engine::DateTimeFormatInfo& format = cultureInfo.DateTimeFormat();
    // Both the rule for the first week and the first weekday come from the culture, so one date
    // can have different week numbers under different cultures.
    return Engine::Calendar::GetWeekOfYear(dateTime, format.CalendarWeekRule, format.FirstDayOfWeek);
}

// Read from the calendar directly: going through the first of the next month would fail for
// December 9999.
int32_t GetCountDaysOfMonth(const DateTime& dateTime) { return DateTime::DaysInMonth(dateTime.Year(), dateTime.Month()); }
// Builds a new date from year and month, so the time of day is dropped, unlike in the week
// functions.
DateTime GetFirstDayOfMonth(const DateTime& dateTime) { return DateTime(dateTime.Year(), dateTime.Month(), 1); }
DateTime GetFirstDayOfMonth(const DateTime& dateTime, DayOfWeek dayOfWeek) {
    // In a month that starts on a Thursday (4), the first Monday (1) is (1 - 4 + 7) % 7 = 4 days
    // on, the 5th.
    return GetNextWeekday(GetFirstDayOfMonth(dateTime), dayOfWeek);
}
DateTime GetLastDayOfMonth(const DateTime& dateTime) {
    return DateTime(dateTime.Year(), dateTime.Month(), GetCountDaysOfMonth(dateTime));
}
DateTime GetLastDayOfMonth(const DateTime& dateTime, DayOfWeek dayOfWeek) {
    // If the 31st is a Wednesday (3), the last Friday (5) is (3 - 5 + 7) % 7 = 5 days back, the
    // 26th.
    return GetPreviousWeekday(GetLastDayOfMonth(dateTime), dayOfWeek);
}

int64_t GetTimestamp(const DateTime& datetime) {
    // The integer division makes times less than a millisecond before the epoch give 0, not -1.
    return (datetime.Ticks() - Date1970().Ticks()) / TimeSpan::TicksPerMillisecond;
}
bool IsDateEqual(const DateTime& dateTime, const DateTime& dateToCompare) {
    return dateTime.Date() == dateToCompare.Date();
}
bool IsTimeEqual(const DateTime& dateTime, const DateTime& timeToCompare) {
    return dateTime.TimeOfDay() == timeToCompare.TimeOfDay();
}
// Compares raw ticks without converting between kinds; for equal ticks both IsBefore and IsAfter
// are false.
bool IsBefore(const DateTime& dateTime, const DateTime& other) { return dateTime.Ticks() < other.Ticks(); }
bool IsAfter(const DateTime& dateTime, const DateTime& other) { return dateTime.Ticks() > other.Ticks(); }

Engine::DateTimeOffset ToDateTimeOffset(const DateTime& dateTime) { return ToDateTimeOffset(dateTime, nullptr); }
Engine::DateTimeOffset ToDateTimeOffset(const DateTime& dateTime, const Engine::TimeZoneInfo::Ptr& localTimeZone) {
    Engine::TimeZoneInfo::Ptr local;
    const Engine::TimeZoneInfo& zone = OrLocal(localTimeZone, local);
    // Clearing the kind makes the conversion read the value as a clock time of the given zone. At
    // an offset of +2 hours, 12:00 becomes 10:00 with offset zero.
    const DateTime clock = DateTime::SpecifyKind(dateTime, Engine::DateTimeKind::Unspecified);
    return Engine::DateTimeOffset(Engine::TimeZoneInfo::ConvertTimeToUtc(clock, zone), TimeSpan::Zero);
}

// Integer arithmetic on the year yields n, whose quotient by 31 is the month and whose remainder
// plus one is the day. For 2024, a = 10, h = 4, l = 5 and m = 0, so n = 123, giving month 3 and
// day 30 + 1 = 31: 31 March.
bool IsEaster(const DateTime& dateTime) {
    const int32_t y = dateTime.Year();
    const int32_t a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int32_t f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int32_t h = (19 * a + b - d - g + 15) % 30;
    const int32_t i = c / 4, k = c % 4;
    const int32_t l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int32_t m = (a + 11 * h + 22 * l) / 451;
    const int32_t n = h + l - 7 * m + 114;
    return dateTime == DateTime(y, n / 31, n % 31 + 1);
}

String ToFriendlyDateString(const DateTime& dateTime) { return ToFriendlyDateString(dateTime, nullptr); }
String ToFriendlyDateString(const DateTime& dateTime, const CultureInfo& cultureInfo) {
    return ToFriendlyDateString(dateTime, &cultureInfo);
}
String ToFriendlyDateString(const DateTime& dateTime, const CultureInfo* cultureInfo) {
    CultureInfo current;
    const CultureInfo& culture = OrCurrent(cultureInfo, current);
    const DateTime day = dateTime.Date();
    // Read once so that the tests below agree with each other even if midnight passes in between.
    const DateTime today = DateTime::Today();
    String first;
    if (day == today) {
        first = String("Today");
    } else if (day == today.AddDays(-1)) {
        first = String("Yesterday");
    } else if (day > today.AddDays(-6)) {
        first = dateTime.ToString(String("dddd"), culture);
    } else {
        first = dateTime.ToString(String("MMMM dd, yyyy"), culture);
    }
    // The time is formatted with the current culture even when another one was passed for the day
    // part.
    return first + String(" at ") + dateTime.ToString(String("t"), CultureInfo::CurrentCulture()).ToLower();
}

}  // namespace Veko::Extension::DateTimeExtension

namespace Veko::Extension::DateTimeOffsetExtension {

bool IsToday(const Engine::DateTimeOffset& dateTimeOffset) {
    // Takes the date on the value's own clock, without converting it to the local zone first.
    return dateTimeOffset.DateTime().Date() == Engine::DateTime::Today();
}
Engine::DateTime ToLocalDateTime(const Engine::DateTimeOffset& dateTimeOffset) {
    return ToLocalDateTime(dateTimeOffset, nullptr);
}
Engine::DateTime ToLocalDateTime(const Engine::DateTimeOffset& dateTimeOffset,
                                 const Engine::TimeZoneInfo::Ptr& localTimeZone) {
    // Holding the pointer in a variable keeps the zone alive during the conversion; the result is
    // that zone's clock time without its offset.
    const Engine::TimeZoneInfo::Ptr zone = localTimeZone ? localTimeZone : Engine::TimeZoneInfo::Local();
    return Engine::TimeZoneInfo::ConvertTime(dateTimeOffset, *zone).DateTime();
}

}  // namespace Veko::Extension::DateTimeOffsetExtension
