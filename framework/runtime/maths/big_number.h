#pragma once
// Shortens a long digit string to its leading digits and unit letters (K, M, G ... Y, three
// digits each), optionally with thousands separators.
#include <array>
#include <cstdint>

#include "platform/lang/string.h"

namespace Veko::Maths::BigNumber {

inline constexpr std::array<const char*, 8> Unit{"K", "M", "G", "T", "P", "E", "Z", "Y"};
inline constexpr const char* Split = ",";

// Keeps about retentionDigit leading digits, then one space and a unit per dropped group of
// three ("1234567", false, 3 gives "1234 K"); more than 8 groups take several letters ("KY").
// A null number is a NullReferenceException.
Engine::String Formart(const Engine::String& number, bool useSplit, int32_t retentionDigit);

}  // namespace Veko::Maths::BigNumber
