#pragma once
// What the object mappers (JSON, binary serialisation) know of a C++ type beyond its RTTR
// registration: lists, dictionaries, optionals (the runtime's nullable), enumerations and shared
// references, which RTTR alone cannot create or fill.
//
// Records need nothing here: their members come from RTTR. Every other mapped type is described
// once, by RegisterType<T>() (recursively, for element, key and value types); the mappers' typed
// entry points call it for their own T, and a *_reflection.cpp calls it for the container,
// optional and enumeration types of the members it registers:
//
//   registration::class_<SaveSlotData>("SaveSlotData")...
//       .property("LandDatas", &SaveSlotData::LandDatas)(AsField());
//   Engine::Reflection::RegisterType<std::vector<LandData>>();
//
// A container or optional member of an undescribed type fails with NotSupportedException
// naming the type, rather than being written as something else.
#include <rttr/type.h>
#include <rttr/variant.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/lang/boxed.h"
#include "platform/lang/collections.h"
#include "platform/lang/exceptions.h"

namespace Engine::Reflection {

enum class TypeShape { List, Dictionary, Optional, Enum, Reference };

// Receives one element (or one key and value) of a container walk.
class ElementVisitor {
public:
    virtual void Element(const rttr::variant& value) = 0;
    virtual void Pair(const rttr::variant& key, const rttr::variant& value) = 0;

protected:
    ~ElementVisitor() = default;
};

struct TypeAdapter {
    TypeShape Shape = TypeShape::List;
    rttr::type Type = rttr::type::get<void>();
    // List element, dictionary value, optional's value type, enumeration's underlying type.
    rttr::type Element = rttr::type::get<void>();
    rttr::type Key = rttr::type::get<void>();  // dictionary key
    bool UnsignedForm = false;                 // enum: written through the unsigned 64-bit form

    // An empty container, an empty optional, a null reference.
    rttr::variant (*Create)() = nullptr;
    // Lists: each element; dictionaries: each pair. Class elements come as references.
    void (*Walk)(const rttr::variant& container, ElementVisitor& visitor) = nullptr;
    // Lists: appends; dictionaries: adds (a present key is the duplicate-key error).
    void (*Append)(rttr::variant& container, rttr::variant& element) = nullptr;
    void (*Add)(rttr::variant& container, rttr::variant& key, rttr::variant& value) = nullptr;
    // Optionals: the value or null; and a value (or null) as the optional.
    rttr::variant (*Unwrap)(const rttr::variant& optional) = nullptr;
    rttr::variant (*Wrap)(rttr::variant& value) = nullptr;
    // Enumerations: the value with these bits (any integer, also one naming no member), and
    // the value's integral value.
    rttr::variant (*FromNumber)(int64_t bits) = nullptr;
    int64_t (*ToNumber)(const rttr::variant& value) = nullptr;
};

namespace AdapterDetail {

void AddAdapter(const TypeAdapter& adapter);
// Null when the type was never described.
const TypeAdapter* FindAdapter(const rttr::type& type);
// Every description so far, and a count that grows with each addition (for callers that index them).
std::vector<const TypeAdapter*> AllAdapters();
uint64_t AdapterGeneration();

template <typename T>
struct IsVector : std::false_type {};
template <typename E, typename A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <typename T>
struct IsDictionary : std::false_type {};
template <typename K, typename V, typename H, typename Q>
struct IsDictionary<Engine::Dictionary<K, V, H, Q>> : std::true_type {};
template <typename K, typename V, typename C, typename A>
struct IsDictionary<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V, typename H, typename Q, typename A>
struct IsDictionary<std::unordered_map<K, V, H, Q, A>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename U>
struct IsOptional<std::optional<U>> : std::true_type {};

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

// Class values travel as references, so that walking a list of records copies none.
template <typename T>
rttr::variant View(const T& value) {
    if constexpr (std::is_same_v<T, rttr::variant>) return value;
    else if constexpr (std::is_class_v<T> && !std::is_same_v<T, Engine::String> && !IsSharedPtr<T>::value)
        return rttr::variant(std::cref(value));
    else return rttr::variant(value);
}

// A boxed value as T, moving it out when the box holds exactly a T.
template <typename T>
T Take(rttr::variant& value) {
    if constexpr (std::is_same_v<T, rttr::variant>) {
        return value;
    } else {
        // Straight from the box: rttr::instance would look through a null pointer.
        if (value.is_type<T>()) return std::move(value.get_value<T>());
        if constexpr (std::is_class_v<T> && !IsSharedPtr<T>::value && !std::is_same_v<T, Engine::String>) {
            // A record created as a shared reference, stored by value.
            if (value.is_type<std::shared_ptr<T>>()) {
                auto p = value.get_value<std::shared_ptr<T>>();
                if (p) return *p;
            }
        }
        rttr::variant converted = Engine::Boxed::AsType(value, rttr::type::get<T>());
        if (converted.is_valid()) return converted.template get_value<T>();
        return Engine::Boxed::Unbox<T>(value);
    }
}

template <typename C, typename K, typename V>
void AddPair(C& container, K key, V value) {
    if constexpr (requires { container.Add(key, std::move(value)); }) {
        container.Add(key, std::move(value));
    } else if (!container.emplace(std::move(key), std::move(value)).second) {
        throw Engine::ArgumentException(Engine::String("An item with the same key has already been added."));
    }
}

template <typename T>
TypeAdapter Describe();

}  // namespace AdapterDetail

// Describes T (and, recursively, what it is made of) to the mapper. Records, strings and
// numbers need no description; calling it for them is harmless. Thread-safe; repeated calls
// cost a flag test.
template <typename T>
void RegisterType() {
    using U = std::remove_cv_t<T>;
    using namespace AdapterDetail;
    if constexpr (IsVector<U>::value || IsDictionary<U>::value || IsOptional<U>::value || std::is_enum_v<U> ||
                  IsSharedPtr<U>::value) {
        static const bool registered = (AdapterDetail::AddAdapter(AdapterDetail::Describe<U>()), true);
        (void)registered;
    }
}

namespace AdapterDetail {

template <typename T>
TypeAdapter Describe() {
    TypeAdapter a;
    a.Type = rttr::type::get<T>();
    if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        RegisterType<E>();
        a.Shape = TypeShape::List;
        a.Element = rttr::type::get<E>();
        a.Create = [] { return rttr::variant(T()); };
        a.Walk = [](const rttr::variant& v, ElementVisitor& visitor) {
            const T* list = rttr::instance(v).try_convert<T>();
            if (!list) return;
            for (const auto& e : *list) visitor.Element(View(e));
        };
        a.Append = [](rttr::variant& c, rttr::variant& e) {
            rttr::instance(c).try_convert<T>()->push_back(Take<E>(e));
        };
    } else if constexpr (IsDictionary<T>::value) {
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        RegisterType<K>();
        RegisterType<V>();
        a.Shape = TypeShape::Dictionary;
        a.Key = rttr::type::get<K>();
        a.Element = rttr::type::get<V>();
        a.Create = [] { return rttr::variant(T()); };
        a.Walk = [](const rttr::variant& v, ElementVisitor& visitor) {
            const T* map = rttr::instance(v).try_convert<T>();
            if (!map) return;
            for (const auto& p : *map) visitor.Pair(View(p.first), View(p.second));
        };
        a.Add = [](rttr::variant& c, rttr::variant& k, rttr::variant& v) {
            AddPair(*rttr::instance(c).try_convert<T>(), Take<K>(k), Take<V>(v));
        };
    } else if constexpr (IsOptional<T>::value) {
        using V = typename T::value_type;
        RegisterType<V>();
        a.Shape = TypeShape::Optional;
        a.Element = rttr::type::get<V>();
        a.Create = [] { return rttr::variant(T()); };
        a.Unwrap = [](const rttr::variant& v) -> rttr::variant {
            const T* o = rttr::instance(v).try_convert<T>();
            return o && *o ? View(**o) : rttr::variant();
        };
        a.Wrap = [](rttr::variant& v) -> rttr::variant {
            if (Engine::Boxed::IsNull(v)) return rttr::variant(T());
            return rttr::variant(T(Take<V>(v)));
        };
    } else if constexpr (std::is_enum_v<T>) {
        using B = std::underlying_type_t<T>;
        a.Shape = TypeShape::Enum;
        a.Element = rttr::type::get<B>();
        a.UnsignedForm = sizeof(B) == 8 || std::is_same_v<B, uint32_t>;
        a.FromNumber = [](int64_t bits) { return rttr::variant(static_cast<T>(static_cast<B>(bits))); };
        a.ToNumber = [](const rttr::variant& v) {
            return static_cast<int64_t>(static_cast<B>(v.get_value<T>()));
        };
    } else if constexpr (IsSharedPtr<T>::value) {
        using E = typename T::element_type;
        Engine::Boxed::RegisterSharedOwner<E>();
        RegisterType<E>();
        a.Shape = TypeShape::Reference;
        a.Element = rttr::type::get<E>();
        a.Create = [] { return rttr::variant(T()); };
    }
    return a;
}

}  // namespace AdapterDetail
}  // namespace Engine::Reflection
