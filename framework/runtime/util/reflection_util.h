#pragma once
// Reflection helpers over the registered types: fields and methods by lookup flags, sub-classes
// within an assembly, attributes declared on a type or method, properties read and written by
// name, and the methods on the call stack.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <rttr/method.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include "framework/extension/object_extension.h"
#include "framework/runtime/util/type_caches.h"
#include "platform/lang/boxed.h"
#include "platform/lang/reflection.h"
#include "platform/lang/string.h"

namespace Veko::Util {

// A method on the call stack: its (demangled) symbol name and code address. Names need the
// program's symbols in its dynamic table (linked with exported symbols); without them the name
// is the address in hex.
class StackMethod {
public:
    StackMethod() = default;
    StackMethod(Engine::String name, const void* address) : name_(std::move(name)), address_(address) {}
    const Engine::String& Name() const noexcept { return name_; }
    // The start of the method's code; null when it is not known.
    const void* Address() const noexcept { return address_; }
    bool operator==(const StackMethod& other) const noexcept { return address_ == other.address_ && name_ == other.name_; }

private:
    Engine::String name_;
    const void* address_ = nullptr;
};

class ReflectionUtil {
public:
    ReflectionUtil() = default;

    // The type's fields that `flags` select (static or not: the flags decide).
    static std::vector<Engine::Reflection::Member> GetAllStaticFields(const rttr::type& type, Engine::BindingFlags flags);
    // True when baseType is a proper ancestor of type; a type is not its own subclass.
    static bool IsSubClass(const rttr::type& type, const rttr::type& baseType);
    // The registered class types of type's own assembly (or the given one) that derive from it.
    static std::vector<rttr::type> GetSubClasses(const rttr::type& type);
    static std::vector<rttr::type> GetSubClasses(const rttr::type& type, const std::shared_ptr<const Types::Assembly>& assembly);
    // The class types of the default assembly whose full name contains the text (ordinal).
    static std::vector<rttr::type> GetClassesInNamespace(const Engine::String& namespcae);
    // The method that called GetCurrentMethod, and the caller of the method that called GetFatherMethod.
    [[gnu::noinline]] static StackMethod GetCurrentMethod();
    [[gnu::noinline]] static StackMethod GetFatherMethod();
    // None when type is not a class; otherwise its methods that `flags` select.
    static std::optional<std::vector<rttr::method>> GetStaticMethods(const rttr::type& type, Engine::BindingFlags flags);

    // The first A declared directly on the type or method (inherited ones are not searched).
    template <typename A>
    static std::optional<A> GetAttribute(const rttr::type& type) {
        return Engine::Reflection::FindAttribute<A>(Engine::Reflection::AttributesOf(type));
    }
    template <typename A>
    static std::optional<A> GetAttribute(const rttr::method& method) {
        return Engine::Reflection::FindAttribute<A>(Engine::Reflection::AttributesOf(method));
    }

    // T's default when the target is null or has no public property of that name; otherwise
    // the value converted by CastType.
    template <typename T>
    static T GetValue(const rttr::variant& target, const Engine::String& propertyName) {
        auto property = FindProperty(target, propertyName);
        if (!property) return T();
        return Extension::ObjectExtension::CastType<T>(property->GetValue(rttr::instance(target)));
    }
    // False when the target is null or has no such property; otherwise assigns and gives true.
    template <typename T>
    static bool SetValue(const rttr::variant& target, const Engine::String& propertyName, T value) {
        auto property = FindProperty(target, propertyName);
        if (!property) return false;
        property->SetValue(rttr::instance(target), rttr::variant(std::move(value)));
        return true;
    }

private:
    static std::optional<Engine::Reflection::Member> FindProperty(const rttr::variant& target, const Engine::String& name);
    // The frame `skip` levels above the caller of `entry`.
    [[gnu::noinline]] static StackMethod Frame(const void* entry, int skip);
};

}  // namespace Veko::Util
