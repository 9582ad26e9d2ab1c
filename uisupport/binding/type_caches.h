#pragma once
// Reflection caches of the binding library over the registered types: assemblies by simple name,
// their types, and each type's properties and fields (registered getter/setter pairs and fields
// registered as fields), found members cached per type and name. Main thread only.
#include <rttr/type.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/runtime/util/type_caches.h"
#include "platform/lang/reflection.h"
#include "platform/lang/string.h"

namespace Veko::DataBinding {

// A property or a field of a registered type: the member's name, value type and access.
template <typename Tag>
class MemberInfo {
public:
    explicit MemberInfo(Engine::Reflection::Member member) : member_(member), name_(member.Name()) {}

    const Engine::String& Name() const noexcept { return name_; }
    rttr::type Type() const { return member_.Type(); }
    rttr::type DeclaringType() const { return member_.DeclaringType(); }
    const Engine::Reflection::Member& Member() const noexcept { return member_; }
    bool operator==(const MemberInfo& other) const { return member_.Property() == other.member_.Property(); }

private:
    Engine::Reflection::Member member_;
    Engine::String name_;
};
using PropertyInfo = MemberInfo<struct PropertyTag>;
using FieldInfo = MemberInfo<struct FieldTag>;

class TypeCaches {
public:
    using Assembly = Veko::Types::Assembly;
    using AssemblyPtr = std::shared_ptr<const Assembly>;

    static const std::vector<AssemblyPtr>& Assemblies();
    // Which members the caches see; starts as every member (instance and static, any access).
    static Engine::BindingFlags& DefaultBindingFlags();

    // The first assembly of that simple name; null for an empty name or no match.
    static AssemblyPtr GetAssemblyByName(const Engine::String& assemblyName);
    // Invalid when the assembly is not found, the name is empty or no type has it.
    static rttr::type GetTypeByName(const Engine::String& assemblyName, const Engine::String& typeName);
    static const std::vector<rttr::type>& GetAssemblyTypes(const AssemblyPtr& assembly);

    static const std::vector<PropertyInfo>& GetTypeProperties(const rttr::type& type);
    static const std::vector<FieldInfo>& GetTypeFields(const rttr::type& type);
    static std::pair<const std::vector<PropertyInfo>&, const std::vector<FieldInfo>&> GetTypePropertiesAndFields(
        const rttr::type& type);
    // Null for an empty name or no member; found members are cached, misses looked up again.
    static std::optional<PropertyInfo> GetTypePropertyByName(const rttr::type& type, const Engine::String& name);
    static std::optional<FieldInfo> GetTypeFieldByName(const rttr::type& type, const Engine::String& name);
    static std::pair<std::optional<PropertyInfo>, std::optional<FieldInfo>> GetTypePropertyOrFieldByName(
        const rttr::type& type, const Engine::String& name);
    static bool CheckTypeHasPropertyOrFieldByName(const rttr::type& type, const Engine::String& name);

    // Tables for authoring tools; nothing at run time reads them.
    static const std::vector<rttr::type>& BaseTypes();
    static const std::vector<rttr::type>& BindableTypes();
    // Widget kind -> the member that binds by default (the platform's PascalCase names).
    static const std::vector<std::pair<rttr::type, Engine::String>>& AutoBindComponentTypeDic();
};

}  // namespace Veko::DataBinding
