#pragma once
// The four scalar forms of SaveValueT. Arithmetic reads and writes nothing; ++ and -- write
// through and yield the same object. Comparison is between the two values.
#include <cstdint>

#include "framework/data/persistent/save_value.h"
#include "framework/data/security/anti_cheat_bool.h"
#include "framework/data/security/anti_cheat_floating.h"
#include "framework/data/security/anti_cheat_integer.h"
#include "framework/data/security/anti_cheat_value.h"
#include "platform/lang/boxed.h"
#include "platform/lang/convert.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/exceptions.h"

namespace Veko::Data::Persistent {

// The runtime's value-conversion interface of the four forms: each conversion reads Value and
// converts it with the runtime's standard conversion of the held type in the current culture
// (the provider is ignored); GetTypeCode answers Int32 for all four, whatever they hold.
template <typename Self, typename T>
class SavedConvertible {
public:
    Security::TypeCode GetTypeCode() const noexcept { return Security::TypeCode::Int32; }

#define VEKO_SAVED_CONVERT(Name, To)                                                                   \
    To Name(const Engine::CultureInfo& = Engine::CultureInfo::CurrentCulture()) const {                \
        return Engine::Convert::Name(Held());                                                          \
    }
    VEKO_SAVED_CONVERT(ToBoolean, bool)
    VEKO_SAVED_CONVERT(ToChar, char16_t)
    VEKO_SAVED_CONVERT(ToSByte, int8_t)
    VEKO_SAVED_CONVERT(ToByte, uint8_t)
    VEKO_SAVED_CONVERT(ToInt16, int16_t)
    VEKO_SAVED_CONVERT(ToUInt16, uint16_t)
    VEKO_SAVED_CONVERT(ToInt32, int32_t)
    VEKO_SAVED_CONVERT(ToUInt32, uint32_t)
    VEKO_SAVED_CONVERT(ToInt64, int64_t)
    VEKO_SAVED_CONVERT(ToUInt64, uint64_t)
    VEKO_SAVED_CONVERT(ToSingle, float)
    VEKO_SAVED_CONVERT(ToDouble, double)
    VEKO_SAVED_CONVERT(ToDecimal, Engine::Decimal)
#undef VEKO_SAVED_CONVERT
    // Always an InvalidCastException, also for a text value.
    Engine::DateTime ToDateTime(const Engine::CultureInfo& = Engine::CultureInfo::CurrentCulture()) const {
        throw Engine::InvalidCastException(Engine::String("Invalid cast from '") +
                                           Engine::Boxed::TypeName(rttr::type::get<T>()) +
                                           Engine::String("' to 'DateTime'."));
    }
    Engine::String ToString(const Engine::CultureInfo&) const { return static_cast<const Self&>(*this).ToString(); }
    // The value as `type` by the standard conversion (current culture).
    rttr::variant ToType(const rttr::type& type, const Engine::CultureInfo& = Engine::CultureInfo::CurrentCulture()) const {
        return Engine::Convert::ChangeType(rttr::variant(Held()), type);
    }
    // The held value's hash.
    int32_t GetHashCode() const { return Engine::Boxed::GetHashCode(rttr::variant(Held())); }

private:
    T Held() const { return static_cast<const Self&>(*this).Value(); }
};

// Shared operations of the numeric forms.
template <typename Self, typename T>
class SavedNumber : public SaveValueT<T>, public SavedConvertible<Self, T> {
public:
    using SavedConvertible<Self, T>::ToString;
    operator T() const { return this->Value(); }
    T operator+(T v) const { return this->Value() + v; }
    T operator-(T v) const { return this->Value() - v; }
    T operator*(T v) const { return this->Value() * v; }
    // Integer division truncates toward zero; a zero divisor is the caller's fault.
    T operator/(T v) const { return this->Value() / v; }
    Self& operator++() {
        this->Value(static_cast<T>(this->Value() + T(1)));
        return static_cast<Self&>(*this);
    }
    Self& operator--() {
        this->Value(static_cast<T>(this->Value() - T(1)));
        return static_cast<Self&>(*this);
    }
    friend bool operator==(const Self& a, const Self& b) { return a.Value() == b.Value(); }
    bool Equals(T other) const { return this->Value() == other; }
    Engine::String ToString() const {
        return Engine::Convert::ToString(this->Value(), Engine::CultureInfo::InvariantCulture());
    }

protected:
    using SaveValueT<T>::SaveValueT;
};

class sInt : public SavedNumber<sInt, int32_t> {
public:
    sInt(Engine::String key, int32_t defaultValue) : SavedNumber(std::move(key), defaultValue) {}
    using SaveValueT::Value;
    using SavedNumber::Equals;
    // A scrambled integer made from Value equals `other`.
    bool Equals(const Security::cInt& other) const { return Security::cInt(Value()) == other; }
    // Wraps at the 32-bit range, as the runtime's unchecked arithmetic does.
    sInt& operator++() {
        Value(static_cast<int32_t>(static_cast<uint32_t>(Value()) + 1u));
        return *this;
    }
    sInt& operator--() {
        Value(static_cast<int32_t>(static_cast<uint32_t>(Value()) - 1u));
        return *this;
    }
};

class sFloat : public SavedNumber<sFloat, float> {
public:
    sFloat(Engine::String key, float defaultValue) : SavedNumber(std::move(key), defaultValue) {}
    using SavedNumber::Equals;
    bool Equals(const Security::cFloat& other) const { return Security::cFloat(Value()) == other; }
};

class sBool : public SaveValueT<bool>, public SavedConvertible<sBool, bool> {
public:
    using SavedConvertible::ToString;
    sBool(Engine::String key, bool defaultValue) : SaveValueT(std::move(key), defaultValue) {}
    operator bool() const { return Value(); }
    operator Security::cBool() const { return Security::cBool(Value()); }
    friend bool operator==(const sBool& a, const sBool& b) { return a.Value() == b.Value(); }
    bool Equals(bool other) const { return Value() == other; }
    bool Equals(const Security::cBool& other) const { return Security::cBool(Value()) == other; }
    Engine::String ToString() const { return Engine::String(Value() ? "True" : "False"); }
};

class sString : public SaveValueT<Engine::String>, public SavedConvertible<sString, Engine::String> {
public:
    using SavedConvertible::ToString;
    sString(Engine::String key, Engine::String defaultValue) : SaveValueT(std::move(key), std::move(defaultValue)) {}
    operator Engine::String() const { return Value(); }
    // Ordinal; two absent texts are equal.
    friend bool operator==(const sString& a, const sString& b) { return a.Value() == b.Value(); }
    bool Equals(const Engine::String& other) const { return Value() == other; }
    Engine::String ToString() const { return Value(); }
};

}  // namespace Veko::Data::Persistent
