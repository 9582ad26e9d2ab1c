/*
 * Registers the fixture types with RTTR during static initialisation, so they can be looked up by
 * their string names. The attached Marker values have distinct ids, 7 on the Sample class and 1 to
 * 4 on its properties, so an id shows where an attribute was found.
 */
#include "object_fixture.h"

#include "platform/lang/reflection_registration.h"

// Level is overloaded, so each overload is picked by a cast to its exact member pointer type. The
// as_object policy makes a constructor return a plain value; the classes without it get RTTR's
// default, a shared pointer.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using namespace ObjectFixture;
    registration::class_<Marker>("ObjectFixture.Marker").constructor<>()(policy::ctor::as_object);
    registration::class_<Other>("ObjectFixture.Other").constructor<>()(policy::ctor::as_object);
    registration::class_<Opaque>("ObjectFixture.Opaque").constructor<>()(policy::ctor::as_object);
    registration::class_<Base>("ObjectFixture.Base")(metadata(Engine::Meta::Attributes, std::vector<variant>{Other{}}))
        .constructor<>()
        .property("BaseValue", &Base::BaseValue)(AsField());
    registration::class_<Sample>("ObjectFixture.Sample")(metadata(Engine::Meta::Attributes, std::vector<variant>{Marker{7}}))
        .constructor<>()
        .property("Count", &Sample::Count)(AsField(), Attributes(Marker{1}))
        .property("Label", &Sample::Label)(AsField())
        .property("Ratio", &Sample::Ratio)(AsField(), Attributes(Marker{2}, Marker{3}))
        .property("Level", select_const(static_cast<int32_t (Sample::*)() const>(&Sample::Level)),
                  static_cast<void (Sample::*)(int32_t)>(&Sample::Level))(Attributes(Marker{4}))
        .method("Twice", &Sample::Twice)(parameter_names("x"))
        .method("AddTo", &Sample::AddTo)(parameter_names("s", "x"))
        .method("Run", &Sample::Run, registration::private_access);
    registration::class_<Unrelated>("ObjectFixture.Unrelated").constructor<>().property("Count", &Unrelated::Count)(AsField());
    Engine::Boxed::RegisterSharedOwner<Base>();
    Engine::Boxed::RegisterSharedOwner<Sample>();
    Engine::Boxed::RegisterSharedOwner<Unrelated>();
}
