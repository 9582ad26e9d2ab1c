#pragma once
// Days of the week and the rules for the first week of a year, numbered as the runtime numbers them.
#include <cstdint>

namespace Engine {

enum class DayOfWeek : int32_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

enum class CalendarWeekRule : int32_t { FirstDay = 0, FirstFullWeek = 1, FirstFourDayWeek = 2 };

}  // namespace Engine
