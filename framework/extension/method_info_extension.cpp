/*
 * Invokes, classifies and prints methods reflected through rttr. Run checks the argument count
 * itself, then lets rttr match the types and reads failure from an invalid result.
 * IsExtensionMethod looks at the declaring type and then at the method's attributes, and
 * GetSignature assembles its text from the small helpers above it.
 */
#include "framework/extension/method_info_extension.h"

#include "platform/lang/boxed.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/reflection.h"

namespace Veko::Extension::MethodInfoExtension {

void Run(const rttr::method& method, const rttr::variant& target, const std::vector<rttr::variant>& arguments) {
    std::vector<rttr::argument> args;
    rttr::variant result;
    // This counts all declared parameters, so a parameter with a default value must still be
    // supplied.
    const std::size_t expected = method.get_parameter_infos().size();
    if (method.is_static()) {
        // The extra one is the target: a static method with three parameters needs two entries in
        // arguments.
        if (expected != arguments.size() + 1)
            throw Engine::ArgumentException(Engine::String("Parameter count mismatch."));
        // The target must go in before the rest, since it fills the first parameter. An rttr
        // argument refers to its value without owning it, so the target and arguments have to
        // outlive the invocation.
        args.emplace_back(target);
        args.insert(args.end(), arguments.begin(), arguments.end());
        result = method.invoke_variadic(rttr::instance(), args);
    } else {
        if (expected != arguments.size()) throw Engine::ArgumentException(Engine::String("Parameter count mismatch."));
        args.assign(arguments.begin(), arguments.end());
        result = method.invoke_variadic(rttr::instance(target), args);
    }
    // rttr returns an invalid variant when the call could not be made. A void method that ran
    // gives a valid one, so it does not end up here.
    if (!result.is_valid())
        throw Engine::ArgumentException(Engine::String("The arguments do not match the method's parameters."));
}

bool IsExtensionMethod(const rttr::method& method) {
    const rttr::type declaring = method.get_declaring_type();
    // Validity is tested first, so the later checks are not asked about an invalid type.
    if (!declaring.is_valid() || !Engine::Reflection::IsSealed(declaring) || declaring.is_template_instantiation() ||
        Engine::Reflection::IsNested(declaring))
        return false;
    return Engine::Reflection::HasAttribute<Engine::ExtensionAttribute>(Engine::Reflection::AttributesOf(method));
}

namespace {
// The words carry their own trailing space, so GetSignature can append the next part directly.
const char* AccessWord(rttr::access_levels level) {
    switch (level) {
        case rttr::access_levels::private_access: return "private ";
        case rttr::access_levels::protected_access: return "protected ";
        default: return "public ";
    }
}
Engine::String ShortName(const rttr::type& t) {
    // Void is spelled here and does not go through Boxed::TypeName.
    if (t == rttr::type::get<void>()) return Engine::String("Void");
    return Engine::Boxed::TypeName(t);
}
// rttr has its own string_view type, so it is rebuilt as the standard one from pointer and length.
Engine::String Text(rttr::string_view s) { return Engine::String(std::string_view(s.data(), s.size())); }
}  // namespace

Engine::String GetSignature(const std::optional<rttr::method>& method) {
    if (!method || !method->is_valid()) return Engine::String("");
    Engine::String text = Engine::String(AccessWord(method->get_access_level()));
    // A static void method Reset without parameters reads "public static Void Reset()".
    if (method->is_static()) text = text + Engine::String("static ");
    text = text + ShortName(method->get_return_type()) + Engine::String(" ") + Text(method->get_name()) +
           Engine::String("(");
    bool first = true;
    for (const auto& p : method->get_parameter_infos()) {
        if (!first) text = text + Engine::String(",");
        first = false;
        text = text + ShortName(p.get_type()) + Engine::String(" ") + Text(p.get_name());
    }
    return text + Engine::String(")");
}

}  // namespace Veko::Extension::MethodInfoExtension
