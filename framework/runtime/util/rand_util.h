#pragma once
// The one shared random generator of the framework and the game, with ranges, vectors, colours,
// weighted picks and shuffles. Main thread only: the generator is not locked.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/lang/date_time.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/random.h"
#include "platform/lang/reflection.h"
#include "platform/lang/string.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace Veko::Util::RandUtil {

// The generator every operation draws from (made on first use with a varying seed).
Engine::Random& Rand();
// Replaces it (tests put a scripted generator here); null is an ArgumentNullException.
void Rand(std::shared_ptr<Engine::Random> generator);
// "0".."9" then "a".."z".
const std::vector<Engine::String>& Char();

void SetRandSeed(int32_t seed);
void ResetRandSeed();

// [min, max); min when they are equal; max below min is an ArgumentOutOfRangeException.
int32_t RandInt(int32_t min, int32_t max);
// min + r * (max - min); may round up to max; no order check.
float RandFloat(float min, float max);
float RandZeroToOne();
// True when the draw is above `value`: `value` is the chance of false.
bool RandBool(float value);
std::vector<uint8_t> RandBytes(int32_t length);
Engine::DateTime RandDateTime(const Engine::DateTime& minValue, const Engine::DateTime& maxValue);
Engine::DateTime RandDateTime();

Engine::Vector2 RandVector2(float min, float max);
Engine::Vector2 RandVector2(const Engine::Vector2& from, const Engine::Vector2& to);
Engine::Vector3 RandVector3(float min, float max);
Engine::Vector3 RandVector3(const Engine::Vector3& from, const Engine::Vector3& to);
Engine::Vector4 RandVector4(float min, float max);
Engine::Vector4 RandVector4(const Engine::Vector4& from, const Engine::Vector4& to);
// Euler angles in degrees, drawn x, y, z.
Engine::Quaternion RandQuaternion(float min, float max);
// Four raw component draws; not normalised.
Engine::Quaternion RandQuaternion(const Engine::Quaternion& from, const Engine::Quaternion& to);
Engine::Color RandColor(float min, float max, float alpha);
// As RandColor on a 0-255 scale.
Engine::Color RandColor256(float min, float max, float alpha);

// `count` values of [min, max] (max inclusive). max < min is an ArgumentException; fewer than
// `count` possible values an ArgumentOutOfRangeException (also with repeats).
std::vector<int32_t> RandIntList(int32_t min, int32_t max, int32_t count, bool allowRepeat);
std::vector<int32_t> RandIntArray(int32_t min, int32_t max, int32_t count, bool allowRepeat);

Engine::String RandNumString(int32_t length);
Engine::String RandNumAndCharString(int32_t length, bool randUpOrLow);
Engine::String RandHexString(int32_t length);
// A new GUID as 32 lower-case hex digits in 8-4-4-4-12 groups; does not draw from Rand.
Engine::String RandGuid();
// The characters shuffled by 2 * length random swaps.
Engine::String StringToRand(const Engine::String& str);

// 3 * count random transpositions in place (not a uniform permutation); returns the list.
template <typename T>
std::vector<T>& ListToRand(std::vector<T>& list) {
    const int32_t n = static_cast<int32_t>(list.size());
    for (int32_t k = 0; k < 3 * n; ++k) {
        int32_t i = RandInt(0, n);
        T a = list[size_t(i)];
        int32_t j = RandInt(0, n);
        T b = list[size_t(j)];
        list[size_t(j)] = std::move(a);
        list[size_t(i)] = std::move(b);
    }
    return list;
}
template <typename T>
std::vector<T>& ArrayToRand(std::vector<T>& array) {
    return ListToRand(array);
}

namespace Detail {
// The distinct values of an enumeration, ascending; InvalidOperationException when none is
// registered (an enumeration whose values were never registered has none).
std::vector<rttr::variant> EnumValues(const rttr::type& enumType);
// Index of the first running sum above (or, for floats, not below) the draw; throws
// ArgumentOutOfRangeException for empty weights or a walk past the end.
size_t WeightedIndex(const std::vector<int32_t>& weights);
size_t WeightedIndex(const std::vector<float>& weights);
[[noreturn]] void ThrowIndex();
}  // namespace Detail

// Weighted pick: element i with probability weights[i] / sum; all weights 0 picks the first.
template <typename T>
const T& Random(const std::vector<T>& list, const std::vector<int32_t>& weights) {
    size_t i = Detail::WeightedIndex(weights);
    if (i >= list.size()) Detail::ThrowIndex();
    return list[i];
}
template <typename T>
const T& Random(const std::vector<T>& list, const std::vector<float>& weights) {
    size_t i = Detail::WeightedIndex(weights);
    if (i >= list.size()) Detail::ThrowIndex();
    return list[i];
}

// A defined value of the enumeration, each with the same chance (a name that repeats another's
// value does not count twice), drawn from Rand. The enumeration must be registered.
template <typename T>
requires std::is_enum_v<T> T RandEnum() {
    const std::vector<rttr::variant> values = Detail::EnumValues(rttr::type::get<T>());
    return values[static_cast<size_t>(RandInt(0, static_cast<int32_t>(values.size())))].template get_value<T>();
}

}  // namespace Veko::Util::RandUtil
