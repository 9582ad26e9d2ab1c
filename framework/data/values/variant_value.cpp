/*
 * Computes with tagged values and turns their raw storage back into typed values or text. The
 * binary operators go through Apply, which picks the arithmetic by the left operand's kind and
 * converts both sides to the type it computes in. Increment and Decrement go through Step instead.
 * Each result is a newly built value, so its kind follows from the computed C++ type and can be
 * wider than the operand's. Text is held twice, as a buffer address in the bytes and as a kept
 * string, and reading it depends on the two agreeing.
 */
#include "framework/data/values/variant_value.h"

#include <limits>

#include "platform/lang/exceptions.h"

namespace Veko::Data {

namespace {

template <typename T>
T Read(const uint8_t* bytes) {
    // Copying the bytes reads the overlay as T without forming a T pointer into a byte array,
    // which would break the aliasing rules.
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

// This address is a text's identity in the overlay: SetString writes it and GetString compares
// against it.
const void* BufferOf(const Engine::String& text) { return text.IsNull() ? nullptr : &text.Utf16(); }

enum class Op { Add, Subtract, Multiply, Divide };

// Wrapping arithmetic in the unsigned form of T; division truncates toward zero.
template <typename T>
T Integer(Op op, T a, T b) {
    using U = std::make_unsigned_t<T>;
    switch (op) {
    case Op::Add: return static_cast<T>(static_cast<U>(a) + static_cast<U>(b));
    case Op::Subtract: return static_cast<T>(static_cast<U>(a) - static_cast<U>(b));
    case Op::Multiply: return static_cast<T>(static_cast<U>(a) * static_cast<U>(b));
    case Op::Divide:
        if (b == 0) throw Engine::DivideByZeroException();
        if constexpr (std::is_signed_v<T>) {
            // For 32 bits the quotient would be 2147483648, one above the maximum, and the
            // division itself would be undefined, so it is refused beforehand.
            if (a == std::numeric_limits<T>::min() && b == -1) throw Engine::OverflowException();
        }
        return static_cast<T>(a / b);
    }
    return T{};
}

// No zero check here: IEEE division by zero gives an infinity or NaN instead of an exception.
template <typename T>
T Floating(Op op, T a, T b) {
    switch (op) {
    case Op::Add: return a + b;
    case Op::Subtract: return a - b;
    case Op::Multiply: return a * b;
    case Op::Divide: return a / b;
    }
    return T{};
}

// The narrow kinds are read at their width and computed in 32 bits.
template <typename Narrow>
VariantValue Widened(Op op, const VariantValue& a, const VariantValue& b) {
    // The result's kind is Int32, so Byte 200 plus Byte 100 gives 300. The right operand must
    // first convert to the narrow type.
    return VariantValue(Integer<int32_t>(op, static_cast<int32_t>(a.Get<Narrow>()), static_cast<int32_t>(b.Get<Narrow>())));
}

Engine::String TextOperation(Op op, const VariantValue& a, const VariantValue& b) {
    const Engine::String left = a.Get<Engine::String>();
    switch (op) {
    case Op::Add: return left + b.Get<Engine::String>();
    case Op::Subtract: {
        const Engine::String right = b.Get<Engine::String>();
        // With either side null or empty there is nothing to remove, and Replace is not handed an
        // empty search text.
        if (Engine::String::IsNullOrEmpty(left) || Engine::String::IsNullOrEmpty(right)) return left;
        return left.Replace(right, Engine::String::Empty());
    }
    // Multiplying or dividing a text returns it unchanged, and the right operand is not read.
    default: return left;
    }
}

// Operand order matters: Int32 1 plus text "2" gives Int32 3, while text "1" plus Int32 2 gives
// "12".
VariantValue Apply(Op op, const VariantValue& a, const VariantValue& b) {
    switch (a.Type) {
    // Booleans count as 0 or 1, so true plus true is Int32 2.
    case VariantType::Boolean: return VariantValue(Integer<int32_t>(op, a.Get<int32_t>(), b.Get<int32_t>()));
    case VariantType::Byte: return Widened<uint8_t>(op, a, b);
    case VariantType::UInt16: return Widened<uint16_t>(op, a, b);
    case VariantType::Int16: return Widened<int16_t>(op, a, b);
    case VariantType::UInt32: return VariantValue(Integer<uint32_t>(op, a.Get<uint32_t>(), b.Get<uint32_t>()));
    case VariantType::Int32: return VariantValue(Integer<int32_t>(op, a.Get<int32_t>(), b.Get<int32_t>()));
    case VariantType::UInt64: return VariantValue(Integer<uint64_t>(op, a.Get<uint64_t>(), b.Get<uint64_t>()));
    case VariantType::Int64: return VariantValue(Integer<int64_t>(op, a.Get<int64_t>(), b.Get<int64_t>()));
    case VariantType::Float32: return VariantValue(Floating<float>(op, a.Get<float>(), b.Get<float>()));
    case VariantType::Float64: return VariantValue(Floating<double>(op, a.Get<double>(), b.Get<double>()));
    case VariantType::Float128: {
        const Engine::Decimal x = a.Get<Engine::Decimal>();
        const Engine::Decimal y = b.Get<Engine::Decimal>();
        switch (op) {
        case Op::Add: return VariantValue(x + y);
        case Op::Subtract: return VariantValue(x - y);
        case Op::Multiply: return VariantValue(x * y);
        case Op::Divide: return VariantValue(x / y);
        }
        return VariantValue();
    }
    case VariantType::String: return VariantValue(TextOperation(op, a, b));
    // A Null left operand gives Null without reading the right one.
    default: return VariantValue();
    }
}

// Booleans and texts keep their value. The narrow kinds come back as Int32, so Byte 255 steps up
// to 256 instead of wrapping to 0.
VariantValue Step(const VariantValue& v, int32_t delta) {
    switch (v.Type) {
    case VariantType::Boolean: return VariantValue(v.Get<bool>());
    case VariantType::Byte:
    case VariantType::UInt16:
    case VariantType::Int16:
    case VariantType::Int32: return VariantValue(Integer<int32_t>(Op::Add, v.Get<int32_t>(), delta));
    case VariantType::UInt32:
        // A delta of -1 becomes 4294967295, and the wrapping add then subtracts one: 5 gives 4,
        // and 0 gives 4294967295.
        return VariantValue(Integer<uint32_t>(Op::Add, v.Get<uint32_t>(), static_cast<uint32_t>(delta)));
    case VariantType::UInt64:
        return VariantValue(Integer<uint64_t>(Op::Add, v.Get<uint64_t>(), static_cast<uint64_t>(static_cast<int64_t>(delta))));
    case VariantType::Int64: return VariantValue(Integer<int64_t>(Op::Add, v.Get<int64_t>(), delta));
    case VariantType::Float32: return VariantValue(v.Get<float>() + static_cast<float>(delta));
    case VariantType::Float64: return VariantValue(v.Get<double>() + static_cast<double>(delta));
    case VariantType::Float128: return VariantValue(v.Get<Engine::Decimal>() + Engine::Decimal(delta));
    case VariantType::String: return VariantValue(v.Get<Engine::String>());
    default: return VariantValue();
    }
}

}  // namespace

Engine::String VariantInternal::GetString() const {
    const void* address = StringReference;
    if (address == nullptr) return Engine::String();
    // The address is only compared, not followed. A number written over it fails here unless all
    // eight bytes are zero, which the test above reads as null.
    if (address != BufferOf(text_))
        throw Engine::InvalidCastException("The variant's storage holds no text reference.");
    return text_;
}

void VariantInternal::SetString(const Engine::String& text) {
    text_ = text;
    // A null text writes a zero address, which GetString reads back as null. Otherwise the kept
    // copy must share this buffer, or the later comparison fails.
    const void* address = BufferOf(text);
    std::memcpy(Bytes, &address, sizeof address);
}

bool VariantInternal::Equals(const rttr::variant& obj) const {
    return obj.is_type<VariantInternal>() && Equals(obj.get_value<VariantInternal>());
}

int32_t VariantInternal::GetHashCode() const noexcept {
    // Folds the same eight bytes that Equals compares, so equal values hash alike. Int64
    // 4294967297 has both halves 1 and hashes to 0.
    const uint64_t word = static_cast<uint64_t>(FirstWord());
    return static_cast<int32_t>(static_cast<uint32_t>(word) ^ static_cast<uint32_t>(word >> 32));
}

rttr::variant VariantValue::Get(VariantType variantType) const {
    const uint8_t* bytes = storage_.Bytes;
    switch (variantType) {
    // Tests the byte instead of loading a bool, since another kind may have left a value other
    // than 0 or 1 there.
    case VariantType::Boolean: return bytes[0] != 0;
    case VariantType::Byte: return Read<uint8_t>(bytes);
    case VariantType::UInt16: return Read<uint16_t>(bytes);
    case VariantType::Int16: return Read<int16_t>(bytes);
    case VariantType::UInt32: return Read<uint32_t>(bytes);
    case VariantType::Int32: return Read<int32_t>(bytes);
    case VariantType::UInt64: return Read<uint64_t>(bytes);
    case VariantType::Int64: return Read<int64_t>(bytes);
    case VariantType::Float32: return Read<float>(bytes);
    case VariantType::Float64: return Read<double>(bytes);
    case VariantType::Float128: return Read<Engine::Decimal>(bytes);
    case VariantType::String: {
        Engine::String text = storage_.GetString();
        // A null text becomes an invalid variant, so callers need one validity test for both Null
        // and absent text.
        if (text.IsNull()) return rttr::variant();
        return text;
    }
    default: return rttr::variant();
    }
}

rttr::variant VariantValue::Get(const rttr::type& type) const {
    const rttr::variant value = Get();
    if (!value.is_valid()) return value;
    return Engine::Convert::ChangeType(value, type);
}

VariantValue operator+(const VariantValue& a, const VariantValue& b) { return Apply(Op::Add, a, b); }
VariantValue operator-(const VariantValue& a, const VariantValue& b) { return Apply(Op::Subtract, a, b); }
VariantValue operator*(const VariantValue& a, const VariantValue& b) { return Apply(Op::Multiply, a, b); }
VariantValue operator/(const VariantValue& a, const VariantValue& b) { return Apply(Op::Divide, a, b); }

VariantValue VariantValue::Increment(const VariantValue& v) { return Step(v, 1); }
VariantValue VariantValue::Decrement(const VariantValue& v) { return Step(v, -1); }

bool VariantValue::Equals(const rttr::variant& obj) const {
    // The boxed object must itself be a VariantValue; a boxed plain number is unequal even when
    // the numbers match.
    return obj.is_type<VariantValue>() && Equals(obj.get_value<VariantValue>());
}

Engine::String VariantValue::ToString() const {
    const rttr::variant value = Get();
    // Checked first because the templated Get would turn an absent value into a default text
    // instead of an error.
    if (!value.is_valid()) throw Engine::NullReferenceException();
    return Get<Engine::String>();
}

}  // namespace Veko::Data
