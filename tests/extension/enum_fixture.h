/*
 * Enums with differing underlying types, gaps and a negative value for the enum tests.
 */
#pragma once
#include <cstdint>

namespace ExtensionFixture {

enum class Flags : int32_t { None = 0, A = 1, B = 2, C = 4 };
enum class Steps : int32_t { Ten = 10, Twenty = 20, Thirty = 30, Below = -1 };
enum class Small : uint8_t { Low = 1, High = 200 };
enum class Wide : int64_t { Huge = 1LL << 40 };

}  // namespace ExtensionFixture
