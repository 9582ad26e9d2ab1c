/*
 * Checks how registered types are grouped into assemblies and what metadata they carry. The types
 * and the "Shapes" assembly come from the fixture's registration, which has run before any test
 * starts. Types claimed by no declared assembly are expected in the default one, which comes last.
 */
#include "platform/lang/type_caches.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/lang/reflection.h"
#include "tests/platform/lang/type_caches_fixture.h"

namespace {

using namespace TypeCachesFixture;
using rttr::type;

bool Holds(const std::vector<type>& types, const type& t) { return std::find(types.begin(), types.end(), t) != types.end(); }

TEST(TypeCachesTest, NamesAndTypeLists) {
    const auto shapes = Veko::Types::TypeCaches::GetAssemblyByName("Shapes, Version=2.0.0.0");
    ASSERT_TRUE(shapes);
    EXPECT_EQ(shapes->Name(), Engine::String("Shapes"));
    // The declared order differs from both the registration order and the inheritance order, so a
    // sorted list would fail here.
    EXPECT_EQ(shapes->GetTypes(), (std::vector<type>{type::get<Tile>(), type::get<IShape>(), type::get<Square>(), type::get<Helpers>()}))
        << "in declaration order";

    const auto fallback = Veko::Types::TypeCaches::Assemblies().back();
    EXPECT_EQ(fallback->Name(), Engine::String("Veko"));
    const std::vector<type> all = fallback->GetTypes();
    EXPECT_TRUE(Holds(all, type::get<Loose>()));
    EXPECT_TRUE(Holds(all, type::get<Mark>()));
    EXPECT_FALSE(Holds(all, type::get<Tile>())) << "claimed by a declared group";
    EXPECT_FALSE(Holds(all, type::get<int>())) << "no fundamental types";
    EXPECT_FALSE(Holds(all, type::get<Loose*>())) << "no pointers";
    // The lookup from type to assembly must agree with the list for each type in it.
    for (const type& t : all) EXPECT_EQ(Veko::Types::AssemblyOf(t), fallback) << t.get_name();
}

TEST(TypeCachesTest, TypeMetadata) {
    EXPECT_TRUE(Engine::Reflection::IsInterface(type::get<IShape>()));
    EXPECT_FALSE(Engine::Reflection::IsInterface(type::get<Square>()));
    EXPECT_TRUE(Engine::Reflection::IsSealed(type::get<Square>()));
    // Being sealed is a mark on one type: Tile derives from Square but doesn't take it over.
    EXPECT_FALSE(Engine::Reflection::IsSealed(type::get<Tile>()));
    EXPECT_TRUE(Engine::Reflection::IsNested(type::get<Helpers>()));
    EXPECT_FALSE(Engine::Reflection::IsNested(type::get<Square>()));
    EXPECT_TRUE(Engine::Reflection::AttributesOf(type::get<Tile>()).empty());
    // Tile has no attribute of its own, so the one found is the Mark on IShape, reached through
    // Square.
    EXPECT_EQ(Engine::Reflection::AttributesWithInherited(type::get<Tile>()).size(), 1u) << "from the interface two levels up";
}

}  // namespace
