// Registrations of the language layer's own types.
#include "platform/lang/reflection_registration.h"
#include "platform/lang/string.h"

namespace Engine::Reflection::detail {
// Referenced by reflection.cpp so that this file is linked from the static library.
void LangTypesRegistered() {}
}  // namespace Engine::Reflection::detail

RTTR_REGISTRATION {
    using namespace rttr;
    registration::class_<Engine::String>("Engine.String").constructor<>()(policy::ctor::as_object);
    type::register_converter_func([](const Engine::String& s, bool& ok) {
        ok = true;
        return s.ToUtf8();
    });
    type::register_converter_func([](const std::string& s, bool& ok) {
        ok = true;
        return Engine::String(s);
    });
}
