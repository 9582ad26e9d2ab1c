#pragma once
// Scalar nodes of the token tree.
#include <cstdint>

#include "framework/data/json/j_token.h"

namespace Veko::Data::Json {

class JValue : public JToken {
public:
    // The boxed value.
    virtual rttr::variant Value() const = 0;
    rttr::variant AsValue() const override { return Value(); }
    rttr::variant GetValue() const override { return Value(); }
    rttr::variant OptValue(const rttr::variant&) const override { return Value(); }

    // The implicit conversions of values to value nodes (a null string gives a JString holding null).
    static JValuePtr Of(bool value);
    static JValuePtr Of(int32_t value);
    static JValuePtr Of(int64_t value);
    static JValuePtr Of(float value);
    static JValuePtr Of(double value);
    static JValuePtr Of(const Engine::String& value);

protected:
    using JToken::JToken;
};

class JBool final : public JValue {
public:
    explicit JBool(bool value = false) noexcept : JValue(JType::Bool), value_(value) {}
    rttr::variant Value() const override { return value_; }
    bool Equals(const JToken& other) const override;
    int32_t GetHashCode() const override { return value_ ? 1 : 0; }
    Engine::String ToString() const override;
    void Write(JsonWriter& writer) const override;

    bool AsBool() const override { return value_; }
    std::optional<bool> GetBool() const override { return value_; }
    bool OptBool(bool) const override { return value_; }
    Engine::String OptString(const Engine::String&) const override { return ToString(); }
    using JToken::OptString;

private:
    bool value_;
};

// The four number classes share their accessors: each answers the int, long, float and double
// kinds by conversion (integers widen or keep their low bits; floating values truncate toward
// zero, NaN and values beyond the target's range giving its minimum, as the runtime's unchecked
// conversion does).
template <typename T>
class JNumber : public JValue {
public:
    rttr::variant Value() const override { return value_; }
    bool Equals(const JToken& other) const override;
    int32_t GetHashCode() const override;
    Engine::String ToString() const override;
    void Write(JsonWriter& writer) const override;

    int32_t AsInt() const override { return As<int32_t>(); }
    int64_t AsLong() const override { return As<int64_t>(); }
    float AsFloat() const override { return As<float>(); }
    double AsDouble() const override { return As<double>(); }
    std::optional<int32_t> GetInt() const override { return As<int32_t>(); }
    std::optional<int64_t> GetLong() const override { return As<int64_t>(); }
    std::optional<float> GetFloat() const override { return As<float>(); }
    std::optional<double> GetDouble() const override { return As<double>(); }
    int32_t OptInt(int32_t) const override { return As<int32_t>(); }
    int64_t OptLong(int64_t) const override { return As<int64_t>(); }
    float OptFloat(float) const override { return As<float>(); }
    double OptDouble(double) const override { return As<double>(); }
    Engine::String OptString(const Engine::String&) const override { return ToString(); }
    using JToken::OptString;

protected:
    explicit JNumber(T value) noexcept : JValue(JType::Number), value_(value) {}

private:
    template <typename To>
    To As() const;

    T value_;
};

class JInt final : public JNumber<int32_t> {
public:
    explicit JInt(int32_t value = 0) noexcept : JNumber(value) {}
};
class JLong final : public JNumber<int64_t> {
public:
    explicit JLong(int64_t value = 0) noexcept : JNumber(value) {}
};
class JFloat final : public JNumber<float> {
public:
    explicit JFloat(float value = 0) noexcept : JNumber(value) {}
};
class JDouble final : public JNumber<double> {
public:
    explicit JDouble(double value = 0) noexcept : JNumber(value) {}
};

extern template class JNumber<int32_t>;
extern template class JNumber<int64_t>;
extern template class JNumber<float>;
extern template class JNumber<double>;

class JString final : public JValue {
public:
    explicit JString(Engine::String value = Engine::String()) noexcept : JValue(JType::String), value_(std::move(value)) {}
    rttr::variant Value() const override { return value_; }
    bool Equals(const JToken& other) const override;
    int32_t GetHashCode() const override;
    Engine::String ToString() const override { return value_; }
    void Write(JsonWriter& writer) const override;

    Engine::String AsString() const override { return value_; }
    Engine::String GetString() const override { return value_; }
    Engine::String OptString(const Engine::String&) const override { return value_; }
    using JToken::OptString;
    // The text read as that type under the invariant culture; the default when it does not read.
    bool OptBool(bool defaultValue) const override;
    int32_t OptInt(int32_t defaultValue) const override;
    int64_t OptLong(int64_t defaultValue) const override;
    float OptFloat(float defaultValue) const override;
    double OptDouble(double defaultValue) const override;

private:
    Engine::String value_;
};

}  // namespace Veko::Data::Json
