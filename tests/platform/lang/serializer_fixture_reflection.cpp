/*
 * Describes the fixture types to RTTR, so that code can find them by name, create them and read or
 * write their fields. The block runs during static initialisation, before main, and no test has to
 * call it. Class-level attributes mark what may be serialised: Unmarked alone lacks
 * SerializableAttribute, and Scratch is the one field with NonSerializedAttribute. Classes that
 * live behind a shared pointer also register a shared owner, while containers, optionals and
 * pointer types are registered on their own, since they have no class entry here.
 */
#include "platform/lang/reflection_registration.h"
#include "platform/lang/serializable.h"
#include "platform/lang/type_adapter.h"
#include "tests/platform/lang/serializer_fixture.h"

// The quoted names are what reflection sees, so renaming a C++ member does not change them, and a
// member without a property line stays invisible. Inner is created as a plain object, because it
// is held by value in Held and Inners; the other constructors keep RTTR's default policy, which
// returns a std::shared_ptr, and those classes register a shared owner to match. Derived lists
// just Extra, as Name comes from Base. The object file must really be linked: from a static
// library the linker may drop it if nothing refers to it, and then no type is registered.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using namespace SerialFixture;
    using Engine::NonSerializedAttribute;
    using Engine::SerializableAttribute;

    registration::enumeration<Mood>("SerialFixture.Mood")(value("Calm", Mood::Calm), value("Angry", Mood::Angry));
    RegisterType<Mood>();

    registration::class_<Inner>("SerialFixture.Inner")(Attributes(SerializableAttribute{}))
        .constructor<>()(policy::ctor::as_object)
        .property("Level", &Inner::Level)(AsField())
        .property("Up", &Inner::Up)(AsField());

    registration::class_<Base>("SerialFixture.Base")(Attributes(SerializableAttribute{}))
        .constructor<>()
        .property("Name", &Base::Name)(AsField());
    registration::class_<Derived>("SerialFixture.Derived")(Attributes(SerializableAttribute{}))
        .constructor<>()
        .property("Extra", &Derived::Extra)(AsField());
    Engine::Boxed::RegisterSharedOwner<Base>();
    Engine::Boxed::RegisterSharedOwner<Derived>();

    registration::class_<Everything>("SerialFixture.Everything")(Attributes(SerializableAttribute{}))
        .constructor<>()
        .property("B", &Everything::B)(AsField())
        .property("C", &Everything::C)(AsField())
        .property("I8", &Everything::I8)(AsField())
        .property("U8", &Everything::U8)(AsField())
        .property("I16", &Everything::I16)(AsField())
        .property("U16", &Everything::U16)(AsField())
        .property("I32", &Everything::I32)(AsField())
        .property("U32", &Everything::U32)(AsField())
        .property("I64", &Everything::I64)(AsField())
        .property("U64", &Everything::U64)(AsField())
        .property("F", &Everything::F)(AsField())
        .property("D", &Everything::D)(AsField())
        .property("Money", &Everything::Money)(AsField())
        .property("Text", &Everything::Text)(AsField())
        .property("Empty", &Everything::Empty)(AsField())
        .property("Missing", &Everything::Missing)(AsField())
        .property("When", &Everything::When)(AsField())
        .property("Span", &Everything::Span)(AsField())
        .property("Feeling", &Everything::Feeling)(AsField())
        .property("V2", &Everything::V2)(AsField())
        .property("V3", &Everything::V3)(AsField())
        .property("V4", &Everything::V4)(AsField())
        .property("Rot", &Everything::Rot)(AsField())
        .property("Tint", &Everything::Tint)(AsField())
        .property("Tint32", &Everything::Tint32)(AsField())
        .property("Cell", &Everything::Cell)(AsField())
        .property("Cell3", &Everything::Cell3)(AsField())
        .property("Area", &Everything::Area)(AsField())
        .property("Box", &Everything::Box)(AsField())
        .property("Matrix", &Everything::Matrix)(AsField())
        .property("Ints", &Everything::Ints)(AsField())
        .property("Inners", &Everything::Inners)(AsField())
        .property("Map", &Everything::Map)(AsField())
        .property("Objects", &Everything::Objects)(AsField())
        .property("Maybe", &Everything::Maybe)(AsField())
        .property("Nothing", &Everything::Nothing)(AsField())
        .property("Poly", &Everything::Poly)(AsField())
        .property("Held", &Everything::Held)(AsField())
        .property("Scratch", &Everything::Scratch)(AsField(), Attributes(NonSerializedAttribute{}));
    Engine::Boxed::RegisterSharedOwner<Everything>();
    RegisterType<std::vector<int32_t>>();
    RegisterType<std::vector<Inner>>();
    RegisterType<Engine::Dictionary<Engine::String, int32_t>>();
    RegisterType<Engine::Dictionary<Engine::String, rttr::variant>>();
    RegisterType<std::optional<int32_t>>();
    RegisterType<std::shared_ptr<Base>>();

    registration::class_<Unmarked>("SerialFixture.Unmarked").constructor<>().property("X", &Unmarked::X)(AsField());
    Engine::Boxed::RegisterSharedOwner<Unmarked>();

    registration::class_<Node>("SerialFixture.Node")(Attributes(SerializableAttribute{}))
        .constructor<>()
        .property("Next", &Node::Next)(AsField());
    Engine::Boxed::RegisterSharedOwner<Node>();
    RegisterType<std::shared_ptr<Node>>();

    registration::class_<Versioned>("SerialFixture.Versioned")(Attributes(SerializableAttribute{}))
        .constructor<>()
        .property("Kept", &Versioned::Kept)(AsField())
        .property("Added", &Versioned::Added)(AsField());
    Engine::Boxed::RegisterSharedOwner<Versioned>();
}
