#pragma once
// Calendar helpers over date-times (DateTimeExtension) and date-times with an offset
// (DateTimeOffsetExtension): ages, day counts, weeks, months, weekends, Easter, neighbouring
// days and weekdays, comparisons, zone conversions, a millisecond time stamp and short English
// texts. An absent culture (nullptr) means the current one where the operation allows it; an
// absent zone (nullptr) means the local zone.
#include <cstdint>

#include "platform/lang/culture_info.h"
#include "platform/lang/date_time.h"
#include "platform/lang/date_time_offset.h"
#include "platform/lang/day_of_week.h"
#include "platform/lang/string.h"
#include "platform/lang/time_zone_info.h"

namespace Veko::Extension::DateTimeExtension {

using Engine::CultureInfo;
using Engine::DateTime;
using Engine::DayOfWeek;
using Engine::String;

// 1 January 1970, 00:00:00, kind unspecified.
const DateTime& Date1970();
inline constexpr int32_t EveningEnds = 2;
inline constexpr int32_t MorningEnds = 12;
inline constexpr int32_t AfternoonEnds = 18;

// Local clock minus UTC clock in hours, from two readings one after the other.
double UtcOffset();

int32_t CalculateAge(const DateTime& dateTime, const DateTime& currentDateTime);
// Whole days, halves to even; a count beyond 32 bits is the overflow error.
int32_t GetDays(const DateTime& dateTime, const DateTime& toDate);
String GetPeriodOfDay(const DateTime& dateTime);
bool IsToday(const DateTime& dateTime);
DateTime Tomorrow(const DateTime& dateTime);
DateTime Yesterday(const DateTime& dateTime);

DateTime GetFirstDayOfWeek(const DateTime& dateTime);
DateTime GetFirstDayOfWeek(const DateTime& dateTime, const CultureInfo* cultureInfo);
DateTime GetFirstDayOfWeek(const DateTime& dateTime, const CultureInfo& cultureInfo);
DateTime GetLastDayOfWeek(const DateTime& dateTime);
DateTime GetLastDayOfWeek(const DateTime& dateTime, const CultureInfo* cultureInfo);
DateTime GetLastDayOfWeek(const DateTime& dateTime, const CultureInfo& cultureInfo);
DateTime GetWeeksWeekday(const DateTime& dateTime, DayOfWeek weekday);
DateTime GetWeeksWeekday(const DateTime& dateTime, DayOfWeek weekday, const CultureInfo* cultureInfo);
DateTime GetWeeksWeekday(const DateTime& dateTime, DayOfWeek weekday, const CultureInfo& cultureInfo);
// The value itself when it already falls on `weekday`. Stepping past the date range, or a
// weekday outside Sunday..Saturday, is the argument-out-of-range error.
DateTime GetNextWeekday(const DateTime& dateTime, DayOfWeek weekday);
DateTime GetPreviousWeekday(const DateTime& dateTime, DayOfWeek weekday);
bool IsWeekend(const DateTime& dateTime);
bool IsWorkDay(const DateTime& dateTime);
int32_t GetWeekOfYear(const DateTime& dateTime);
// An absent culture is the null-reference error.
int32_t GetWeekOfYear(const DateTime& dateTime, const CultureInfo* cultureInfo);
int32_t GetWeekOfYear(const DateTime& dateTime, const CultureInfo& cultureInfo);

int32_t GetCountDaysOfMonth(const DateTime& dateTime);
DateTime GetFirstDayOfMonth(const DateTime& dateTime);
DateTime GetFirstDayOfMonth(const DateTime& dateTime, DayOfWeek dayOfWeek);
DateTime GetLastDayOfMonth(const DateTime& dateTime);
DateTime GetLastDayOfMonth(const DateTime& dateTime, DayOfWeek dayOfWeek);

// Milliseconds since Date1970, truncated toward zero; the kind is not considered.
int64_t GetTimestamp(const DateTime& datetime);
bool IsDateEqual(const DateTime& dateTime, const DateTime& dateToCompare);
bool IsTimeEqual(const DateTime& dateTime, const DateTime& timeToCompare);
bool IsBefore(const DateTime& dateTime, const DateTime& other);
bool IsAfter(const DateTime& dateTime, const DateTime& other);

// The value read as a clock time of the zone (its own kind ignored), as UTC with offset 0;
// a clock time inside a daylight-saving gap is the argument error.
Engine::DateTimeOffset ToDateTimeOffset(const DateTime& dateTime);
Engine::DateTimeOffset ToDateTimeOffset(const DateTime& dateTime, const Engine::TimeZoneInfo::Ptr& localTimeZone);

// Midnight of Easter Sunday (Gregorian computus) of the value's year, to the tick.
bool IsEaster(const DateTime& dateTime);
// "Today", "Yesterday", the weekday name or "MMMM dd, yyyy", then " at " and the short time
// in lower case.
String ToFriendlyDateString(const DateTime& dateTime);
String ToFriendlyDateString(const DateTime& dateTime, const CultureInfo* cultureInfo);
String ToFriendlyDateString(const DateTime& dateTime, const CultureInfo& cultureInfo);

}  // namespace Veko::Extension::DateTimeExtension

namespace Veko::Extension::DateTimeOffsetExtension {

bool IsToday(const Engine::DateTimeOffset& dateTimeOffset);
Engine::DateTime ToLocalDateTime(const Engine::DateTimeOffset& dateTimeOffset);
Engine::DateTime ToLocalDateTime(const Engine::DateTimeOffset& dateTimeOffset,
                                 const Engine::TimeZoneInfo::Ptr& localTimeZone);

}  // namespace Veko::Extension::DateTimeOffsetExtension
