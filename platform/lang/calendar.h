#pragma once
// Calendar questions of the runtime's Gregorian calendar: week numbers under a culture's
// week rule and first day, and ISO 8601 weeks (ISOWeek).
#include <cstdint>

#include "platform/lang/date_time.h"
#include "platform/lang/day_of_week.h"

namespace Engine {

class Calendar {
public:
    Calendar() = delete;

    // Week 1 is the week holding 1 January (FirstDay), the first week wholly in the year
    // (FirstFullWeek) or the first with at least four days in the year (FirstFourDayWeek);
    // days before week 1 belong to the previous year's last week. A rule or day outside its
    // enumeration is an ArgumentOutOfRangeException.
    static int32_t GetWeekOfYear(const DateTime& time, CalendarWeekRule rule, DayOfWeek firstDayOfWeek);
    static Engine::DayOfWeek GetDayOfWeek(const DateTime& time) noexcept { return time.DayOfWeek(); }
    static int32_t GetDayOfYear(const DateTime& time) noexcept { return time.DayOfYear(); }
    static int32_t GetDaysInMonth(int32_t year, int32_t month) { return DateTime::DaysInMonth(year, month); }
    static int32_t GetDaysInYear(int32_t year) { return DateTime::IsLeapYear(year) ? 366 : 365; }
    static bool IsLeapYear(int32_t year) { return DateTime::IsLeapYear(year); }
    // Two-digit years fall in the window ending with TwoDigitYearMax (2049).
    static constexpr int32_t TwoDigitYearMax = 2049;
    static int32_t ToFourDigitYear(int32_t year);
};

// ISO 8601 weeks: weeks start on Monday and week 1 holds the year's first Thursday.
class ISOWeek {
public:
    ISOWeek() = delete;

    static int32_t GetWeekOfYear(const DateTime& date);
    // The week-numbering year, which differs from the calendar year around 1 January.
    static int32_t GetYear(const DateTime& date);
    // 52 or 53; the year must lie in 1..9999 (ArgumentOutOfRangeException).
    static int32_t GetWeeksInYear(int32_t year);
    // The date of a weekday in a week (1..53) of a week-numbering year.
    static DateTime ToDateTime(int32_t year, int32_t week, DayOfWeek dayOfWeek);
    static DateTime GetYearStart(int32_t year) { return ToDateTime(year, 1, DayOfWeek::Monday); }
    static DateTime GetYearEnd(int32_t year) { return ToDateTime(year, GetWeeksInYear(year), DayOfWeek::Sunday); }
};

}  // namespace Engine
