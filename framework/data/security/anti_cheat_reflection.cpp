/*
 * Makes the scrambled types usable through RTTR, so that code holding only a type name or a
 * variant can create them and reach their plain value. One helper gives each type the same shape,
 * and the registration block applies it to each pair of scrambled and plain type. Nothing here is
 * called directly: RTTR runs the block during static initialisation.
 */
#include "framework/data/security/anti_cheat_bool.h"
#include "framework/data/security/anti_cheat_components.h"
#include "framework/data/security/anti_cheat_integer.h"
#include "framework/data/security/anti_cheat_string.h"
#include "platform/lang/boxed.h"
#include "platform/lang/reflection_registration.h"
#include "platform/lang/serializable.h"

namespace {

using namespace Veko::Data::Security;

// "Value" as the one mapped property, the two conversion statics found by name, the mark.
// Serialisable: the binary serialiser writes the plain Value, and a read scrambles it anew.
template <typename C, typename Plain>
void RegisterScrambled(const char* name) {
    // Kept as a named object because the metadata is attached to the class itself, before the
    // constructor, property and methods are chained on.
    rttr::registration::class_<C> registration(name);
    // This key is the run-time counterpart of the IAntiCheatValue base. The as_object policy below
    // makes a created instance live by value in the variant, not behind RTTR's default shared_ptr.
    registration(rttr::metadata(std::string(IAntiCheatValueKey), true))
        .template constructor<>()(rttr::policy::ctor::as_object)
        .property("Value", rttr::select_overload<Plain() const>(&C::Value), rttr::select_overload<void(Plain)>(&C::Value))
        .method("TryParseAntiCheat", &C::TryParseAntiCheat)
        .method("TryParseSource", &C::TryParseSource);
    Engine::Boxed::RegisterHash<C>();
    Engine::MarkSerializable(rttr::type::get<C>());
}

}  // namespace

// The second type must be exactly what the member's Value() returns and accepts, since
// select_overload picks by signature; pairing cFloat with double would not compile.
RTTR_REGISTRATION {
    RegisterScrambled<cBool, bool>("Veko.Data.Security.cBool");
    RegisterScrambled<cByte, uint8_t>("Veko.Data.Security.cByte");
    RegisterScrambled<cChar, char16_t>("Veko.Data.Security.cChar");
    RegisterScrambled<cShort, int16_t>("Veko.Data.Security.cShort");
    RegisterScrambled<cInt, int32_t>("Veko.Data.Security.cInt");
    RegisterScrambled<cLong, int64_t>("Veko.Data.Security.cLong");
    RegisterScrambled<cFloat, float>("Veko.Data.Security.cFloat");
    RegisterScrambled<cDouble, double>("Veko.Data.Security.cDouble");
    RegisterScrambled<cDecimal, Engine::Decimal>("Veko.Data.Security.cDecimal");
    RegisterScrambled<cString, Engine::String>("Veko.Data.Security.cString");
    RegisterScrambled<cVector2, Engine::Vector2>("Veko.Data.Security.cVector2");
    RegisterScrambled<cVector3, Engine::Vector3>("Veko.Data.Security.cVector3");
    RegisterScrambled<cVector4, Engine::Vector4>("Veko.Data.Security.cVector4");
    RegisterScrambled<cQuaternion, Engine::Quaternion>("Veko.Data.Security.cQuaternion");
    RegisterScrambled<cColor, Engine::Color>("Veko.Data.Security.cColor");
}
