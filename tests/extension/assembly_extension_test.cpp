// Assemblies, the type list cache, sub-types, attribute-marked types, interfaces and extension
// methods.
#include "framework/extension/assembly_extension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "assembly_fixture.h"
#include "framework/extension/method_info_extension.h"
#include "framework/extension/object_extension.h"
#include "framework/extension/type_extension.h"
#include "object_fixture.h"

namespace {

using namespace Veko::Extension;
using namespace AssemblyFixture;
using rttr::type;

// Fetches the fixture assembly by name through the type cache, so the tests use the same lookup as
// the library.
std::shared_ptr<const Veko::Types::Assembly> Fixtures() { return Veko::Types::TypeCaches::GetAssemblyByName(kAssemblyName); }

// Membership test for lists whose full content or order a test does not want to fix.
bool Holds(const std::vector<type>& types, const type& t) { return std::find(types.begin(), types.end(), t) != types.end(); }

TEST(AssemblyExtensionTest, TheLibrarysAssemblyAndItsTypes) {
    // Stops the test here if there is no assembly, because the next lines dereference the pointer.
    ASSERT_TRUE(TypeExtension::Assembly());
    EXPECT_EQ(TypeExtension::Assembly()->Name(), Engine::String("Veko"));
    EXPECT_EQ(TypeExtension::Assembly()->FullName(), Engine::String(Veko::Types::DefaultAssemblyName));
    EXPECT_TRUE(Holds(TypeExtension::Types(), type::get<ObjectFixture::Sample>()));
    EXPECT_FALSE(Holds(TypeExtension::Types(), type::get<Greeter>())) << "a declared group claims it";
    EXPECT_FALSE(Holds(TypeExtension::Types(), type::get<int32_t>())) << "registered classes and enumerations only";
    EXPECT_EQ(Fixtures()->Name(), Engine::String("Fixtures"));
    // An exact count, so adding a type to or removing one from the fixture assembly means changing
    // this number too.
    EXPECT_EQ(Fixtures()->GetTypes().size(), 10u);
}

TEST(AssemblyExtensionTest, TypesByPredicateAndAttribute) {
    const auto fixtures = Fixtures();
    const auto interfaces = AssemblyExtension::GetTypes(fixtures, [](const type& t) { return Engine::Reflection::IsInterface(t); });
    // Vector equality also compares order, so this and the similar checks below fix the sequence
    // in which types are returned.
    EXPECT_EQ(interfaces, (std::vector<type>{type::get<IGreeter>(), type::get<ISubGreeter>()}));

    EXPECT_EQ(AssemblyExtension::GetTypesWithAttribute<Tool>(fixtures),
              (std::vector<type>{type::get<Greeter>(), type::get<LoudGreeter>()}))
        << "the attribute of a base class counts";
    // The predicate narrows the attribute matches further: Greeter is marked but excluded, leaving
    // the derived class.
    EXPECT_EQ(AssemblyExtension::GetTypesWithAttribute<Tool>(fixtures, [](const type& t) { return t != type::get<Greeter>(); }),
              (std::vector<type>{type::get<LoudGreeter>()}));
    // The singular form returns the first match, Greeter, and an invalid type if nothing carries
    // the attribute. Callers must test is_valid.
    EXPECT_EQ(AssemblyExtension::GetTypeWithAttribute<Tool>(fixtures), type::get<Greeter>());
    EXPECT_FALSE(AssemblyExtension::GetTypeWithAttribute<Unused>(fixtures).is_valid());

    EXPECT_THROW(AssemblyExtension::GetTypes(nullptr, [](const type&) { return true; }), Engine::NullReferenceException);
    // A null predicate raises the same exception as a null assembly.
    EXPECT_THROW(AssemblyExtension::GetTypes(fixtures, nullptr), Engine::NullReferenceException);
}

TEST(AssemblyExtensionTest, SubTypesAndDefinedTypesReadTheTypesAssembly) {
    // The result includes derived interfaces and indirect descendants, but not IGreeter itself.
    EXPECT_EQ(TypeExtension::GetSubTypes(type::get<IGreeter>()),
              (std::vector<type>{type::get<ISubGreeter>(), type::get<Greeter>(), type::get<LoudGreeter>()}));
    EXPECT_EQ(TypeExtension::GetSubTypes(type::get<ObjectFixture::Base>()), (std::vector<type>{type::get<ObjectFixture::Sample>()}))
        << "from the cached list";
    // Here the argument is the attribute type, and the result lists the types marked with it. No
    // assembly is passed, as the given type determines where to look.
    EXPECT_EQ(TypeExtension::GetDefinedTypes(type::get<Tool>()), (std::vector<type>{type::get<Greeter>(), type::get<LoudGreeter>()}));
    EXPECT_TRUE(TypeExtension::GetDefinedTypes(type::get<Unused>()).empty());
}

TEST(AssemblyExtensionTest, InterfaceTests) {
    EXPECT_TRUE(TypeExtension::ImplementsInterface<IGreeter>(type::get<Greeter>()));
    EXPECT_TRUE(TypeExtension::ImplementsInterface<IGreeter>(type::get<LoudGreeter>()));
    // Deriving from the interface is not enough: the tested type must be a class, and the type
    // argument must be an interface.
    EXPECT_FALSE(TypeExtension::ImplementsInterface<IGreeter>(type::get<ISubGreeter>())) << "itself an interface";
    EXPECT_FALSE(TypeExtension::ImplementsInterface<IGreeter>(type::get<Plain>()));
    EXPECT_FALSE(TypeExtension::ImplementsInterface<Greeter>(type::get<LoudGreeter>())) << "a class is no interface";

    // The pointer is declared as Greeter but refers to a LoudGreeter, so the declared and the
    // run-time type differ.
    const rttr::variant loud(std::static_pointer_cast<Greeter>(std::make_shared<LoudGreeter>()));
    EXPECT_TRUE(ObjectExtension::ImplementsInterface<IGreeter>(loud)) << "by the run-time type";
    EXPECT_FALSE(ObjectExtension::ImplementsInterface<IGreeter>(rttr::variant(std::make_shared<Plain>())));
    // An empty variant has no type to inspect, so it throws and does not answer false.
    EXPECT_THROW(ObjectExtension::ImplementsInterface<IGreeter>(rttr::variant()), Engine::NullReferenceException);
}

TEST(AssemblyExtensionTest, ExtensionMethods) {
    // The positive case meets every condition at once. Each of the next three holders breaks one
    // of them: the attribute on the method, the sealed holder, or the holder not being nested in
    // another type.
    EXPECT_TRUE(MethodInfoExtension::IsExtensionMethod(type::get<GreeterExtension>().get_method("Twice")));
    EXPECT_FALSE(MethodInfoExtension::IsExtensionMethod(type::get<GreeterExtension>().get_method("Thrice"))) << "no attribute";
    EXPECT_FALSE(MethodInfoExtension::IsExtensionMethod(type::get<OpenHolder>().get_method("Twice"))) << "not sealed";
    EXPECT_FALSE(MethodInfoExtension::IsExtensionMethod(type::get<NestedHolder>().get_method("Twice"))) << "nested";
    EXPECT_FALSE(MethodInfoExtension::IsExtensionMethod(rttr::method(type::get<GreeterExtension>().get_method("None"))));
}

}  // namespace
