#pragma once
// The current date and its parts, Unix-style time stamps in seconds and milliseconds, stamps back
// to dates, and the seconds until a given hour. Reads DateTime's clock and the local time zone,
// so tests inject both.
#include <cstdint>

#include "platform/lang/date_time.h"

namespace Veko::Util::TimeUtil {

// Now() reads UTC instead of local time when set.
inline bool UseUtcTime = false;

inline constexpr int64_t SecondsForOneMinute = 60;
inline constexpr int64_t SecondsForOneHour = 3600;
inline constexpr int64_t SecondsForOneDay = 86400;
inline constexpr int64_t SecondsForOneYear = 31536000;

Engine::DateTime Now();
// 1970-01-01 00:00 as a local time (or, with UseUtcTime, that wall time taken as local and
// converted to UTC).
Engine::DateTime StartTime();

// Seconds from the local epoch to dt (converted to UTC first when isUtc). The local epoch is taken
// with the offset in force at that moment, so a local time gives the true Unix time also under
// daylight saving.
int64_t DateTime2TimeStamp(const Engine::DateTime& dt, bool isUtc);
int64_t DateTime2TimeStamp13(const Engine::DateTime& dt, bool isUtc);
int64_t LocalTimeStamp();
int64_t UtcTimeStamp();
int64_t TimeStamp();
int64_t LocalTimeStamp13();
int64_t UtcTimeStamp13();
int64_t TimeStamp13();
// A local date-time; stamps above 9999999999 are milliseconds, others seconds.
Engine::DateTime TimeStamp2DateTime(int64_t timeStamp);

int32_t Year();
int32_t Month();
int32_t Day();
int32_t Hour();
int32_t Minute();
int32_t Second();
int32_t Millisecond();

// Whole seconds until the clock next shows hour:00:00 (hour clamped to 0..23); an hour already
// reached today counts for tomorrow.
int64_t GetSecondsToNextHour(int32_t hour);
int64_t GetSecondsToNextDay();
// The same measured from a given reading of the clock.
int64_t SecondsToNextHour(const Engine::DateTime& now, const Engine::DateTime& end, int32_t hour);

}  // namespace Veko::Util::TimeUtil
