#pragma once
// A small tagged value: one of twelve kinds in a 16-byte overlay beside a kind tag. Equality and
// hashing read the first eight bytes whatever the kind, so stale bytes behind a narrow member show.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <rttr/variant.h>

#include "platform/lang/convert.h"
#include "platform/lang/decimal.h"
#include "platform/lang/string.h"

namespace Veko::Data {

enum class VariantType : uint32_t {
    Null = 0,
    Boolean = 1,
    Byte = 2,
    UInt16 = 3,
    Int16 = 4,
    UInt32 = 5,
    Int32 = 6,
    UInt64 = 7,
    Int64 = 8,
    Float32 = 9,
    Float64 = 10,
    Float128 = 11,
    String = 12,
};

// Every member starts at byte 0. The text member is the address of the text's shared buffer; the
// text itself is kept alive beside the overlay so that copying the bytes never leaves it dangling.
struct VariantInternal {
    union {
        bool Boolean;
        uint8_t Byte;
        uint16_t UInt16;
        int16_t Int16;
        uint32_t UInt32;
        int32_t Int32;
        uint64_t UInt64;
        int64_t Int64;
        float Float32;
        double Float64;
        Engine::Decimal Float128;
        const void* StringReference;
        uint8_t Bytes[16];
    };

    VariantInternal() noexcept : Bytes{} {}

    // The text whose buffer the first bytes name; null when they are zero. Bytes that name no
    // text held here (another member wrote over them) are an InvalidCastException rather than a
    // read through a stray address.
    Engine::String GetString() const;
    // Writes the text's buffer address at byte 0 and keeps the text; the other bytes stay.
    void SetString(const Engine::String& text);

    int64_t FirstWord() const noexcept {
        int64_t word;
        std::memcpy(&word, Bytes, sizeof word);
        return word;
    }
    bool Equals(const VariantInternal& obj) const noexcept { return FirstWord() == obj.FirstWord(); }
    bool Equals(const rttr::variant& obj) const;
    int32_t GetHashCode() const noexcept;
    friend bool operator==(const VariantInternal& a, const VariantInternal& b) noexcept { return a.Equals(b); }
    friend bool operator!=(const VariantInternal& a, const VariantInternal& b) noexcept { return !a.Equals(b); }

private:
    Engine::String text_;
};
static_assert(sizeof(Engine::Decimal) == 16);

class VariantValue {
public:
    VariantType Type = VariantType::Null;

    VariantValue() noexcept = default;
    VariantValue(bool value) { Set(value); }
    VariantValue(uint8_t value) { Set(value); }
    VariantValue(uint16_t value) { Set(value); }
    VariantValue(int16_t value) { Set(value); }
    VariantValue(uint32_t value) { Set(value); }
    VariantValue(int32_t value) { Set(value); }
    VariantValue(uint64_t value) { Set(value); }
    VariantValue(int64_t value) { Set(value); }
    VariantValue(float value) { Set(value); }
    VariantValue(double value) { Set(value); }
    VariantValue(const Engine::Decimal& value) { Set(value); }
    VariantValue(const Engine::String& value) { Set(value); }
    // Text: without this a literal would take the bool form (a pointer converts to bool).
    VariantValue(const char* value) { Set(Engine::String(value)); }
    VariantValue(const char16_t* value) { Set(Engine::String(value)); }

    VariantInternal GetValue() const { return storage_; }
    // Replaces all sixteen bytes; the kind stays.
    void SetValue(const VariantInternal& value) { storage_ = value; }

    // The storage read as the given kind, without looking at Type; invalid (absent) for Null,
    // for a kind outside 1..12 and for a null text.
    rttr::variant Get(VariantType variantType) const;
    rttr::variant Get() const { return Get(Type); }
    // Get() converted to `type` under the current culture; absent stays absent.
    rttr::variant Get(const rttr::type& type) const;

    // Get() converted to T under the current culture; T's default when Get() is absent. The
    // conversion's errors (format, overflow, invalid cast) reach the caller.
    template <typename T>
    T Get() const {
        const rttr::variant value = Get();
        if constexpr (std::is_same_v<T, rttr::variant>) {
            return value;
        } else {
            if (!value.is_valid()) return T{};
            if (value.template is_type<T>()) return value.template get_value<T>();
            const rttr::variant converted = Engine::Convert::ChangeType(value, rttr::type::get<T>());
            if (!converted.is_valid()) return T{};
            return converted.template get_value<T>();
        }
    }

    // The static type decides; an absent text or object makes the kind Null and keeps the bytes;
    // a type outside the twelve (the general object type included) changes nothing.
    template <typename T>
    void Set(const T& value) {
        if constexpr (std::is_convertible_v<const T&, const char*> || std::is_convertible_v<const T&, const char16_t*>) {
            Set(Engine::String(value));  // a literal is text
        } else if constexpr (std::is_same_v<T, rttr::variant>) {
            if (!value.is_valid() || (value.template is_type<Engine::String>() && value.template get_value<Engine::String>().IsNull()))
                Type = VariantType::Null;
        } else if constexpr (std::is_same_v<T, bool>) {
            Write(VariantType::Boolean, value);
        } else if constexpr (std::is_same_v<T, uint8_t>) {
            Write(VariantType::Byte, value);
        } else if constexpr (std::is_same_v<T, uint16_t>) {
            Write(VariantType::UInt16, value);
        } else if constexpr (std::is_same_v<T, int16_t>) {
            Write(VariantType::Int16, value);
        } else if constexpr (std::is_same_v<T, uint32_t>) {
            Write(VariantType::UInt32, value);
        } else if constexpr (std::is_same_v<T, int32_t>) {
            Write(VariantType::Int32, value);
        } else if constexpr (std::is_same_v<T, uint64_t>) {
            Write(VariantType::UInt64, value);
        } else if constexpr (std::is_same_v<T, int64_t>) {
            Write(VariantType::Int64, value);
        } else if constexpr (std::is_same_v<T, float>) {
            Write(VariantType::Float32, value);
        } else if constexpr (std::is_same_v<T, double>) {
            Write(VariantType::Float64, value);
        } else if constexpr (std::is_same_v<T, Engine::Decimal>) {
            Write(VariantType::Float128, value);
        } else if constexpr (std::is_same_v<T, Engine::String>) {
            if (value.IsNull()) {
                Type = VariantType::Null;
                return;
            }
            storage_.SetString(value);
            Type = VariantType::String;
        }
    }

    operator bool() const { return Get<bool>(); }
    operator uint8_t() const { return Get<uint8_t>(); }
    operator uint16_t() const { return Get<uint16_t>(); }
    operator int16_t() const { return Get<int16_t>(); }
    operator uint32_t() const { return Get<uint32_t>(); }
    operator int32_t() const { return Get<int32_t>(); }
    operator uint64_t() const { return Get<uint64_t>(); }
    operator int64_t() const { return Get<int64_t>(); }
    operator float() const { return Get<float>(); }
    operator double() const { return Get<double>(); }
    operator Engine::Decimal() const { return Get<Engine::Decimal>(); }
    operator Engine::String() const { return Get<Engine::String>(); }

    // The left operand's kind decides how both are read and the kind of the result. Integer
    // division by zero is a DivideByZeroException and the smallest signed value divided by -1
    // an OverflowException, as the runtime's checked division gives them.
    friend VariantValue operator+(const VariantValue& a, const VariantValue& b);
    friend VariantValue operator-(const VariantValue& a, const VariantValue& b);
    friend VariantValue operator*(const VariantValue& a, const VariantValue& b);
    friend VariantValue operator/(const VariantValue& a, const VariantValue& b);

    static VariantValue Increment(const VariantValue& v);
    static VariantValue Decrement(const VariantValue& v);
    VariantValue& operator++() { return *this = Increment(*this); }
    VariantValue& operator--() { return *this = Decrement(*this); }
    VariantValue operator++(int) {
        VariantValue old = *this;
        *this = Increment(*this);
        return old;
    }
    VariantValue operator--(int) {
        VariantValue old = *this;
        *this = Decrement(*this);
        return old;
    }

    bool Equals(const VariantValue& obj) const noexcept { return Type == obj.Type && storage_.Equals(obj.storage_); }
    bool Equals(const rttr::variant& obj) const;
    int32_t GetHashCode() const noexcept { return storage_.GetHashCode(); }
    // The text of Get(); an absent value is a NullReferenceException, as asking null for its text is.
    Engine::String ToString() const;

private:
    template <typename T>
    void Write(VariantType kind, const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= 16);
        std::memcpy(storage_.Bytes, &value, sizeof(T));
        Type = kind;
    }

    VariantInternal storage_;
};

}  // namespace Veko::Data
