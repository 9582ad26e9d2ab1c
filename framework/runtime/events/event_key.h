#pragma once
// Event keys. A key is an enumeration value, a string, a type identity (rttr::type) or any other
// object, which stands for its own run-time type. Keys and dispatch arguments travel boxed.
#include <rttr/type.h>
#include <rttr/variant.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/lang/string.h"

namespace Veko::Events {

// The argument array of a dispatch: dynamically typed values, possibly empty.
using EventArgs = std::vector<rttr::variant>;

namespace Detail {
template <typename T>
struct IsSharedPtr : std::false_type {
    using Element = T;
};
template <typename U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {
    using Element = U;
};
}  // namespace Detail

// The C++ type that names a key type: a message class travels as std::shared_ptr<Message>, but
// its key type is the class itself.
template <typename T>
using KeyClass = typename Detail::IsSharedPtr<T>::Element;
// How a key of type T is handed to typed callbacks: message classes as shared pointers, every
// other key as itself.
template <typename T>
using KeyValue = std::conditional_t<std::is_class_v<T> && !std::is_same_v<T, Engine::String> &&
                                        !std::is_same_v<T, rttr::type> && !Detail::IsSharedPtr<T>::value &&
                                        !std::is_same_v<T, rttr::variant>,
                                    std::shared_ptr<T>, T>;

// The type identity of the key type T.
template <typename T>
rttr::type KeyTypeOf() {
    return rttr::type::get<KeyClass<std::remove_cv_t<T>>>();
}

// The normalised key a handler group is found by: an enumeration value (type and number), a
// string (ordinal content) or a type identity. Hash computed once.
class EventKey {
public:
    enum class Kind : uint8_t { Enum, Text, Type };

    static EventKey Enum(const rttr::type& enumType, int64_t value);
    static EventKey Text(const Engine::String& text);
    static EventKey Type(const rttr::type& type);
    // GetInternalEventType of a boxed key; null is an ArgumentNullException("eventType").
    static EventKey FromBoxed(const rttr::variant& key);
    // The same from a typed key, without boxing.
    template <typename T>
    static EventKey From(const T& key);

    Kind GetKind() const noexcept { return kind_; }
    // The enumeration type, the string type or the type identity itself.
    const rttr::type& KeyType() const noexcept { return type_; }
    // The group key as a boxed value: the enumeration value, the string or the type identity.
    rttr::variant Boxed() const;
    std::size_t Hash() const noexcept { return hash_; }

    friend bool operator==(const EventKey& a, const EventKey& b) noexcept {
        if (a.hash_ != b.hash_ || a.kind_ != b.kind_ || a.type_ != b.type_) return false;
        if (a.kind_ == Kind::Enum) return a.value_ == b.value_;
        if (a.kind_ == Kind::Text) return a.text_ == b.text_;
        return true;
    }

private:
    EventKey(Kind kind, rttr::type type) : kind_(kind), type_(type) {}
    Kind kind_;
    rttr::type type_;
    int64_t value_ = 0;
    Engine::String text_;
    std::size_t hash_ = 0;
    rttr::variant boxedEnum_;  // the enumeration value as dispatched, for Boxed()
};

// GetInternalType: a type identity unchanged, anything else its run-time type.
rttr::type GetInternalType(const rttr::variant& key);
// GetInternalEventType: an enumeration value, a string or a type identity unchanged; any other
// object replaced by its run-time type identity.
rttr::variant GetInternalEventType(const rttr::variant& key);

// Boxes a typed key as it is handed to handlers (a C string becomes a String).
template <typename T>
rttr::variant BoxKey(const T& key) {
    if constexpr (std::is_convertible_v<const T&, const char*> || std::is_same_v<T, std::u16string_view>) {
        return rttr::variant(Engine::String(key));
    } else {
        return rttr::variant(key);
    }
}

namespace Detail {
rttr::type RuntimeTypeOfObject(const rttr::variant& boxed);
}

template <typename T>
EventKey EventKey::From(const T& key) {
    if constexpr (std::is_enum_v<T>) {
        EventKey k = Enum(rttr::type::get<T>(), static_cast<int64_t>(key));
        k.boxedEnum_ = rttr::variant(key);
        return k;
    } else if constexpr (std::is_same_v<T, Engine::String>) {
        return Text(key);
    } else if constexpr (std::is_convertible_v<const T&, const char*>) {
        return Text(Engine::String(key));
    } else if constexpr (std::is_same_v<T, rttr::type>) {
        return Type(key);
    } else {
        return FromBoxed(rttr::variant(key));
    }
}

}  // namespace Veko::Events

template <>
struct std::hash<Veko::Events::EventKey> {
    std::size_t operator()(const Veko::Events::EventKey& k) const noexcept { return k.Hash(); }
};
