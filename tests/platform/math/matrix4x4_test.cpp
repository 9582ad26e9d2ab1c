/*
 * Checks 4x4 transforms: composing and splitting position, rotation and scale, inversion,
 * projections, aiming and element access. Storage is column by column, and vectors are multiplied
 * on the right, so the rightmost factor of a product acts first. One table of transforms feeds
 * both the inverse and the decomposition tests, so a new row must suit both.
 */
#include "platform/math/matrix4x4.h"

#include <gtest/gtest.h>

#include "math_test_util.h"
#include "platform/lang/exceptions.h"

using namespace Engine;
using MathTest::Near;
using MathTest::SameRotation;

namespace {

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-4f) {
    // Compares by flat index and stops at the first difference. The reported number is row + 4 *
    // column, so element 9 is row 1, column 2.
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a[i] - b[i]) > tolerance)
            return ::testing::AssertionFailure() << "element " << i << "\n" << a << "is not\n" << b;
    return ::testing::AssertionSuccess();
}

// The rotation is kept as Euler angles in degrees, and the tests turn it into a quaternion.
struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Scales here must be non-zero, because the tests invert each matrix and expect it to be a valid
// transform.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {30, 45, 60}, {2, 3, 4}},
    {{-5, 0.5f, 8}, {300, 10, 200}, {0.5f, 0.5f, 0.5f}},
    {{0, 0, 1}, {0, 90, 0}, {-1, 2, 3}},  // mirrored
};

TEST(Matrix4x4Test, TrsTimesInverseIsIdentity) {
    for (const auto& c : kTrsCases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        // Multiplying in both orders checks the inverse from the left and from the right.
        EXPECT_TRUE(NearMatrix(m * m.Inverse(), Matrix4x4::Identity()));
        EXPECT_TRUE(NearMatrix(m.Inverse() * m, Matrix4x4::Identity()));
        Matrix4x4 affine;
        ASSERT_TRUE(Matrix4x4::Inverse3DAffine(m, affine));
        EXPECT_TRUE(NearMatrix(affine, m.Inverse()));
        // Rotation and translation do not change volume, so the determinant is the product of the
        // scales: 24 for the second row and -6 for the mirrored one.
        EXPECT_NEAR(m.Determinant(), c.scale.X * c.scale.Y * c.scale.Z, 1e-4f);
    }
}

TEST(Matrix4x4Test, TrsTransformsPointsAndDirections) {
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, q, {2, 3, 4});
    const Vector3 p(0.5f, -1, 2);
    // The point is scaled first, then rotated, then moved; another order would give a different
    // result with this uneven scale.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), q * Vector3::Scale(p, {2, 3, 4}) + Vector3(1, 2, 3)));
    EXPECT_TRUE(Near(m.MultiplyPoint(p), m.MultiplyPoint3x4(p)));
    // A direction has no position, so the translation is left out.
    EXPECT_TRUE(Near(m.MultiplyVector(p), q * Vector3::Scale(p, {2, 3, 4})));
    const Vector4 h = m * Vector4(p.X, p.Y, p.Z, 1);
    EXPECT_TRUE(Near(Vector3(h), m.MultiplyPoint3x4(p)));
    EXPECT_TRUE(Near((Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(q) * Matrix4x4::Scale({2, 3, 4})).MultiplyPoint(p),
                     m.MultiplyPoint(p)));
}

TEST(Matrix4x4Test, RotationAndLossyScaleAreRecovered) {
    for (const auto& c : kTrsCases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        // The sign survives as well: the mirrored row must give back -1 on X.
        EXPECT_TRUE(Near(m.LossyScale(), c.scale)) << c.euler;
        // A mirrored matrix cannot be written as a rotation with positive scales, so its rotation
        // is not compared with the input.
        if (c.scale.X > 0) {
            EXPECT_TRUE(SameRotation(m.Rotation(), q)) << c.euler;
        }
        EXPECT_TRUE(m.ValidTRS());
        EXPECT_TRUE(Near(m.GetPosition(), c.position));
    }
}

TEST(Matrix4x4Test, ValidTrsRejectsSkewZeroScaleAndProjection) {
    Matrix4x4 skew = Matrix4x4::Identity();
    // This adds half of y to x, so the axes are no longer perpendicular, which no mix of position,
    // rotation and scale produces.
    skew.M01 = 0.5f;
    EXPECT_FALSE(skew.ValidTRS());
    EXPECT_FALSE(Matrix4x4::Scale({1, 0, 1}).ValidTRS());
    EXPECT_FALSE(Matrix4x4::Perspective(60, 1, 0.1f, 100).ValidTRS());
    EXPECT_TRUE(Matrix4x4::Identity().ValidTRS());
}

TEST(Matrix4x4Test, SingularMatrixInvertsToZero) {
    const Matrix4x4 singular = Matrix4x4::Scale({1, 0, 1});
    // A flattened axis cannot be undone. Inverse signals this with a zero matrix, while the affine
    // version returns false.
    EXPECT_TRUE(singular.Inverse().Equals(Matrix4x4::Zero()));
    Matrix4x4 result = Matrix4x4::Identity();
    EXPECT_FALSE(Matrix4x4::Inverse3DAffine(singular, result));
    EXPECT_EQ(singular.Determinant(), 0.0f);
}

TEST(Matrix4x4Test, ProjectionsMapTheViewVolumeToClipSpace) {
    // Arguments are the vertical field of view in degrees, aspect, near and far. MultiplyPoint
    // divides by w, which is the distance in front of the camera, so at z = -10 both depth and w
    // are 10 and the result is 1.
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 10);
    // The camera looks down -z; near maps to depth -1, far to +1.
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -1}), {0, 0, -1}));
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -10}), {0, 0, 1}));
    EXPECT_TRUE(Near(p.MultiplyPoint({2, 1, -1}), {1, 1, -1}));  // fov 90, aspect 2 at distance 1
    // Near and far are positive distances although the visible points have negative z.
    const Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.5f, 5);
    EXPECT_TRUE(Near(o.MultiplyPoint({2, -1, -0.5f}), {1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({-2, 1, -5}), {-1, 1, 1}));
    const Matrix4x4 f = Matrix4x4::Frustum(-1, 1, -0.5f, 0.5f, 1, 10);
    // The frustum reaches 0.5 up at distance 1, so its full vertical angle is 2 * atan(0.5), and
    // its width to height ratio is 2 / 1 = 2.
    EXPECT_TRUE(NearMatrix(f, Matrix4x4::Perspective(2 * std::atan(0.5f) * Mathf::Rad2Deg, 2, 1, 10)));
}

TEST(Matrix4x4Test, LookAtPlacesAndAimsAnObject) {
    // An object's forward axis is +z, so looking along +z needs no rotation and leaves a plain
    // translation.
    const Matrix4x4 m = Matrix4x4::LookAt({1, 0, 0}, {1, 0, 5}, Vector3::Up());
    EXPECT_TRUE(NearMatrix(m, Matrix4x4::Translate({1, 0, 0})));
    const Matrix4x4 side = Matrix4x4::LookAt(Vector3::Zero(), {3, 0, 0}, Vector3::Up());
    EXPECT_TRUE(Near(side.MultiplyVector(Vector3::Forward()), Vector3::Right()));
}

TEST(Matrix4x4Test, ElementAccessRowsColumnsAndTranspose) {
    Matrix4x4 m;
    for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(i);
    EXPECT_EQ(m(1, 2), 9.0f);  // row 1, column 2 is index 1 + 2 * 4
    EXPECT_EQ(m.M12, 9.0f);
    EXPECT_TRUE(m.GetColumn(2).Equals(Vector4(8, 9, 10, 11)));
    EXPECT_TRUE(m.GetRow(1).Equals(Vector4(1, 5, 9, 13)));
    EXPECT_EQ(m.Transpose()(2, 1), 9.0f);
    // The order matters where row 0 and column 3 cross: the row writes 23 there and the column
    // then replaces it with 30, while M02 keeps 22.
    m.SetRow(0, {20, 21, 22, 23});
    m.SetColumn(3, {30, 31, 32, 33});
    EXPECT_EQ(m.M02, 22.0f);
    EXPECT_EQ(m.M03, 30.0f);
    // Row and column are checked separately, since (4, 0) would otherwise land on flat index 4, a
    // valid element of the next column.
    EXPECT_THROW(m(4, 0), IndexOutOfRangeException);
    EXPECT_THROW(m[16], IndexOutOfRangeException);
    EXPECT_THROW(m.GetColumn(4), IndexOutOfRangeException);
    EXPECT_THROW(m.SetRow(-1, {}), IndexOutOfRangeException);
    EXPECT_TRUE(Matrix4x4::Identity().IsIdentity());
    EXPECT_EQ(Matrix4x4::Identity().ToString(),
              "1.00000\t0.00000\t0.00000\t0.00000\n0.00000\t1.00000\t0.00000\t0.00000\n"
              "0.00000\t0.00000\t1.00000\t0.00000\n0.00000\t0.00000\t0.00000\t1.00000\n");
}

}  // namespace
