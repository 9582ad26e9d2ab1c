/*
 * Checks that reversing and clearing a string builder change the object handed in and return that
 * same object, through both the reference and the shared_ptr overloads. An empty shared_ptr must
 * be refused with NullReferenceException.
 */
#include "framework/extension/string_builder_extension.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"

using namespace Veko::Extension;
using Engine::String;

TEST(StringBuilderExtension, ReverseAndClearWorkInPlace) {
    for (const auto& [in, out] : {std::pair{"abc", "cba"}, std::pair{"", ""}, std::pair{"x", "x"}}) {
        Engine::StringBuilder builder{String(in)};
        // Comparing addresses instead of text shows that the call returns the caller's own builder
        // and not a copy with equal content.
        EXPECT_EQ(&StringBuilderExtension::Reverse(builder), &builder);
        EXPECT_EQ(builder.ToString(), String(out));
    }
    auto shared = std::make_shared<Engine::StringBuilder>(String("hello"));
    EXPECT_EQ(StringBuilderExtension::Reverse(shared), shared);
    EXPECT_EQ(shared->ToString(), String("olleh"));
    EXPECT_EQ(StringBuilderExtension::Clear(shared), shared);
    EXPECT_EQ(shared->Length(), 0);
    Engine::StringBuilder builder{String("abc")};
    EXPECT_EQ(&StringBuilderExtension::Clear(builder), &builder);
    EXPECT_EQ(builder.ToString(), String(""));

    const std::shared_ptr<Engine::StringBuilder> none;
    EXPECT_THROW(StringBuilderExtension::Reverse(none), Engine::NullReferenceException);
    EXPECT_THROW(StringBuilderExtension::Clear(none), Engine::NullReferenceException);
}
