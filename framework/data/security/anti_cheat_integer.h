#pragma once
// Integers kept scrambled in memory: storage = value XOR (NOT Key) at the member's width; the
// rule is its own inverse. Never-written (zero) storage reads as NOT Key, not as 0.
#include <cstdint>
#include <functional>
#include <type_traits>

#include "framework/data/security/anti_cheat_value.h"
#include "framework/data/security/c_global.h"
#include "platform/lang/number_format.h"
#include "platform/lang/number_text.h"

namespace Veko::Data::Security {

template <typename T>
concept AntiCheatIntegral = std::is_same_v<T, uint8_t> || std::is_same_v<T, char16_t> || std::is_same_v<T, int16_t> ||
                            std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>;

template <AntiCheatIntegral T>
class AntiCheatInteger : public AntiCheatScalar<AntiCheatInteger<T>, T> {
    using Scalar = AntiCheatScalar<AntiCheatInteger<T>, T>;
    using Bits = std::make_unsigned_t<T>;
    // Arithmetic width that cannot overflow into undefined behaviour for the narrow types.
    using Wide = std::conditional_t<(sizeof(T) < sizeof(uint32_t)), uint32_t, Bits>;
    static constexpr bool Steps = !std::is_same_v<T, uint8_t> && !std::is_same_v<T, char16_t>;

public:
    AntiCheatInteger() noexcept = default;
    AntiCheatInteger(T value) noexcept : value_(Scramble(value)) {}  // NOLINT: implicit, as the plain type
    // A saved integer converts as its current value.
    template <typename S>
        requires(std::is_same_v<T, int32_t> && std::is_same_v<S, Persistent::sInt>)
    AntiCheatInteger(const S& saved) : AntiCheatInteger(static_cast<T>(saved.Value())) {}  // NOLINT
    // Rebuilds from the plain "Value" entry under this run's key.
    explicit AntiCheatInteger(const SerializationInfo& info);

    T Value() const noexcept { return Scramble(value_); }
    void Value(T value) noexcept { value_ = Scramble(value); }
    operator T() const noexcept { return Value(); }

    static AntiCheatInteger TryParseAntiCheat(T value) noexcept { return AntiCheatInteger(value); }
    static T TryParseSource(AntiCheatInteger value) noexcept { return value.Value(); }
    static AntiCheatInteger Encode(T value) noexcept { return AntiCheatInteger(value); }
    static T Decode(AntiCheatInteger value) noexcept { return value.Value(); }
    // The storage word of a plain value and back (the same operation).
    static int32_t InternalEncode(int32_t value) noexcept
        requires std::is_same_v<T, int32_t>
    {
        return Scramble(value);
    }
    static int32_t InternalDecode(int32_t value) noexcept
        requires std::is_same_v<T, int32_t>
    {
        return Scramble(value);
    }

    // Wrap at the type's range.
    AntiCheatInteger& operator++() noexcept
        requires Steps
    {
        return Add(1);
    }
    AntiCheatInteger& operator--() noexcept
        requires Steps
    {
        return Add(static_cast<Wide>(-1));
    }
    AntiCheatInteger operator++(int) noexcept
        requires Steps
    {
        AntiCheatInteger before = *this;
        ++*this;
        return before;
    }
    AntiCheatInteger operator--(int) noexcept
        requires Steps
    {
        AntiCheatInteger before = *this;
        --*this;
        return before;
    }
    AntiCheatInteger& operator+=(T v) noexcept { return Add(static_cast<Wide>(static_cast<Bits>(v))); }
    AntiCheatInteger& operator-=(T v) noexcept { return Add(static_cast<Wide>(0u - static_cast<Wide>(static_cast<Bits>(v)))); }
    AntiCheatInteger& operator*=(T v) noexcept {
        Value(static_cast<T>(static_cast<Bits>(static_cast<Wide>(static_cast<Bits>(Value())) *
                                               static_cast<Wide>(static_cast<Bits>(v)))));
        return *this;
    }

    // Storage words are equal exactly when the plain values are, within one run.
    friend bool operator==(const AntiCheatInteger& a, const AntiCheatInteger& b) noexcept { return a.value_ == b.value_; }
    template <AntiCheatDetail::PlainNumber V>
    friend bool operator==(const AntiCheatInteger& a, V b) noexcept {
        return AntiCheatDetail::NumberEqual(a.Value(), b);
    }
    bool Equals(const AntiCheatInteger& other) const noexcept { return *this == other; }
    bool Equals(T other) const noexcept { return Value() == other; }
    using Scalar::Equals;

    int32_t GetHashCode() const { return AntiCheatDetail::PlainHash(Value()); }
    Engine::String ToString() const {
        if constexpr (std::is_same_v<T, char16_t>)
            return Engine::String(1, Value());
        else
            return Engine::NumberText::ToString(Value());
    }
    Engine::String ToString(const Engine::CultureInfo&) const { return ToString(); }
    Engine::String ToString(const Engine::String& format, const Engine::CultureInfo& provider) const
        requires(!std::is_same_v<T, char16_t>)
    {
        return Engine::NumberFormatter::Format(Value(), format, provider);
    }

    // Writes the plain value under "Value".
    void GetObjectData(SerializationInfo& info) const;

private:
    static T Scramble(T v) noexcept {
        // The key widened with its sign, so for 64 bits the high half of NOT Key is all ones.
        const auto notKey = static_cast<Bits>(~static_cast<int64_t>(cGlobal::Key()));
        return static_cast<T>(static_cast<Bits>(static_cast<Bits>(v) ^ notKey));
    }
    AntiCheatInteger& Add(Wide delta) noexcept {
        Value(static_cast<T>(static_cast<Bits>(static_cast<Wide>(static_cast<Bits>(Value())) + delta)));
        return *this;
    }

    T value_{};
};

using cByte = AntiCheatInteger<uint8_t>;
using cChar = AntiCheatInteger<char16_t>;
using cShort = AntiCheatInteger<int16_t>;
using cInt = AntiCheatInteger<int32_t>;
using cLong = AntiCheatInteger<int64_t>;

extern template class AntiCheatInteger<uint8_t>;
extern template class AntiCheatInteger<char16_t>;
extern template class AntiCheatInteger<int16_t>;
extern template class AntiCheatInteger<int32_t>;
extern template class AntiCheatInteger<int64_t>;

}  // namespace Veko::Data::Security

template <typename T>
struct std::hash<Veko::Data::Security::AntiCheatInteger<T>> {
    size_t operator()(const Veko::Data::Security::AntiCheatInteger<T>& v) const noexcept { return std::hash<T>()(v.Value()); }
};
