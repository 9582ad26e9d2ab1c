/*
 * Dates are turned into week numbers, and ISO weeks back into dates, by arithmetic on the day of
 * the year and the weekday. The culture-based rules find where week 1 starts and count sevens from
 * there. The ISO functions share one raw week formula whose result may fall outside the year, and
 * each caller moves it to the neighbouring year.
 */
#include "platform/lang/calendar.h"

#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

// Week number when week 1 is the first week with at least `fullDays` days in the year.
int32_t WeekOfYearFullDays(const DateTime& time, int firstDayOfWeek, int fullDays) {
    const int dayOfYear = time.DayOfYear() - 1;
    // The day of the year counts from 0 here. The derived weekday of 1 January may be negative,
    // which the + 14 below makes up for before the remainder is taken.
    const int dayForJan1 = static_cast<int>(time.DayOfWeek()) - dayOfYear % 7;
    int offset = (firstDayOfWeek - dayForJan1 + 14) % 7;
    // A partial first week with enough days counts as week 1, so its start moves back before 1
    // January. With 1 January a Wednesday, Monday first and fullDays 4, offset 5 becomes -2, and 6
    // January is day 7, in week 2.
    if (offset != 0 && offset >= fullDays) offset -= 7;
    const int day = dayOfYear - offset;
    if (day >= 0) return day / 7 + 1;
    // In the last week of the previous year.
    if (time.Year() == 1) {
        // Year 0 does not exist; count it as 365 days ending on the day before 0001-01-01.
        const int jan1OfPrevious = (dayForJan1 - 1 - 364 % 7 + 14) % 7;
        const int partial = (firstDayOfWeek - jan1OfPrevious + 14) % 7;
        int previousDay = 364 - partial;
        if (partial >= fullDays) previousDay += 7;
        return previousDay / 7 + 1;
    }
    // This steps to 31 December of the previous year, whose own last week is the answer.
    return WeekOfYearFullDays(time.AddDays(-(dayOfYear + 1)), firstDayOfWeek, fullDays);
}

int IsoWeekday(DayOfWeek day) { return day == DayOfWeek::Sunday ? 7 : static_cast<int>(day); }

// The result can be 0 or 53 for days owned by another year: Friday 2021-01-01 gives (1 - 5 + 10) /
// 7 = 0.
int32_t IsoWeekNumber(const DateTime& date) { return (date.DayOfYear() - IsoWeekday(date.DayOfWeek()) + 10) / 7; }

}  // namespace

int32_t Calendar::GetWeekOfYear(const DateTime& time, CalendarWeekRule rule, DayOfWeek firstDayOfWeek) {
    const int first = static_cast<int>(firstDayOfWeek);
    if (first < 0 || first > 6) {
        throw ArgumentOutOfRangeException("firstDayOfWeek", "Valid values are between 0 and 6, inclusive.");
    }
    switch (rule) {
        case CalendarWeekRule::FirstDay: {
            const int dayOfYear = time.DayOfYear() - 1;
            const int dayForJan1 = static_cast<int>(time.DayOfWeek()) - dayOfYear % 7;
            const int offset = (dayForJan1 - first + 14) % 7;
            return (dayOfYear + offset) / 7 + 1;
        }
        case CalendarWeekRule::FirstFullWeek: return WeekOfYearFullDays(time, first, 7);
        case CalendarWeekRule::FirstFourDayWeek: return WeekOfYearFullDays(time, first, 4);
    }
    throw ArgumentOutOfRangeException("rule", "Valid values are between 0 and 2, inclusive.");
}

int32_t Calendar::ToFourDigitYear(int32_t year) {
    if (year < 0) throw ArgumentOutOfRangeException("year", "Non-negative number required.");
    if (year >= 100) {
        if (year > 9999) throw ArgumentOutOfRangeException("year", "Valid values are between 1 and 9999, inclusive.");
        return year;
    }
    // The century comes from the window's end: 49 gives 2049, while 50 gives 2050, which is past
    // the end and becomes 1950.
    const int32_t y = TwoDigitYearMax / 100 * 100 + year;
    return y > TwoDigitYearMax ? y - 100 : y;
}

int32_t ISOWeek::GetWeekOfYear(const DateTime& date) {
    const int32_t week = IsoWeekNumber(date);
    if (week < 1) return GetWeeksInYear(date.Year() - 1);
    if (week > GetWeeksInYear(date.Year())) return 1;
    return week;
}

int32_t ISOWeek::GetYear(const DateTime& date) {
    const int32_t week = IsoWeekNumber(date);
    if (week < 1) return date.Year() - 1;
    if (week > GetWeeksInYear(date.Year())) return date.Year() + 1;
    return date.Year();
}

int32_t ISOWeek::GetWeeksInYear(int32_t year) {
    // Year 0 is reached only from the first days of year 1, which belong to its last week.
    if (year < 0 || year > 9999) throw ArgumentOutOfRangeException("year", "Valid values are between 1 and 9999, inclusive.");
    // This yields the weekday of 31 December, with Sunday as 0. A year has 53 weeks if it ends on
    // a Thursday or the year before ended on a Wednesday.
    auto p = [](int32_t y) { return (y + y / 4 - y / 100 + y / 400) % 7; };
    return p(year) == 4 || p(year - 1) == 3 ? 53 : 52;
}

DateTime ISOWeek::ToDateTime(int32_t year, int32_t week, DayOfWeek dayOfWeek) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("year", "Valid values are between 1 and 9999, inclusive.");
    if (week < 1 || week > 53) throw ArgumentOutOfRangeException("week", "Valid values are between 1 and 53, inclusive.");
    const int day = static_cast<int>(dayOfWeek);
    if (day < 0 || day > 6) throw ArgumentOutOfRangeException("dayOfWeek", "Valid values are between 0 and 6, inclusive.");
    const DateTime jan4(year, 1, 4);
    // 4 January is always in week 1, so its weekday fixes the offset. For Monday of week 1 in 2020
    // the correction is 9 and the ordinal -1, which AddDays carries back to 2019-12-30.
    const int correction = IsoWeekday(jan4.DayOfWeek()) + 3;
    const int ordinal = week * 7 + IsoWeekday(dayOfWeek) - correction;
    return DateTime(year, 1, 1).AddDays(ordinal - 1);
}

}  // namespace Engine
