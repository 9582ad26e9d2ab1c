/*
 * The helpers return an AssertionResult, which EXPECT_TRUE reads as a bool while printing the
 * attached message on failure. The type of the first argument selects the vector or quaternion
 * overload, so the expected value can be a braced list. They are inline because several test
 * sources include this header.
 */
#pragma once
// Tolerant comparisons for the math tests: a failure prints both values.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace MathTest {

inline ::testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-4f) {
    // The tolerance is absolute and per component, so it does not scale with large values. A NaN
    // fails the comparison and is reported as a mismatch.
    if (std::fabs(actual.X - expected.X) <= tolerance && std::fabs(actual.Y - expected.Y) <= tolerance &&
        std::fabs(actual.Z - expected.Z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString("F6") << " is not " << expected.ToString("F6");
}

// Same rotation: q and -q both count.
inline ::testing::AssertionResult SameRotation(Engine::Quaternion actual, Engine::Quaternion expected,
                                               float tolerance = 1e-4f) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations.
    // The default tolerance accepts 0.9999, about 1.6 degrees. Inputs must be normalised, since
    // longer ones could exceed 1 and pass.
    const float dot = std::fabs(Engine::Quaternion::Dot(actual, expected));
    if (dot >= 1.0f - tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString("F6") << " is not " << expected.ToString("F6");
}

// Component by component, sign included.
inline ::testing::AssertionResult Near(Engine::Quaternion actual, Engine::Quaternion expected,
                                       float tolerance = 1e-4f) {
    // Use this where the sign matters: q and -q fail here although they rotate alike.
    if (std::fabs(actual.X - expected.X) <= tolerance && std::fabs(actual.Y - expected.Y) <= tolerance &&
        std::fabs(actual.Z - expected.Z) <= tolerance && std::fabs(actual.W - expected.W) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString("F6") << " is not " << expected.ToString("F6");
}

}  // namespace MathTest
