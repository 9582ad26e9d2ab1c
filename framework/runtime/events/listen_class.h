#pragma once
// The per-class table of listening methods: what a listener class declares, registered once at
// start-up (a static initialiser, like the RTTR registrations):
//
//   VEKO_LISTEN_REGISTRATION {
//       using namespace Veko::Events;
//       ListenClass<Land, GameEntity>("Land")
//           .Method("RefreshUpgradeBox", &Land::RefreshUpgradeBox, ListenAttribute(GameEvent::UpgradeBox));
//   }
//
// The second argument names the nearest base class that has a table (or is omitted): a class
// sees its own methods first, then the non-private methods of its bases, nearest first, each in
// registration order. A private or protected method is registered from code that can name it
// (a static member of the class) with the access form of Method; private ones are invisible to
// derived classes. Parameter names are given where the "eventType" rule needs them.
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "framework/runtime/events/event_method.h"
#include "framework/runtime/events/listen_attribute.h"

namespace Engine {
class Object;
}

namespace Veko::Events {

enum class MethodAccess { Public, Protected, Private };

using ListenDeclaration = std::variant<ListenAttribute, ListenTypeAttribute, ListenGroupAttribute>;

struct ListenMethodEntry {
    std::shared_ptr<const EventMethod> Method;
    MethodAccess Access = MethodAccess::Public;
    std::vector<ListenDeclaration> Declarations;
};

struct ListenClassInfo {
    std::type_index Type = std::type_index(typeid(void));
    Engine::String Name;
    std::optional<std::type_index> Base;
    // A pointer to the class turned into one to Base.
    void* (*UpToBase)(void*) = nullptr;
    // For engine objects: whether an object is one of these, and the object as this class.
    bool (*IsInstance)(const Engine::Object&) = nullptr;
    void* (*FromObject)(Engine::Object&) = nullptr;
    std::vector<ListenMethodEntry> Methods;
};

namespace Detail {
// Creates (or returns) the table of a class.
ListenClassInfo& ListenTable(std::type_index type);
const ListenClassInfo* FindListenTable(std::type_index type);
// The most derived class with a table that an engine object is an instance of, or null.
const ListenClassInfo* FindListenTableOf(const Engine::Object& object);
}  // namespace Detail

template <typename C, typename Base = void>
class ListenClass {
    static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, C>, "Base must be a base class of C");

public:
    explicit ListenClass(const char* name) : info_(Detail::ListenTable(std::type_index(typeid(C)))) {
        info_.Name = Engine::String(name);
        if constexpr (!std::is_void_v<Base>) {
            info_.Base = std::type_index(typeid(Base));
            info_.UpToBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<C*>(self)); };
        }
        if constexpr (std::is_base_of_v<Engine::Object, C>) {
            info_.IsInstance = [](const Engine::Object& o) { return dynamic_cast<const C*>(&o) != nullptr; };
            info_.FromObject = [](Engine::Object& o) -> void* { return dynamic_cast<C*>(&o); };
        }
    }

    // A public method.
    template <typename M, typename... D>
    ListenClass& Method(const char* name, M method, D... declarations) {
        return Add(name, method, {}, MethodAccess::Public, std::move(declarations)...);
    }
    // With parameter names.
    template <typename M, typename... D>
    ListenClass& Method(const char* name, M method, std::initializer_list<const char*> parameterNames,
                        D... declarations) {
        return Add(name, method, parameterNames, MethodAccess::Public, std::move(declarations)...);
    }
    // With parameter names and access.
    template <typename M, typename... D>
    ListenClass& Method(const char* name, M method, std::initializer_list<const char*> parameterNames,
                        MethodAccess access, D... declarations) {
        return Add(name, method, parameterNames, access, std::move(declarations)...);
    }

private:
    template <typename M, typename... D>
    ListenClass& Add(const char* name, M method, std::initializer_list<const char*> parameterNames, MethodAccess access,
                     D... declarations) {
        static_assert((std::is_constructible_v<ListenDeclaration, D> && ...), "listen declarations only");
        ListenMethodEntry entry;
        entry.Method = EventMethod::Of<C>(Engine::String(name), static_cast<ClassMethod<M>>(method), parameterNames);
        entry.Access = access;
        (entry.Declarations.emplace_back(std::move(declarations)), ...);
        info_.Methods.push_back(std::move(entry));
        return *this;
    }
    // A method declared in a base class, taken as a method of C (so its invoker takes a C).
    template <typename M>
    struct AsClassMethod;
    template <typename R, typename X, typename... P>
    struct AsClassMethod<R (X::*)(P...)> {
        using Type = R (C::*)(P...);
    };
    template <typename R, typename X, typename... P>
    struct AsClassMethod<R (X::*)(P...) const> {
        using Type = R (C::*)(P...) const;
    };
    template <typename M>
    using ClassMethod = typename AsClassMethod<M>::Type;

    ListenClassInfo& info_;
};

}  // namespace Veko::Events

#define VEKO_LISTEN_CONCAT_(a, b) a##b
#define VEKO_LISTEN_CONCAT(a, b) VEKO_LISTEN_CONCAT_(a, b)
// A block that runs once at start-up, before main.
#define VEKO_LISTEN_REGISTRATION VEKO_LISTEN_REGISTRATION_(VEKO_LISTEN_CONCAT(veko_listen_registration_, __LINE__))
#define VEKO_LISTEN_REGISTRATION_(name)                              \
    static void name();                                              \
    namespace {                                                      \
    [[maybe_unused]] const bool VEKO_LISTEN_CONCAT(name, _done) = (name(), true); \
    }                                                                \
    static void name()
