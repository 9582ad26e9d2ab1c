#pragma once
// 4x4 float matrix, column vectors (M * v), elements named M<row><column>, stored by column.
// TRS builds translation * rotation * scale; Perspective and Ortho build clip matrices with
// depth -1..1 and the camera looking down -z.
#include <cstddef>
#include <iosfwd>

#include "platform/lang/string.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace Engine {

struct Matrix4x4 {
    // Column by column, as the engine stores them.
    float M00 = 0, M10 = 0, M20 = 0, M30 = 0;
    float M01 = 0, M11 = 0, M21 = 0, M31 = 0;
    float M02 = 0, M12 = 0, M22 = 0, M32 = 0;
    float M03 = 0, M13 = 0, M23 = 0, M33 = 0;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : M00(column0.X), M10(column0.Y), M20(column0.Z), M30(column0.W),
          M01(column1.X), M11(column1.Y), M21(column1.Z), M31(column1.W),
          M02(column2.X), M12(column2.Y), M22(column2.Z), M32(column2.W),
          M03(column3.X), M13(column3.Y), M23(column3.Z), M33(column3.W) {}

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() {
        return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    }

    // Element (row, column), each 0..3; IndexOutOfRangeException otherwise.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    // Element by index in column order (row + column * 4), 0..15.
    float& operator[](int index);
    float operator[](int index) const;

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);
    Vector3 GetPosition() const { return {M03, M13, M23}; }

    // Point with the projective divide.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Point through an affine matrix (no divide): faster, for transforms.
    Vector3 MultiplyPoint3x4(Vector3 point) const {
        return {M00 * point.X + M01 * point.Y + M02 * point.Z + M03,
                M10 * point.X + M11 * point.Y + M12 * point.Z + M13,
                M20 * point.X + M21 * point.Y + M22 * point.Z + M23};
    }
    // Direction: rotation and scale only.
    Vector3 MultiplyVector(Vector3 vector) const {
        return {M00 * vector.X + M01 * vector.Y + M02 * vector.Z,
                M10 * vector.X + M11 * vector.Y + M12 * vector.Z,
                M20 * vector.X + M21 * vector.Y + M22 * vector.Z};
    }

    static Matrix4x4 Translate(Vector3 vector);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 vector);
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) { *this = TRS(position, rotation, scale); }

    // Clip matrix of a camera with a vertical field of view in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);
    // Placement at from, facing to, with up as near to up as possible (an object-to-world matrix).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    // The zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.Inverse(); }
    // Inverse of an affine (translation, rotation, scale) matrix; false when it is singular.
    static bool Inverse3DAffine(const Matrix4x4& input, Matrix4x4& result);
    Matrix4x4 Transpose() const;
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.Transpose(); }
    float Determinant() const;
    static float Determinant(const Matrix4x4& m) { return m.Determinant(); }
    bool IsIdentity() const;
    // Rotation part, with the scale taken out; identity when a column is zero.
    Quaternion Rotation() const;
    // Scale along the rotated axes; the x component carries the sign of a mirroring matrix.
    Vector3 LossyScale() const;
    // Whether the matrix is a translation, rotation and (non-zero, axis-aligned) scale.
    bool ValidTRS() const;

    // Exact comparison of all elements.
    bool Equals(const Matrix4x4& other) const;

    friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
        Matrix4x4 r;
        r.M00 = lhs.M00 * rhs.M00 + lhs.M01 * rhs.M10 + lhs.M02 * rhs.M20 + lhs.M03 * rhs.M30;
        r.M10 = lhs.M10 * rhs.M00 + lhs.M11 * rhs.M10 + lhs.M12 * rhs.M20 + lhs.M13 * rhs.M30;
        r.M20 = lhs.M20 * rhs.M00 + lhs.M21 * rhs.M10 + lhs.M22 * rhs.M20 + lhs.M23 * rhs.M30;
        r.M30 = lhs.M30 * rhs.M00 + lhs.M31 * rhs.M10 + lhs.M32 * rhs.M20 + lhs.M33 * rhs.M30;
        r.M01 = lhs.M00 * rhs.M01 + lhs.M01 * rhs.M11 + lhs.M02 * rhs.M21 + lhs.M03 * rhs.M31;
        r.M11 = lhs.M10 * rhs.M01 + lhs.M11 * rhs.M11 + lhs.M12 * rhs.M21 + lhs.M13 * rhs.M31;
        r.M21 = lhs.M20 * rhs.M01 + lhs.M21 * rhs.M11 + lhs.M22 * rhs.M21 + lhs.M23 * rhs.M31;
        r.M31 = lhs.M30 * rhs.M01 + lhs.M31 * rhs.M11 + lhs.M32 * rhs.M21 + lhs.M33 * rhs.M31;
        r.M02 = lhs.M00 * rhs.M02 + lhs.M01 * rhs.M12 + lhs.M02 * rhs.M22 + lhs.M03 * rhs.M32;
        r.M12 = lhs.M10 * rhs.M02 + lhs.M11 * rhs.M12 + lhs.M12 * rhs.M22 + lhs.M13 * rhs.M32;
        r.M22 = lhs.M20 * rhs.M02 + lhs.M21 * rhs.M12 + lhs.M22 * rhs.M22 + lhs.M23 * rhs.M32;
        r.M32 = lhs.M30 * rhs.M02 + lhs.M31 * rhs.M12 + lhs.M32 * rhs.M22 + lhs.M33 * rhs.M32;
        r.M03 = lhs.M00 * rhs.M03 + lhs.M01 * rhs.M13 + lhs.M02 * rhs.M23 + lhs.M03 * rhs.M33;
        r.M13 = lhs.M10 * rhs.M03 + lhs.M11 * rhs.M13 + lhs.M12 * rhs.M23 + lhs.M13 * rhs.M33;
        r.M23 = lhs.M20 * rhs.M03 + lhs.M21 * rhs.M13 + lhs.M22 * rhs.M23 + lhs.M23 * rhs.M33;
        r.M33 = lhs.M30 * rhs.M03 + lhs.M31 * rhs.M13 + lhs.M32 * rhs.M23 + lhs.M33 * rhs.M33;
        return r;
    }
    friend Vector4 operator*(const Matrix4x4& lhs, Vector4 v) {
        return {lhs.M00 * v.X + lhs.M01 * v.Y + lhs.M02 * v.Z + lhs.M03 * v.W,
                lhs.M10 * v.X + lhs.M11 * v.Y + lhs.M12 * v.Z + lhs.M13 * v.W,
                lhs.M20 * v.X + lhs.M21 * v.Y + lhs.M22 * v.Z + lhs.M23 * v.W,
                lhs.M30 * v.X + lhs.M31 * v.Y + lhs.M32 * v.Z + lhs.M33 * v.W};
    }
    // Column by column with the vectors' approximate ==.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        return a.GetColumn(0) == b.GetColumn(0) && a.GetColumn(1) == b.GetColumn(1) &&
               a.GetColumn(2) == b.GetColumn(2) && a.GetColumn(3) == b.GetColumn(3);
    }

    // Four rows, tab-separated, five decimals each ("1.00000\t0.00000\t...\n").
    String ToString() const;
    String ToString(const String& format) const;
};

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);

}  // namespace Engine

template <>
struct std::hash<Engine::Matrix4x4> {
    std::size_t operator()(const Engine::Matrix4x4& m) const noexcept;
};
