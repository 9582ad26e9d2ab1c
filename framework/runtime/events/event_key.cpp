/*
 * Reduces keys to a normalised EventKey whose hash is computed when it is built. FromBoxed sorts a
 * boxed key into one of the three kinds, and Boxed turns the result back into a variant;
 * GetInternalEventType is that round trip. GetInternalType answers the narrower question of which
 * type a key belongs to.
 */
#include "framework/runtime/events/event_key.h"

#include "platform/lang/boxed.h"
#include "platform/lang/exceptions.h"

namespace Veko::Events {

namespace {
std::size_t Mix(std::size_t a, std::size_t b) noexcept { return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2)); }

// Tries the signed reading first. An unsigned value too large for it keeps its bits, so 2^64 - 1
// becomes -1, the same number the cast in EventKey::From gives; typed and boxed keys therefore
// compare equal.
int64_t EnumNumber(const rttr::variant& value) {
    bool ok = false;
    const int64_t number = value.to_int64(&ok);
    if (!ok) {
        const uint64_t bits = value.to_uint64(&ok);
        if (ok) return static_cast<int64_t>(bits);
        throw Engine::InvalidCastException("An enumeration key has no numeric value.");
    }
    return number;
}
}  // namespace

// Leaves boxedEnum_ empty. FromBoxed and From fill it in afterwards, since Boxed returns that
// field as it is.
EventKey EventKey::Enum(const rttr::type& enumType, int64_t value) {
    EventKey k(Kind::Enum, enumType);
    k.value_ = value;
    k.hash_ = Mix(std::hash<uint64_t>{}(enumType.get_id()), std::hash<int64_t>{}(value));
    return k;
}

EventKey EventKey::Text(const Engine::String& text) {
    if (text.IsNull()) throw Engine::ArgumentNullException("eventType");
    EventKey k(Kind::Text, rttr::type::get<Engine::String>());
    k.text_ = text;
    // The seeds 1 here and 2 in Type make text and type keys hash differently; equality still
    // compares the kind, so a collision does no harm.
    k.hash_ = Mix(1, std::hash<std::u16string_view>{}(text.View()));
    return k;
}

EventKey EventKey::Type(const rttr::type& type) {
    EventKey k(Kind::Type, type);
    k.hash_ = Mix(2, std::hash<uint64_t>{}(type.get_id()));
    return k;
}

EventKey EventKey::FromBoxed(const rttr::variant& key) {
    if (Engine::Boxed::IsNull(key)) throw Engine::ArgumentNullException("eventType");
    const rttr::type t = key.get_type();
    if (t.is_enumeration()) {
        EventKey k = Enum(t, EnumNumber(key));
        k.boxedEnum_ = key;
        return k;
    }
    if (t == rttr::type::get<Engine::String>()) return Text(key.get_value<Engine::String>());
    // Must come before the fallback, which would replace the type identity by the run-time type of
    // the boxed value.
    if (t == rttr::type::get<rttr::type>()) return Type(key.get_value<rttr::type>());
    return Type(Detail::RuntimeTypeOfObject(key));
}

rttr::variant EventKey::Boxed() const {
    switch (kind_) {
        case Kind::Enum:
            return boxedEnum_;
        case Kind::Text:
            return rttr::variant(text_);
        case Kind::Type:
            break;
    }
    return rttr::variant(type_);
}

rttr::type Detail::RuntimeTypeOfObject(const rttr::variant& boxed) {
    return Engine::Boxed::RuntimeType(boxed);
}

rttr::type GetInternalType(const rttr::variant& key) {
    if (Engine::Boxed::IsNull(key)) throw Engine::ArgumentNullException("eventType");
    // A type identity stands for itself here, not for the type rttr::type.
    if (key.get_type() == rttr::type::get<rttr::type>()) return key.get_value<rttr::type>();
    return Engine::Boxed::RuntimeType(key);
}

rttr::variant GetInternalEventType(const rttr::variant& key) { return EventKey::FromBoxed(key).Boxed(); }

}  // namespace Veko::Events
