/*
 * Checks that the math value types can be reached through RTTR by name, and that boxed values hash
 * by content. The first test goes from a name to a type, creates an instance and writes a property
 * without naming the C++ type; the second compares hash codes.
 */
#include <gtest/gtest.h>
#include <rttr/type.h>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector3.h"
#include "platform/lang/boxed.h"
#include "platform/math/vector2_int.h"

using namespace Engine;

namespace {

TEST(MathReflectionTest, ValueTypesAreFoundByNameWithTheirMembers) {
    const rttr::type t = rttr::type::get_by_name("Engine.Vector3");
    // The later steps use this type, so the test stops here if the name is not registered.
    ASSERT_TRUE(t.is_valid());
    EXPECT_EQ(t, rttr::type::get<Vector3>());
    rttr::variant v = t.create();
    ASSERT_TRUE(v.is_valid());
    // The property is written into the object held by the variant, so reading the variant back
    // shows the change, with X and Z still zero.
    ASSERT_TRUE(t.get_property("Y").set_value(v, 2.5f));
    EXPECT_TRUE(v.get_value<Vector3>().Equals(Vector3(0, 2.5f, 0)));

    Rect r(1, 2, 3, 4);
    EXPECT_EQ(rttr::type::get<Rect>().get_property("Width").get_value(r).get_value<float>(), 3.0f);
    Color c = Color::Red();
    ASSERT_TRUE(rttr::type::get<Color>().get_property("A").set_value(c, 0.5f));
    EXPECT_EQ(c.A, 0.5f);
    EXPECT_TRUE(rttr::type::get_by_name("Engine.WrapMode").is_enumeration());
}

TEST(MathReflectionTest, ValueTypesHashByValueWithZeroAtZero) {
    EXPECT_EQ(Boxed::GetHashCode(Color(0, 0, 0, 0)), 0);
    EXPECT_EQ(Boxed::GetHashCode(Vector3()), 0);
    EXPECT_EQ(Boxed::GetHashCode(Rect()), 0);
    EXPECT_EQ(Boxed::GetHashCode(Color(1, 0, 0, 1)), Boxed::GetHashCode(Color(1, 0, 0, 1)));
    EXPECT_NE(Boxed::GetHashCode(Color(1, 0, 0, 1)), Boxed::GetHashCode(Color(0, 1, 0, 1)));
    // The same components in another order must hash differently, which rules out a plain sum or
    // XOR of the parts.
    EXPECT_NE(Boxed::GetHashCode(Vector3(1, 2, 3)), Boxed::GetHashCode(Vector3(3, 2, 1)));
    EXPECT_NE(Boxed::GetHashCode(Vector2Int(1, 2)), Boxed::GetHashCode(Vector2Int(2, 1)));
    EXPECT_EQ(Boxed::HashCode(Color(0.5f, 0, 0, 1)), Boxed::GetHashCode(Color(0.5f, 0, 0, 1)));
    // -0.0f equals 0.0f but has a different bit pattern; equal values need equal hashes, so the
    // sign of zero must not count.
    EXPECT_EQ(Boxed::GetHashCode(Color(-0.0f, 0, 0, 0)), 0);
}

}  // namespace
