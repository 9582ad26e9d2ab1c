/*
 * Wraps a float, double or decimal so that its storage holds masked bits while it still behaves as
 * a number. A layout struct supplies what depends on the number type: bit casts, mask, closeness,
 * stepping and text. The class template adds the state, one Bits value, and the operators. A read
 * unmasks a copy; a change computes on the plain value and stores the result masked again. The
 * mask comes from cGlobal::Key() on each access, so the key must stay the same between a write and
 * the reads that follow it.
 */
#pragma once
// Floating values kept scrambled in memory: the bit pattern, read as an integer of the same
// width, XOR (NOT Key) with the key widened with its sign; the decimal scrambles each 64-bit
// half. Comparison between two scrambled values allows the member's tolerance; comparison
// with a plain value through Equals is exact.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "framework/data/security/anti_cheat_value.h"
#include "framework/data/security/c_global.h"
#include "platform/lang/decimal.h"
#include "platform/lang/number_format.h"
#include "platform/lang/number_text.h"

namespace Veko::Data::Security {

namespace AntiCheatDetail {
// Widening with the sign comes before the NOT: key 5 gives 0xFFFFFFFFFFFFFFFA, key -6 gives 5.
inline uint64_t NotKey64() noexcept { return static_cast<uint64_t>(~static_cast<int64_t>(cGlobal::Key())); }
}  // namespace AntiCheatDetail

// Storage layouts: the plain value and its integer view(s) of the same bits.
struct FloatIntBytesUnion {
    using Plain = float;
    using Bits = uint32_t;
    static Bits ToBits(float v) noexcept { return std::bit_cast<Bits>(v); }
    static float FromBits(Bits b) noexcept { return std::bit_cast<float>(b); }
    // XOR with the same mask undoes itself, so this both hides and restores. With key 5 the mask
    // is 0xFFFFFFFA: 1.0f, bits 0x3F800000, is stored as 0xC07FFFFA, and a second pass gives
    // 0x3F800000 back.
    static Bits Scramble(Bits b) noexcept { return b ^ static_cast<Bits>(~cGlobal::Key()); }
    // Difference in single precision, compared in double.
    static bool Close(float a, float b) noexcept { return static_cast<double>(std::fabs(a - b)) < 1e-6; }
    // A NaN is never == to itself, hence the second test. Equal infinities match here but not in
    // Close, where their difference is a NaN.
    static bool Exact(float a, float b) noexcept { return a == b || (std::isnan(a) && std::isnan(b)); }
    // The sum is rounded to single precision, so a step can vanish in large values: 16777216 + 1
    // gives 16777216 again.
    static float Next(float v, int step) noexcept { return v + static_cast<float>(step); }
    static Engine::String Text(float v) { return Engine::NumberText::ToString(v); }
    static Engine::String Text(float v, const Engine::String& format) { return Engine::NumberFormatter::Format(v, format); }
    static Engine::String Text(float v, const Engine::String& format, const Engine::CultureInfo& culture) {
        return Engine::NumberFormatter::Format(v, format, culture);
    }
};

struct DoubleIntBytesUnion {
    using Plain = double;
    using Bits = uint64_t;
    static Bits ToBits(double v) noexcept { return std::bit_cast<Bits>(v); }
    static double FromBits(Bits b) noexcept { return std::bit_cast<double>(b); }
    static Bits Scramble(Bits b) noexcept { return b ^ AntiCheatDetail::NotKey64(); }
    // Comparing a NaN difference gives false, so a NaN is close to nothing, itself included.
    static bool Close(double a, double b) noexcept { return std::fabs(a - b) < 1e-8; }
    static bool Exact(double a, double b) noexcept { return a == b || (std::isnan(a) && std::isnan(b)); }
    static double Next(double v, int step) noexcept { return v + step; }
    static Engine::String Text(double v) { return Engine::NumberText::ToString(v); }
    static Engine::String Text(double v, const Engine::String& format) { return Engine::NumberFormatter::Format(v, format); }
    static Engine::String Text(double v, const Engine::String& format, const Engine::CultureInfo& culture) {
        return Engine::NumberFormatter::Format(v, format, culture);
    }
};

struct DecimalIntBytesUnion {
    using Plain = Engine::Decimal;
    struct Bits {
        uint64_t a = 0;
        uint64_t b = 0;
        friend bool operator==(const Bits&, const Bits&) = default;
    };
    // bit_cast needs both conditions. As the raw bits are copied, a decimal comes back with the
    // same representation, not merely an equal value.
    static_assert(std::is_trivially_copyable_v<Engine::Decimal> && sizeof(Engine::Decimal) == sizeof(Bits));
    static Bits ToBits(const Engine::Decimal& v) noexcept { return std::bit_cast<Bits>(v); }
    static Engine::Decimal FromBits(Bits b) noexcept { return std::bit_cast<Engine::Decimal>(b); }
    // Both halves take the same 64-bit mask, so a second pass restores each of them.
    static Bits Scramble(Bits b) noexcept { return {b.a ^ AntiCheatDetail::NotKey64(), b.b ^ AntiCheatDetail::NotKey64()}; }
    // |a - b| < 0.000001 (1 at scale 6); the subtraction itself may overflow, as decimals do.
    static bool Close(const Engine::Decimal& a, const Engine::Decimal& b) {
        return Engine::Decimal::Abs(a - b) < Engine::Decimal(1, 0, 0, false, 6);
    }
    static bool Exact(const Engine::Decimal& a, const Engine::Decimal& b) noexcept { return a == b; }
    // OverflowException past the largest decimal.
    static Engine::Decimal Next(const Engine::Decimal& v, int step) { return v + Engine::Decimal(step); }
    // The invariant culture is passed explicitly because the default text must not vary with the
    // current culture.
    static Engine::String Text(const Engine::Decimal& v) { return v.ToString(Engine::CultureInfo::InvariantCulture()); }
    static Engine::String Text(const Engine::Decimal& v, const Engine::String& format) { return v.ToString(format); }
    static Engine::String Text(const Engine::Decimal& v, const Engine::String& format, const Engine::CultureInfo& culture) {
        return v.ToString(format, culture);
    }
};

// The class passes itself to AntiCheatScalar, whose conversions and ordering fetch the number
// through Value(). That getter must stay accessible to the base.
template <typename Layout>
class AntiCheatFloating : public AntiCheatScalar<AntiCheatFloating<Layout>, typename Layout::Plain> {
public:
    using T = typename Layout::Plain;

private:
    using Scalar = AntiCheatScalar<AntiCheatFloating<Layout>, T>;
    using Bits = typename Layout::Bits;

public:
    // Leaves zero bits in storage, which read back as the mask and not as 0: with key 5 a default
    // cFloat unmasks to 0xFFFFFFFA, a NaN. A meaningful read needs a write first.
    AntiCheatFloating() noexcept = default;
    AntiCheatFloating(T value) noexcept : value_(Layout::Scramble(Layout::ToBits(value))) {}  // NOLINT: implicit
    // A saved float converts as its current value.
    template <typename S>
        requires(std::is_same_v<Layout, FloatIntBytesUnion> && std::is_same_v<S, Persistent::sFloat>)
    AntiCheatFloating(const S& saved) : AntiCheatFloating(static_cast<T>(saved.Value())) {}  // NOLINT
    explicit AntiCheatFloating(const SerializationInfo& info);

    T Value() const noexcept { return Layout::FromBits(Layout::Scramble(value_)); }
    // Apart from the constructor taking a T, this is where plain values enter storage; the
    // operators and the deserialising constructor all come through here.
    void Value(T value) noexcept { value_ = Layout::Scramble(Layout::ToBits(value)); }
    // Lets a member stand wherever a T is expected. The result is an ordinary, unscrambled number.
    operator T() const noexcept { return Value(); }

    // Nothing is parsed and nothing can fail, despite the name: this scrambles a plain value and
    // TryParseSource unscrambles one. Both are registered for reflection under these names.
    static AntiCheatFloating TryParseAntiCheat(T value) noexcept { return AntiCheatFloating(value); }
    static T TryParseSource(AntiCheatFloating value) noexcept { return value.Value(); }

    AntiCheatFloating& operator++() { return Step(1); }
    AntiCheatFloating& operator--() { return Step(-1); }
    // The copy duplicates the scrambled storage, so it still reads as the old value: from 1.5, x++
    // returns 1.5 and leaves 2.5.
    AntiCheatFloating operator++(int) {
        AntiCheatFloating before = *this;
        ++*this;
        return before;
    }
    AntiCheatFloating operator--(int) {
        AntiCheatFloating before = *this;
        --*this;
        return before;
    }
    // The new value is worked out before Set runs, so if a decimal operation throws, the stored
    // value stays as it was. The same holds for the three operators below.
    AntiCheatFloating& operator+=(T v) { return Set(Value() + v); }
    AntiCheatFloating& operator-=(T v) { return Set(Value() - v); }
    AntiCheatFloating& operator*=(T v) { return Set(Value() * v); }
    AntiCheatFloating& operator/=(T v) { return Set(Value() / v); }

    // Within the tolerance; != is its exact negation (so true when a NaN is involved).
    friend bool operator==(const AntiCheatFloating& a, const AntiCheatFloating& b) { return Layout::Close(a.Value(), b.Value()); }
    // As the plain operand made scrambled first, hence with the tolerance.
    template <AntiCheatDetail::PlainNumber V>
        requires(!std::is_same_v<T, Engine::Decimal>)
    friend bool operator==(const AntiCheatFloating& a, V b) {
        // The operand is converted to T before comparing, so its extra precision is lost:
        // cFloat(16777216.0f) == 16777217 is true, as the integer becomes 16777216.0f.
        return Layout::Close(a.Value(), static_cast<T>(b));
    }
    // Decimal is a class type, which PlainNumber rejects, so it needs an overload of its own.
    friend bool operator==(const AntiCheatFloating& a, const Engine::Decimal& b)
        requires std::is_same_v<T, Engine::Decimal>
    {
        return Layout::Close(a.Value(), b);
    }
    // The argument type decides the rule. For cFloat(1.0f), Equals(cFloat(1.0000005f)) is true
    // within the tolerance, while Equals(1.0000005f) takes the T overload and is false. The using
    // declaration below keeps the base's boxed overload visible, which these two would otherwise
    // hide.
    bool Equals(const AntiCheatFloating& other) const { return *this == other; }
    // Exact, a NaN equalling a NaN.
    bool Equals(T other) const { return Layout::Exact(Value(), other); }
    using Scalar::Equals;

    // Works from the plain value, so the input to the hash does not depend on the key.
    int32_t GetHashCode() const { return AntiCheatDetail::PlainHash(Value()); }
    // Culture-independent default text ("1.5" everywhere).
    Engine::String ToString() const { return Layout::Text(Value()); }
    // The culture is accepted but ignored; only the overload taking both a format and a culture
    // uses the one passed in.
    Engine::String ToString(const Engine::CultureInfo&) const { return ToString(); }
    // Under the current culture.
    Engine::String ToString(const Engine::String& format) const { return Layout::Text(Value(), format); }
    Engine::String ToString(const Engine::String& format, const Engine::CultureInfo& provider) const {
        return Layout::Text(Value(), format, provider);
    }

    void GetObjectData(SerializationInfo& info) const;

private:
    AntiCheatFloating& Set(T v) {
        Value(v);
        return *this;
    }
    AntiCheatFloating& Step(int step) { return Set(Layout::Next(Value(), step)); }

    Bits value_{};
};

using cFloat = AntiCheatFloating<FloatIntBytesUnion>;
using cDouble = AntiCheatFloating<DoubleIntBytesUnion>;
using cDecimal = AntiCheatFloating<DecimalIntBytesUnion>;

// Keeps including files from instantiating these classes implicitly; the definitions come from
// anti_cheat_floating.cpp, whose list of layouts must match this one.
extern template class AntiCheatFloating<FloatIntBytesUnion>;
extern template class AntiCheatFloating<DoubleIntBytesUnion>;
extern template class AntiCheatFloating<DecimalIntBytesUnion>;

}  // namespace Veko::Data::Security

// A member and its plain number give the same std::hash result, whatever the key.
template <typename Layout>
struct std::hash<Veko::Data::Security::AntiCheatFloating<Layout>> {
    size_t operator()(const Veko::Data::Security::AntiCheatFloating<Layout>& v) const noexcept {
        return std::hash<typename Layout::Plain>()(v.Value());
    }
};
