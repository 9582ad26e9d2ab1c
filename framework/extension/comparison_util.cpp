/*
 * Orders two boxed keys whose type is known only at run time. CompareBoxed settles nulls first,
 * then insists on identical types, then sends enumerations to CompareEnums and other values
 * through a fixed list of types in TryCompareAs, which hands the unboxed pair to the typed
 * CompareKeys. A type outside that list ends in ArgumentException.
 */
#include "framework/extension/comparison_util.h"

#include <rttr/enumeration.h>
#include <rttr/type.h>

#include "platform/lang/boxed.h"
#include "platform/lang/date_time.h"
#include "platform/lang/decimal.h"
#include "platform/lang/guid.h"
#include "platform/lang/time_span.h"

namespace Veko::Extension::Detail {
namespace {

// The fold over || stops at the first type that matches a, stores the result and yields true; with
// no match, result is left untouched. Only a is tested, so the caller must already have checked
// that b has the same type.
template <typename... Ts>
bool TryCompareAs(const rttr::variant& a, const rttr::variant& b, int32_t& result) {
    return ((a.is_type<Ts>() ? (result = CompareKeys(a.get_value<Ts>(), b.get_value<Ts>()), true) : false) || ...);
}

int32_t CompareEnums(const rttr::variant& a, const rttr::variant& b) {
    const rttr::type underlying = a.get_type().get_enumeration().get_underlying_type();
    bool okA = false;
    bool okB = false;
    const bool isUnsigned = underlying == rttr::type::get<uint8_t>() || underlying == rttr::type::get<uint16_t>() ||
                            underlying == rttr::type::get<uint32_t>() || underlying == rttr::type::get<uint64_t>();
    int32_t result = 0;
    // Unsigned values are compared as uint64_t because a value of 2^63 or more read as signed
    // would turn negative and sort below 1.
    if (isUnsigned) {
        const uint64_t x = a.to_uint64(&okA);
        const uint64_t y = b.to_uint64(&okB);
        result = x < y ? -1 : (y < x ? 1 : 0);
    } else {
        const int64_t x = a.to_int64(&okA);
        const int64_t y = b.to_int64(&okB);
        result = x < y ? -1 : (y < x ? 1 : 0);
    }
    if (!okA || !okB) throw Engine::ArgumentException(Engine::String("At least one object must implement IComparable."));
    return result;
}

}  // namespace

int32_t CompareBoxed(const rttr::variant& a, const rttr::variant& b) {
    // The left operand is tested first, so two nulls throw as well; a null on the right sorts
    // before any value.
    if (Engine::Boxed::IsNull(a)) ThrowNull();
    if (Engine::Boxed::IsNull(b)) return 1;
    // Each comparable compares only with its own kind, as the runtime's CompareTo(object) does.
    if (a.get_type() != b.get_type())
        throw Engine::ArgumentException(Engine::String("Object must be of type ") + Engine::Boxed::TypeName(a) +
                                        Engine::String("."));
    if (a.get_type().is_enumeration()) return CompareEnums(a, b);
    int32_t result = 0;
    if (TryCompareAs<int32_t, float, double, int64_t, Engine::String, bool, char16_t, int8_t, uint8_t, int16_t,
                     uint16_t, uint32_t, uint64_t, Engine::DateTime, Engine::TimeSpan, Engine::Decimal, Engine::Guid>(
            a, b, result))
        return result;
    throw Engine::ArgumentException(Engine::String("At least one object must implement IComparable."));
}

}  // namespace Veko::Extension::Detail
