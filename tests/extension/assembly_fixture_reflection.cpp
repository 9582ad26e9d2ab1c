/*
 * Puts the fixture types into the reflection registry during static initialisation, before main
 * runs. Each class is registered under its full name with its attributes, and the list at the end
 * then joins the same ten types into one assembly named kAssemblyName. A type added to the fixture
 * therefore needs both a registration and an entry in that list.
 */
#include "assembly_fixture.h"

#include "platform/lang/reflection_registration.h"
#include "platform/lang/type_caches.h"

// The three holders differ by one trait at a time: GreeterExtension is sealed and top-level,
// OpenHolder lacks Sealed, and NestedHolder is sealed but nested in Plain. Thrice has no
// ExtensionAttribute, unlike its neighbour Twice. Tool{3} sits on Greeter alone, and Unused marks
// no type here.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using namespace AssemblyFixture;
    registration::class_<Tool>("AssemblyFixture.Tool").constructor<>()(policy::ctor::as_object);
    registration::class_<Unused>("AssemblyFixture.Unused").constructor<>()(policy::ctor::as_object);
    registration::class_<IGreeter>("AssemblyFixture.IGreeter")(AsInterface());
    registration::class_<ISubGreeter>("AssemblyFixture.ISubGreeter")(AsInterface());
    registration::class_<Greeter>("AssemblyFixture.Greeter")(Attributes(Tool{3})).constructor<>();
    registration::class_<LoudGreeter>("AssemblyFixture.LoudGreeter").constructor<>();
    registration::class_<Plain>("AssemblyFixture.Plain").constructor<>();
    registration::class_<GreeterExtension>("AssemblyFixture.GreeterExtension")(Sealed())
        .method("Twice", &GreeterExtension::Twice)(Attributes(Engine::ExtensionAttribute{}))
        .method("Thrice", &GreeterExtension::Thrice);
    registration::class_<OpenHolder>("AssemblyFixture.OpenHolder")
        .method("Twice", &OpenHolder::Twice)(Attributes(Engine::ExtensionAttribute{}));
    registration::class_<NestedHolder>("AssemblyFixture.Plain+NestedHolder")(Sealed(), NestedIn("AssemblyFixture.Plain"))
        .method("Twice", &NestedHolder::Twice)(Attributes(Engine::ExtensionAttribute{}));
    Engine::Boxed::RegisterSharedOwner<Greeter>();
    Engine::Boxed::RegisterSharedOwner<LoudGreeter>();
    Veko::Types::RegisterAssembly(
        kAssemblyName, {type::get<Tool>(), type::get<Unused>(), type::get<IGreeter>(), type::get<ISubGreeter>(),
                        type::get<Greeter>(), type::get<LoudGreeter>(), type::get<Plain>(), type::get<GreeterExtension>(),
                        type::get<OpenHolder>(), type::get<NestedHolder>()});
}
