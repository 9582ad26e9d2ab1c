/*
 * Checks that a deep copy shares nothing with its source: a two-level Machine is copied, the copy
 * is changed, and the source is read again. Strings, numbers and null pointers go through the same
 * call, and a type without the serialisable mark ends in an exception.
 */
#include <gtest/gtest.h>

#include "deep_copy_fixture.h"
#include "framework/extension/t_extension.h"
#include "platform/lang/exceptions.h"

namespace {

using namespace Veko::Extension;
using namespace DeepCopyFixture;

TEST(TExtensionDeepCopy, GivesAnIndependentTree) {
    auto machine = std::make_shared<Machine>();
    machine->Label = "press";
    machine->Levels = {1, 2, 3};
    machine->Main = std::make_shared<Part>();
    machine->Main->Name = "gear";
    machine->Main->Count = 4;

    const std::shared_ptr<Machine> copy = TExtension::DeepCopy(machine);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, machine);
    ASSERT_TRUE(copy->Main);
    EXPECT_NE(copy->Main, machine->Main) << "nested records are copied too";
    EXPECT_EQ(copy->Label, Engine::String("press"));
    EXPECT_EQ(copy->Levels, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(copy->Main->Name, Engine::String("gear"));
    // Writing through the copy is the stronger proof: a shared Part or vector would change the
    // source's count of 4 or its three levels.
    copy->Main->Count = 9;
    copy->Levels.push_back(4);
    EXPECT_EQ(machine->Main->Count, 4);
    EXPECT_EQ(machine->Levels.size(), 3u);

    // Null survives the copy: a null string does not become an empty one, and a null pointer is
    // not an error.
    EXPECT_EQ(TExtension::DeepCopy(Engine::String("x")), Engine::String("x"));
    EXPECT_TRUE(TExtension::DeepCopy(Engine::String()).IsNull());
    EXPECT_EQ(TExtension::DeepCopy(42), 42);
    EXPECT_FALSE(TExtension::DeepCopy(std::shared_ptr<Machine>()));
}

TEST(TExtensionDeepCopy, ATypeNotMarkedSerialisableFails) {
    EXPECT_THROW(TExtension::DeepCopy(std::make_shared<Unmarked>()), Engine::SerializationException);
}

}  // namespace
