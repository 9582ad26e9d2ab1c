#pragma once
// Text helpers: validity, null-aware equality, splitting into numbers, joining, and full-width
// and half-width forms.
#include <cstdint>
#include <vector>

#include <rttr/variant.h>

#include "platform/lang/string.h"

namespace Veko::Util::StrUtil {

// False for null and for text that is only white space.
bool IsValid(const Engine::String& str);
// Both null: true; otherwise ordinal equality (null equals nothing else).
bool Equals(const Engine::String& str1, const Engine::String& str2);
// One number per piece between `split` characters, in the current culture; a piece that is not
// a number (an empty one too) is a FormatException. Null text is a NullReferenceException.
std::vector<int32_t> SplitToInt(const Engine::String& str, char16_t split);
std::vector<float> SplitToFloat(const Engine::String& str, char16_t split);
// Each element's text (nothing for an empty one) with `split` between neighbours.
Engine::String ArrayToString(const std::vector<rttr::variant>& array, const Engine::String& split);
// Full width: the space becomes U+3000 and every other character below 127 moves up by 0xFEE0.
Engine::String ToSBC(const Engine::String& input);
// Half width: U+3000 becomes the space and U+FF01..U+FF5E move down by 0xFEE0.
Engine::String ToDBC(const Engine::String& input);

}  // namespace Veko::Util::StrUtil
