/*
 * Registers the fixture types with RTTR under the names the tests look up, marking which members
 * are fields, which setter is not public and which members carry attributes. NoDefault gets a name
 * but no constructor, so creating it by name must fail.
 */
#include "platform/lang/reflection_registration.h"
#include "tests/platform/lang/reflection_fixture.h"

// RTTR runs this block during static initialisation, so tests need no setup call. The order of
// entries is asserted by the member-order test and must not be rearranged freely. Access to the
// private and protected members relies on the friend macro in Animal.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using namespace ReflectionFixture;

    registration::class_<Animal>("ReflectionFixture.Animal")
        .constructor<>()
        .property("Key", static_cast<Engine::String (Animal::*)() const>(&Animal::Key),
                  static_cast<void (Animal::*)(Engine::String)>(&Animal::Key))(NonPublicSetter())
        .property("Legs", &Animal::Legs)(AsField())
        .property("Created", &Animal::Created)(AsField())
        .property("secret", &Animal::secret_, registration::private_access)(AsField())
        .property("Age", &Animal::Age, registration::protected_access)(AsField());
    Engine::Boxed::RegisterSharedOwner<Animal>();

    registration::class_<Dog>("ReflectionFixture.Dog")
        .constructor<>()
        .property("Zeta", &Dog::Zeta)(AsField())
        .property("Alpha", &Dog::Alpha)(AsField())
        .property("Name", &Dog::Name)(AsField())
        .property("Cache", &Dog::Cache)(AsField(), Attributes(IgnoreAttribute{}))
        .property("Count", &Dog::Count)(AsField())
        .property_readonly("Size", &Dog::Size)
        .method("ToString", &Dog::ToString)
        .method("Bark", &Dog::Bark)
        .method("OnHit", &Dog::OnHit)(Attributes(ListenAttribute{"hit"}));
    Engine::Boxed::RegisterSharedOwner<Dog>();

    registration::class_<NoDefault>("ReflectionFixture.NoDefault");

    registration::enumeration<Color>("ReflectionFixture.Color")(
        value("Red", Color::Red), value("Neg", Color::Neg), value("Blue", Color::Blue), value("Green", Color::Green));
}
