#pragma once
// The four scalar forms of SaveValueT. Arithmetic reads and writes nothing; ++ and -- write
// through and yield the same object. Comparison is between the two values.
#include <cstdint>

#include "framework/data/persistent/save_value.h"
#include "framework/data/security/anti_cheat_bool.h"
#include "platform/lang/convert.h"

namespace Veko::Data::Persistent {

// Shared operations of the numeric forms.
template <typename Self, typename T>
class SavedNumber : public SaveValueT<T> {
public:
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
};

class sBool : public SaveValueT<bool> {
public:
    sBool(Engine::String key, bool defaultValue) : SaveValueT(std::move(key), defaultValue) {}
    operator bool() const { return Value(); }
    operator Security::cBool() const { return Security::cBool(Value()); }
    friend bool operator==(const sBool& a, const sBool& b) { return a.Value() == b.Value(); }
    bool Equals(bool other) const { return Value() == other; }
    bool Equals(const Security::cBool& other) const { return Security::cBool(Value()) == other; }
    Engine::String ToString() const { return Engine::String(Value() ? "True" : "False"); }
};

class sString : public SaveValueT<Engine::String> {
public:
    sString(Engine::String key, Engine::String defaultValue) : SaveValueT(std::move(key), std::move(defaultValue)) {}
    operator Engine::String() const { return Value(); }
    // Ordinal; two absent texts are equal.
    friend bool operator==(const sString& a, const sString& b) { return a.Value() == b.Value(); }
    bool Equals(const Engine::String& other) const { return Value() == other; }
    Engine::String ToString() const { return Value(); }
};

}  // namespace Veko::Data::Persistent
