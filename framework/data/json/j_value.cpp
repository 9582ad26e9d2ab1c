/*
 * Gives the scalar nodes their factories, equality, hashing, text form and conversions. A node is
 * built through JValue::Of, keeps its value unchanged, and hands it to a JsonWriter in Write.
 * Number nodes convert through the one As template, while string nodes parse their text again on
 * each Opt call. Equality is tied to the node class, and the hashes follow it: nodes that compare
 * equal give the same hash.
 */
#include "framework/data/json/j_value.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "framework/data/json/json_writer.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/number_parse.h"
#include "platform/lang/number_text.h"

namespace Veko::Data::Json {
using Engine::String;

JValuePtr JValue::Of(bool value) { return std::make_shared<JBool>(value); }
JValuePtr JValue::Of(int32_t value) { return std::make_shared<JInt>(value); }
JValuePtr JValue::Of(int64_t value) { return std::make_shared<JLong>(value); }
JValuePtr JValue::Of(float value) { return std::make_shared<JFloat>(value); }
JValuePtr JValue::Of(double value) { return std::make_shared<JDouble>(value); }
JValuePtr JValue::Of(const String& value) { return std::make_shared<JString>(value); }

bool JBool::Equals(const JToken& other) const {
    const auto* b = dynamic_cast<const JBool*>(&other);
    return b && b->value_ == value_;
}
String JBool::ToString() const { return Engine::NumberText::ToString(value_); }
void JBool::Write(JsonWriter& writer) const { writer.Write(value_); }

template <typename T>
template <typename To>
To JNumber<T>::As() const {
    // Only a floating value going to an integer needs a range check, because C++ leaves that cast
    // undefined when the result does not fit. Integer to integer keeps the low bits: a JLong
    // 4294967297 read as int32 gives 1.
    if constexpr (std::is_integral_v<To> && std::is_floating_point_v<T>) {
        constexpr T low = static_cast<T>(std::numeric_limits<To>::min());
        // The lowest integer is a power of two, so low and -low are exact in float and double,
        // which the highest integer is not. For int32, 3e9 is not below 2147483648 and gives
        // -2147483648; NaN fails both comparisons and lands here too; -2.9 passes and becomes -2.
        if (!(value_ >= low && value_ < -low)) return std::numeric_limits<To>::min();
    }
    return static_cast<To>(value_);
}

template <typename T>
bool JNumber<T>::Equals(const JToken& other) const {
    // Only nodes of the same class compare: a JInt 1 is not a JLong 1.
    if (typeid(other) != typeid(*this)) return false;
    // The downcast relies on the typeid test above.
    const T o = static_cast<const JNumber<T>&>(other).value_;
    if constexpr (std::is_floating_point_v<T>) {
        // NaN differs from itself under ==, so without this a NaN node would not even equal
        // itself.
        if (std::isnan(value_) && std::isnan(o)) return true;
    }
    return o == value_;
}

template <typename T>
int32_t JNumber<T>::GetHashCode() const {
    if constexpr (std::is_floating_point_v<T>) {
        if (value_ == 0) return 0;  // 0 and -0 are equal
        if (std::isnan(value_)) return -1;
        return static_cast<int32_t>(std::hash<T>{}(value_));
    } else {
        // Folds the high half into the low one: 5 gives 5, 4294967296 gives 1, and -1 gives 0.
        return static_cast<int32_t>(static_cast<int64_t>(value_) ^ (static_cast<int64_t>(value_) >> 32));
    }
}

template <typename T>
String JNumber<T>::ToString() const {
    return Engine::NumberText::ToString(value_);
}

template <typename T>
void JNumber<T>::Write(JsonWriter& writer) const {
    writer.Write(value_);
}

// The header declares these four as extern templates, so other translation units link to the
// bodies generated here. A new number type needs an entry in both places.
template class JNumber<int32_t>;
template class JNumber<int64_t>;
template class JNumber<float>;
template class JNumber<double>;

// Member templates are not part of a class's explicit instantiation: instantiate every accessor
// the inline As*/Get*/Opt* overrides call, or a caller that inlines them has nothing to link to.
#define VEKO_JNUMBER_AS(T)                                 \
    template int32_t JNumber<T>::As<int32_t>() const;      \
    template int64_t JNumber<T>::As<int64_t>() const;      \
    template float JNumber<T>::As<float>() const;          \
    template double JNumber<T>::As<double>() const;
VEKO_JNUMBER_AS(int32_t)
VEKO_JNUMBER_AS(int64_t)
VEKO_JNUMBER_AS(float)
VEKO_JNUMBER_AS(double)
#undef VEKO_JNUMBER_AS

bool JString::Equals(const JToken& other) const {
    const auto* s = dynamic_cast<const JString*>(&other);
    return s && s->value_ == value_;
}
int32_t JString::GetHashCode() const { return value_.IsNull() ? 0 : value_.GetHashCode(); }
void JString::Write(JsonWriter& writer) const { writer.Write(value_); }

namespace {
const Engine::NumberFormatInfo& Invariant() { return Engine::CultureInfo::InvariantCulture().NumberFormat(); }
}  // namespace

bool JString::OptBool(bool defaultValue) const {
    if (value_.IsNull()) return defaultValue;
    const String t = value_.Trim();
    // Case and surrounding blanks do not matter, so " TRUE " reads as true; other text, such as
    // "1", gives the default.
    if (String::Equals(t, String("true"), Engine::StringComparison::OrdinalIgnoreCase)) return true;
    if (String::Equals(t, String("false"), Engine::StringComparison::OrdinalIgnoreCase)) return false;
    return defaultValue;
}

namespace {
template <typename Number, typename T>
T ReadOr(const String& text, Engine::NumberStyles styles, T defaultValue) {
    // Left unset on purpose: it is read only after TryParse has reported success.
    T value;
    return Number::TryParse(text, styles, Invariant(), value) ? value : defaultValue;
}
}  // namespace

int32_t JString::OptInt(int32_t defaultValue) const {
    return ReadOr<Engine::Int32>(value_, Engine::NumberStyles::Integer, defaultValue);
}
int64_t JString::OptLong(int64_t defaultValue) const {
    return ReadOr<Engine::Int64>(value_, Engine::NumberStyles::Integer, defaultValue);
}
float JString::OptFloat(float defaultValue) const {
    return ReadOr<Engine::Single>(value_, Engine::NumberParser::FloatDefault, defaultValue);
}
double JString::OptDouble(double defaultValue) const {
    return ReadOr<Engine::Double>(value_, Engine::NumberParser::FloatDefault, defaultValue);
}

}  // namespace Veko::Data::Json
