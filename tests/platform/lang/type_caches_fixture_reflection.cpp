/*
 * Registers the fixture's types with RTTR during static initialization and puts four of them into
 * a declared assembly. Mark and Loose are left out of it, so they fall to the default assembly.
 */
#include "platform/lang/reflection_registration.h"
#include "platform/lang/type_caches.h"
#include "tests/platform/lang/type_caches_fixture.h"

// Tests compare the order of the assembly's type list, so keep it.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using namespace TypeCachesFixture;
    registration::class_<Mark>("TypeCachesFixture.Mark");
    registration::class_<IShape>("TypeCachesFixture.IShape")(AsInterface(), Attributes(Mark{}));
    registration::class_<Square>("TypeCachesFixture.Square")(Sealed());
    registration::class_<Tile>("TypeCachesFixture.Tile");
    registration::class_<Helpers>("TypeCachesFixture.Square+Helpers")(NestedIn("TypeCachesFixture.Square"));
    registration::class_<Loose>("TypeCachesFixture.Loose");
    Veko::Types::RegisterAssembly("Shapes, Version=2.0.0.0",
                                  {type::get<Tile>(), type::get<IShape>(), type::get<Square>(), type::get<Helpers>()});
}
