/*
 * Checks length, scaling, exponential and power of quaternions against known values and plain
 * products. Results are compared component by component, so a quaternion and its negation count as
 * different even though both describe the same rotation.
 */
#include "framework/extension/quaternion_extension.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/lang/exceptions.h"

namespace {

using namespace Veko::Extension;
using Engine::Quaternion;
using Engine::Vector3;

void ExpectQuaternion(Quaternion actual, Quaternion expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
    EXPECT_NEAR(actual.W, expected.W, tolerance);
}

TEST(QuaternionExtensionTest, MagnitudeAndScalarMultiply) {
    // The squares add up to 1 + 4 + 4 + 16 = 25, whose root is 5.
    EXPECT_FLOAT_EQ(QuaternionExtension::Magnitude(Quaternion(1, 2, 2, 4)), 5.0f);
    ExpectQuaternion(QuaternionExtension::ScalarMultiply(Quaternion(1, -2, 3, 0.5f), 2), {2, -4, 6, 1});
}

TEST(QuaternionExtensionTest, ExpOfKnownQuaternions) {
    ExpectQuaternion(QuaternionExtension::Exp(Quaternion(0, 0, 0, 0)), Quaternion::Identity());
    ExpectQuaternion(QuaternionExtension::Exp(Quaternion(0, 0, 0, 1)), {0, 0, 0, std::exp(1.0f)});
    // A vector part of length pi/2 has sine 1 and cosine 0, which leaves X alone.
    const float half = 3.14159265f / 2;
    ExpectQuaternion(QuaternionExtension::Exp(Quaternion(half, 0, 0, 0)), {1, 0, 0, 0});
    // e^w scales the unit quaternion made from the vector part.
    const Quaternion e = QuaternionExtension::Exp(Quaternion(0, 0.6f, 0.8f, std::log(2.0f)));
    // The vector part has length 1, so the angle is 1 radian, and W = ln 2 makes the factor 2.
    ExpectQuaternion(e, {0, 2 * std::sin(1.0f) * 0.6f, 2 * std::sin(1.0f) * 0.8f, 2 * std::cos(1.0f)});
}

// In the scaled case the length is 2, so its cube has length 8. The tolerance is ten times looser
// there because rounding errors grow with the length.
TEST(QuaternionExtensionTest, PowFollowsThePolarForm) {
    const Quaternion q = Quaternion::AngleAxis(70, Vector3(1, 2, 3));
    ExpectQuaternion(QuaternionExtension::Pow(q, 1), q);
    // A power of a rotation turns by that multiple of the angle.
    ExpectQuaternion(QuaternionExtension::Pow(q, 2), q * q);
    ExpectQuaternion(QuaternionExtension::Pow(q, 0.5f), Quaternion::AngleAxis(35, Vector3(1, 2, 3)));
    ExpectQuaternion(QuaternionExtension::Pow(q, 0), Quaternion::Identity());
    // The length is raised to the power too.
    ExpectQuaternion(QuaternionExtension::Pow(QuaternionExtension::ScalarMultiply(q, 2), 3),
                     QuaternionExtension::ScalarMultiply(q * q * q, 8), 1e-4f);
    // With no vector part there is no rotation axis, and only the length is raised: the root of 4
    // is 2.
    ExpectQuaternion(QuaternionExtension::Pow(Quaternion(0, 0, 0, 4), 0.5f), {0, 0, 0, 2});
}

TEST(QuaternionExtensionTest, PowOfZeroIsRefused) {
    // A zero quaternion has no direction, so it has no polar form to raise.
    EXPECT_THROW(QuaternionExtension::Pow(Quaternion(0, 0, 0, 0), 2), Engine::ArgumentException);
}

}  // namespace
