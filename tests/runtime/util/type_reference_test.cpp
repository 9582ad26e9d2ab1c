/*
 * Tests TypeReference, which stores an assembly name and a type name and looks up the RTTR type
 * when asked. Three types are registered, and two of them are placed in a separate assembly during
 * static initialisation, before any lookup can fix the list. The tests then resolve references,
 * change their names, convert types into references and back, and try to register an assembly too
 * late.
 */
#include <gtest/gtest.h>

#include <rttr/registration.h>

#include "framework/runtime/util/type_reference.h"
#include "platform/lang/exceptions.h"

using namespace Veko::Types;

// Declared outside any namespace, so its registered name has no dotted prefix.
struct TypeRefGadget {};
namespace TypeRefTests {
struct Widget {};
struct Other {};
}  // namespace TypeRefTests

RTTR_REGISTRATION {
    rttr::registration::class_<TypeRefGadget>("TypeRefGadget");
    rttr::registration::class_<TypeRefTests::Widget>("TypeRefTests.Widget");
    rttr::registration::class_<TypeRefTests::Other>("TypeRefTests.Other");
}

namespace {

// The whole text, version included, is the name to match. Tools alone does not find it.
const char* const kToolsName = "Tools 2.0";
// Declared before any lookup, as assemblies are.
const auto kTools = RegisterAssembly(kToolsName, {rttr::type::get<TypeRefGadget>(), rttr::type::get<TypeRefTests::Other>()});

TEST(TypeReferenceTest, ResolvesByExactNamesAndCachesTheResult) {
    TypeReference ref(kToolsName, "TypeRefGadget");
    EXPECT_EQ(ref.Type(), rttr::type::get<TypeRefGadget>());
    EXPECT_EQ(ref.Assembly(), kTools);
    EXPECT_EQ(static_cast<rttr::type>(ref), rttr::type::get<TypeRefGadget>());

    ref.TypeName = "TypeRefTests.Other";
    // The cached result must not outlive a change of name; the steps below repeat this for the
    // assembly name.
    EXPECT_EQ(ref.Type(), rttr::type::get<TypeRefTests::Other>()) << "a new type name resolves again";
    ref.AssemblyName = DefaultAssemblyName;
    EXPECT_FALSE(ref.Type().is_valid()) << "Other lives in Tools, not in the default assembly";
    ref.TypeName = "TypeRefTests.Widget";
    EXPECT_EQ(ref.Type(), rttr::type::get<TypeRefTests::Widget>());
}

TEST(TypeReferenceTest, UnresolvableReferencesAreAbsent) {
    struct Case {
        const char* name;
        TypeReference ref;
    };
    Case cases[] = {
        {"both names absent", TypeReference()},
        {"simple assembly name only", TypeReference("Tools", "TypeRefGadget")},
        {"unknown type", TypeReference(kToolsName, "Nope")},
        {"wrong case", TypeReference(kToolsName, "typerefgadget")},
        {"type of another assembly", TypeReference(kToolsName, "TypeRefTests.Widget")},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.ref.Type().is_valid());
    }
    // Here the assembly itself is not found, whereas the unknown type names above fail inside one
    // that exists.
    EXPECT_EQ(TypeReference("Tools", "TypeRefGadget").Assembly(), nullptr);
}

TEST(TypeReferenceTest, ConvertingATypeRoundTrips) {
    for (rttr::type t : {rttr::type::get<TypeRefTests::Widget>(), rttr::type::get<TypeRefGadget>()}) {
        // Implicit conversion fills in both names from the type, so resolving them has to lead
        // back to it.
        TypeReference ref = t;
        EXPECT_EQ(ref.Type(), t);
    }
    TypeReference widget = rttr::type::get<TypeRefTests::Widget>();
    // Widget was not listed in RegisterAssembly and therefore belongs to the default assembly.
    EXPECT_EQ(widget.AssemblyName.ToUtf8(), DefaultAssemblyName);
    EXPECT_EQ(widget.TypeName.ToUtf8(), "TypeRefTests.Widget");
}

TEST(TypeReferenceTest, AssembliesAreFixedAfterFirstUse) {
    const auto& all = TypeCaches::Assemblies();
    ASSERT_GE(all.size(), 2u);
    // The default assembly comes last, after the registered ones.
    EXPECT_EQ(all.back()->FullName().ToUtf8(), DefaultAssemblyName);
    EXPECT_EQ(TypeCaches::GetAssemblyByName(kToolsName), kTools);
    // The call to Assemblies above has already fixed the list, so this throws even when the test
    // runs on its own.
    EXPECT_THROW(RegisterAssembly("Late 1.0", {}),
                 Engine::InvalidOperationException);
}

}  // namespace
