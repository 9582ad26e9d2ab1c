#pragma once
// Text of the math types' components: standard numeric formats ("F2", "N1", "E3", "G", "R",
// "P0", and "D"/"X" for integers) and simple custom patterns ("0.00", "#,##0.#"), invariant
// culture. Shared by every ToString of platform/math; FormatException for unknown formats.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/lang/string.h"

namespace Engine::Detail {

std::string FormatFloat(float value, std::string_view format);
std::string FormatInt(int32_t value, std::string_view format);

// prefix + components joined by ", " + suffix; an empty format uses defaultFormat.
String FormatFloats(std::initializer_list<float> values, const String& format, std::string_view defaultFormat,
                    std::string_view prefix = "(", std::string_view suffix = ")");
String FormatInts(std::initializer_list<int32_t> values, const String& format, std::string_view prefix = "(",
                  std::string_view suffix = ")");

}  // namespace Engine::Detail
