/*
 * Answers questions about registered types and about the native call stack. The subclass and
 * method queries first reduce their type with Raw, and GetSubClasses and GetClassesInNamespace
 * filter the same ClassesOf list. GetCurrentMethod and GetFatherMethod share Frame, which finds
 * their own frame and counts outwards, with Describe turning addresses into symbols. FindProperty
 * is the lookup behind the header's GetValue and SetValue.
 */
#include "framework/runtime/util/reflection_util.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>

namespace Veko::Util {

using Engine::BindingFlags;
using Engine::String;

namespace {
// Opens a wrapper before stripping pointers and qualifiers, so a smart pointer to a class, a plain
// pointer and the class itself compare as one type.
rttr::type Raw(const rttr::type& t) { return t.is_wrapper() ? t.get_wrapped_type().get_raw_type() : t.get_raw_type(); }

std::vector<rttr::type> ClassesOf(const Types::Assembly& assembly) {
    std::vector<rttr::type> found;
    // Keeps only the bare form of each class, since wrappers are registered as types of their own.
    for (const rttr::type& t : rttr::type::get_types())
        if (t.is_class() && !t.is_wrapper() && t == t.get_raw_type() && assembly.Contains(t)) found.push_back(t);
    return found;
}
}  // namespace

std::vector<Engine::Reflection::Member> ReflectionUtil::GetAllStaticFields(const rttr::type& type, BindingFlags flags) {
    return Engine::Reflection::Fields(type, flags);
}

bool ReflectionUtil::IsSubClass(const rttr::type& type, const rttr::type& baseType) {
    const rttr::type t = Raw(type), b = Raw(baseType);
    if (!t.is_valid() || !b.is_valid() || t == b) return false;
    // rttr lists indirect bases here as well, so one flat loop covers the whole ancestry.
    for (const rttr::type& ancestor : t.get_base_classes())
        if (ancestor == b) return true;
    return false;
}

std::vector<rttr::type> ReflectionUtil::GetSubClasses(const rttr::type& type) { return GetSubClasses(type, Types::AssemblyOf(Raw(type))); }

std::vector<rttr::type> ReflectionUtil::GetSubClasses(const rttr::type& type, const std::shared_ptr<const Types::Assembly>& assembly) {
    if (!assembly) throw Engine::NullReferenceException();
    std::vector<rttr::type> found;
    for (const rttr::type& t : ClassesOf(*assembly))
        if (IsSubClass(t, type)) found.push_back(t);
    return found;
}

std::vector<rttr::type> ReflectionUtil::GetClassesInNamespace(const String& namespcae) {
    if (namespcae.IsNull()) throw Engine::ArgumentNullException("value");
    const auto assembly = Types::TypeCaches::GetAssemblyByName(Types::DefaultAssemblyName);
    std::vector<rttr::type> found;
    // The text may match anywhere in the full name, so a hit in the class name counts as well as
    // one in the namespace.
    for (const rttr::type& t : ClassesOf(*assembly))
        if (Engine::Boxed::FullTypeName(t).Utf16().find(namespcae.Utf16()) != std::u16string::npos) found.push_back(t);
    return found;
}

namespace {
// The symbol holding a code address; a return address points just past its call, so step back
// into the calling instruction first.
StackMethod Describe(void* returnAddress) {
    void* address = static_cast<char*>(returnAddress) - 1;
    Dl_info info{};
    if (dladdr(address, &info) != 0 && info.dli_sname != nullptr) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
        String name(status == 0 && demangled != nullptr ? demangled : info.dli_sname);
        // The demangler allocates with malloc, so the buffer needs free, which also accepts the
        // null left by a failed call. On failure the raw symbol is the name.
        std::free(demangled);
        return StackMethod(name, info.dli_saddr);
    }
    char text[32];
    std::snprintf(text, sizeof text, "0x%zx", reinterpret_cast<size_t>(address));
    return StackMethod(String(text), nullptr);
}
}  // namespace

StackMethod ReflectionUtil::Frame(const void* entry, int skip) {
    // Only the innermost 32 frames are captured; a caller further out comes back as an empty
    // StackMethod.
    void* frames[32];
    const int count = backtrace(frames, 32);
    // Find the entry point's own frame by its symbol: inlining and instrumented builds change
    // how many frames lie below it. Without symbols, count: Frame, then the entry point.
    int at = 1;
    for (int i = 0; i < count; ++i) {
        if (Describe(frames[i]).Address() == entry) {
            at = i;
            break;
        }
    }
    // If the entry point sits at 1, skip 0 gives frame 2, its caller, and skip 1 gives frame 3.
    const int index = at + 1 + skip;
    return index < count ? Describe(frames[index]) : StackMethod();
}

StackMethod ReflectionUtil::GetCurrentMethod() {
    StackMethod m = Frame(reinterpret_cast<const void*>(&ReflectionUtil::GetCurrentMethod), 0);
    return m;  // not a tail call: the frame above stays the caller's
}

StackMethod ReflectionUtil::GetFatherMethod() {
    StackMethod m = Frame(reinterpret_cast<const void*>(&ReflectionUtil::GetFatherMethod), 1);
    return m;
}

std::optional<std::vector<rttr::method>> ReflectionUtil::GetStaticMethods(const rttr::type& type, BindingFlags flags) {
    const rttr::type t = Raw(type);
    // Tested after Raw, so a pointer to a class or a wrapper of one still passes.
    if (!t.is_class()) return std::nullopt;
    return Engine::Reflection::Methods(t, flags);
}

std::optional<Engine::Reflection::Member> ReflectionUtil::FindProperty(const rttr::variant& target, const String& name) {
    if (Engine::Boxed::IsNull(target)) return std::nullopt;
    auto member = Engine::Reflection::FindMember(Engine::Boxed::RuntimeType(target), name,
                                                 BindingFlags::Public | BindingFlags::Instance | BindingFlags::Static);
    // A field of that name counts as not found, so GetValue gives the default and SetValue gives
    // false.
    if (!member || member->IsField()) return std::nullopt;
    return member;
}

}  // namespace Veko::Util
