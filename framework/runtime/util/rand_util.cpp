/*
 * Draws numbers, vectors, colours, strings and weighted indices from one replaceable generator.
 * The scalar draws go through Rand, and the vector, colour, string and weighted functions build on
 * RandInt and RandFloat, so a fixed seed repeats its results as long as the calls keep their
 * order. Adding, dropping or reordering a draw in one function therefore shifts the results of
 * later calls. RandGuid stands outside this sequence.
 */
#include "framework/runtime/util/rand_util.h"

#include <algorithm>
#include <string>

#include "platform/lang/guid.h"

namespace Veko::Util::RandUtil {

using Engine::String;

namespace {
// Hands out the shared_ptr itself by reference, so the seed functions can swap the generator in
// place. Do not keep the reference from Rand() across a swap: the old generator dies with its last
// owner.
std::shared_ptr<Engine::Random>& Generator() {
    static std::shared_ptr<Engine::Random> generator = std::make_shared<Engine::Random>();
    return generator;
}

// Draws from the first `entries` items of Char: 10 gives digits only, 16 adds a to f. Length 0
// gives an empty text without a draw.
String Pick(int32_t length, int32_t entries) {
    // Must come before the cast to size_t below, which would turn a negative length into a huge
    // reservation.
    if (length < 0) throw Engine::ArgumentOutOfRangeException(String("length"));
    std::u16string text;
    text.reserve(size_t(length));
    for (int32_t i = 0; i < length; ++i) text += Char()[size_t(RandInt(0, entries))][0];
    return String(std::u16string_view(text));
}
}  // namespace

Engine::Random& Rand() { return *Generator(); }

void Rand(std::shared_ptr<Engine::Random> generator) {
    if (!generator) throw Engine::ArgumentNullException(String("generator"));
    Generator() = std::move(generator);
}

// Positions carry meaning: 0-9 are digits and 10-35 are letters. Pick and RandNumAndCharString
// depend on this order and on each entry being one character long.
const std::vector<String>& Char() {
    static const std::vector<String> table = [] {
        std::vector<String> t;
        for (char c = '0'; c <= '9'; ++c) t.emplace_back(std::string(1, c));
        for (char c = 'a'; c <= 'z'; ++c) t.emplace_back(std::string(1, c));
        return t;
    }();
    return table;
}

void SetRandSeed(int32_t seed) { Generator() = std::make_shared<Engine::Random>(seed); }
void ResetRandSeed() { Generator() = std::make_shared<Engine::Random>(); }

int32_t RandInt(int32_t min, int32_t max) { return Rand().Next(min, max); }

float RandFloat(float min, float max) {
    float range = max - min;  // single precision, as the draw is defined
    // With min 2, max 6 and a draw of 0.25 this gives 2 + 0.25 * 4 = 3. When max is below min the
    // range is negative, and results run downwards from min.
    return static_cast<float>(static_cast<double>(min) + Rand().NextDouble() * static_cast<double>(range));
}

float RandZeroToOne() { return static_cast<float>(Rand().NextDouble()); }

// With value 0.3, draws above 0.3 give true, so about 70% of calls do.
bool RandBool(float value) { return Rand().NextDouble() > value; }

std::vector<uint8_t> RandBytes(int32_t length) {
    if (length < 0) throw Engine::OverflowException();
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    Rand().NextBytes(bytes);
    return bytes;
}

Engine::DateTime RandDateTime(const Engine::DateTime& minValue, const Engine::DateTime& maxValue) {
    double span = static_cast<double>(maxValue.Ticks() - minValue.Ticks());
    // The offset is cut to a whole tick: a span of 10 ticks and a draw of 0.59 move the result 5
    // ticks past minValue.
    int64_t ticks = minValue.Ticks() + static_cast<int64_t>(Rand().NextDouble() * span);
    return Engine::DateTime(ticks);
}

Engine::DateTime RandDateTime() { return RandDateTime(Engine::DateTime::MinValue, Engine::DateTime::MaxValue); }

Engine::Vector2 RandVector2(float min, float max) {
    // Named locals fix the draw order as x, then y. Passed as function arguments, the draws could
    // run in either order, and a seeded run could differ between compilers.
    float x = RandFloat(min, max);
    float y = RandFloat(min, max);
    return {x, y};
}
Engine::Vector2 RandVector2(const Engine::Vector2& from, const Engine::Vector2& to) {
    float x = RandFloat(from.X, to.X);
    float y = RandFloat(from.Y, to.Y);
    return {x, y};
}
Engine::Vector3 RandVector3(float min, float max) {
    float x = RandFloat(min, max);
    float y = RandFloat(min, max);
    float z = RandFloat(min, max);
    return {x, y, z};
}
Engine::Vector3 RandVector3(const Engine::Vector3& from, const Engine::Vector3& to) {
    float x = RandFloat(from.X, to.X);
    float y = RandFloat(from.Y, to.Y);
    float z = RandFloat(from.Z, to.Z);
    return {x, y, z};
}
Engine::Vector4 RandVector4(float min, float max) {
    float x = RandFloat(min, max);
    float y = RandFloat(min, max);
    float z = RandFloat(min, max);
    float w = RandFloat(min, max);
    return {x, y, z, w};
}
Engine::Vector4 RandVector4(const Engine::Vector4& from, const Engine::Vector4& to) {
    float x = RandFloat(from.X, to.X);
    float y = RandFloat(from.Y, to.Y);
    float z = RandFloat(from.Z, to.Z);
    float w = RandFloat(from.W, to.W);
    return {x, y, z, w};
}
Engine::Quaternion RandQuaternion(float min, float max) {
    Engine::Vector3 euler = RandVector3(min, max);
    return Engine::Quaternion::Euler(euler.X, euler.Y, euler.Z);
}
Engine::Quaternion RandQuaternion(const Engine::Quaternion& from, const Engine::Quaternion& to) {
    Engine::Vector4 v = RandVector4(Engine::Vector4(from.X, from.Y, from.Z, from.W), Engine::Vector4(to.X, to.Y, to.Z, to.W));
    return {v.X, v.Y, v.Z, v.W};
}
Engine::Color RandColor(float min, float max, float alpha) {
    Engine::Vector3 rgb = RandVector3(min, max);
    return {rgb.X, rgb.Y, rgb.Z, alpha};
}
Engine::Color RandColor256(float min, float max, float alpha) {
    Engine::Vector3 rgb = RandVector3(min, max);
    // Alpha is on the 0-255 scale too, so 255 means opaque here, while RandColor takes 1.
    return {rgb.X / 255.0f, rgb.Y / 255.0f, rgb.Z / 255.0f, alpha / 255.0f};
}

std::vector<int32_t> RandIntList(int32_t min, int32_t max, int32_t count, bool allowRepeat) {
    if (max < min) throw Engine::ArgumentException(String("max must not be below min."), String("max"));
    // The range 1 to 5 holds 5 values, so a count of 6 throws. Without repeats this check is what
    // lets the loop below end; the 64-bit sums keep the full int32 range from overflowing.
    if (int64_t(max) - int64_t(min) + 1 < int64_t(count))
        throw Engine::ArgumentOutOfRangeException(String("count"), String("count is larger than the range of values."));
    std::vector<int32_t> list;
    // A repeated value is thrown away and drawn again, so the number of draws varies and grows as
    // count nears the size of the range. A negative count gives an empty list.
    while (int64_t(list.size()) < int64_t(count)) {
        // max inclusive; drawn in 64 bits so that max = int32 max does not overflow
        auto v = static_cast<int32_t>(Rand().NextInt64(min, int64_t(max) + 1));
        if (allowRepeat || std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
    }
    return list;
}
std::vector<int32_t> RandIntArray(int32_t min, int32_t max, int32_t count, bool allowRepeat) {
    return RandIntList(min, max, count, allowRepeat);
}

String RandNumString(int32_t length) { return Pick(length, 10); }
String RandHexString(int32_t length) { return Pick(length, 16); }

String RandNumAndCharString(int32_t length, bool randUpOrLow) {
    if (length < 0) throw Engine::ArgumentOutOfRangeException(String("length"));
    std::u16string text;
    for (int32_t i = 0; i < length; ++i) {
        int32_t index = RandInt(0, 36);
        char16_t c = Char()[size_t(index)][0];
        // Digits stop at the index test and use no second draw. For letters, 5 to 9 out of 0 to 9
        // pass, so half become upper case.
        if (randUpOrLow && index > 9 && RandInt(0, 10) > 4) c = char16_t(c - u'a' + u'A');
        text += c;
    }
    return String(std::u16string_view(text));
}

String RandGuid() { return Engine::Guid::NewGuid().ToString(); }

String StringToRand(const String& str) {
    if (str.IsNull()) throw Engine::NullReferenceException();
    std::u16string chars(str.View());
    const int32_t n = static_cast<int32_t>(chars.size());
    // An empty text skips the loop, so RandInt is not asked for an index into nothing. Swaps only
    // move characters, so each keeps its number of occurrences.
    for (int32_t k = 0; k < 2 * n; ++k) {
        int32_t i = RandInt(0, n);
        int32_t j = RandInt(0, n);
        std::swap(chars[size_t(i)], chars[size_t(j)]);
    }
    return String(std::u16string_view(chars));
}

namespace Detail {

std::vector<rttr::variant> EnumValues(const rttr::type& enumType) {
    std::vector<rttr::variant> values;
    const std::vector<Engine::Reflection::EnumMember> members = Engine::Reflection::EnumMembers(enumType);
    // Comparing only with the previous member relies on equal values standing next to each other.
    // Bits 0, 1, 1, 2 give three values, and the first name registered in the run supplies the
    // variant.
    for (size_t i = 0; i < members.size(); ++i)
        if (i == 0 || members[i].Bits != members[i - 1].Bits) values.push_back(members[i].Value);
    if (values.empty()) throw Engine::InvalidOperationException("The enumeration has no registered members.");
    return values;
}
[[noreturn]] void ThrowIndex() { throw Engine::IndexOutOfRangeException(); }

// Weights 2, 3, 5 sum to 10, so the draw is 0 to 9: 0-1 picks index 0, 2-4 index 1 and 5-9 index
// 2. A zero weight leaves the running sum unchanged and is passed over.
size_t WeightedIndex(const std::vector<int32_t>& weights) {
    if (weights.empty()) throw Engine::ArgumentOutOfRangeException(String("weights"));
    int32_t sum = 0;
    for (int32_t w : weights) sum += w;
    // Returns before RandInt, so an all-zero list uses no draw.
    if (sum == 0) return 0;
    int32_t a = RandInt(0, sum);
    int32_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running > a) return i;
    }
    throw Engine::ArgumentOutOfRangeException(String("weights"));
}

size_t WeightedIndex(const std::vector<float>& weights) {
    if (weights.empty()) throw Engine::ArgumentOutOfRangeException(String("weights"));
    float sum = 0.0f;
    for (float w : weights) sum += w;
    float a = RandFloat(0.0f, sum);
    float running = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        // The comparison includes equality because the draw can round up to the sum itself, and
        // because all-zero weights draw 0 and must pick index 0. Both loops add in the same order,
        // so the last running sum matches the total.
        if (running >= a) return i;
    }
    throw Engine::ArgumentOutOfRangeException(String("weights"));
}
}  // namespace Detail

}  // namespace Veko::Util::RandUtil
