/*
 * Builds, inverts, decomposes and prints 4x4 float matrices that act on column vectors, with
 * translation in the fourth column. Indexed access goes through one table of member pointers in
 * column order, so element (row, column) sits at row + column * 4. Inverses and determinants first
 * copy the elements to doubles and narrow only the result. Decomposition depends on LookRotation:
 * Rotation reads two basis columns, and LossyScale then measures the columns against that
 * rotation.
 */
#include "platform/math/matrix4x4.h"

#include <cmath>
#include <cstring>
#include <ostream>

#include "platform/math/math_detail.h"
#include "platform/math/math_format.h"

namespace Engine {

namespace {

static_assert(sizeof(Matrix4x4) == 16 * sizeof(float), "Matrix4x4 is sixteen packed floats");

// Elements in column order, the order of the index operator.
constexpr float Matrix4x4::* kElements[16] = {
    &Matrix4x4::M00, &Matrix4x4::M10, &Matrix4x4::M20, &Matrix4x4::M30,
    &Matrix4x4::M01, &Matrix4x4::M11, &Matrix4x4::M21, &Matrix4x4::M31,
    &Matrix4x4::M02, &Matrix4x4::M12, &Matrix4x4::M22, &Matrix4x4::M32,
    &Matrix4x4::M03, &Matrix4x4::M13, &Matrix4x4::M23, &Matrix4x4::M33};

// Elements as doubles, a[row][column].
struct Elements {
    double a[4][4];
};

// Index 6 lands at row 6 % 4 = 2, column 6 / 4 = 1, which is M21. Doubles limit the rounding loss
// when nearly equal products are subtracted.
Elements ToElements(const Matrix4x4& m) {
    Elements e{};
    for (int i = 0; i < 16; ++i) e.a[i % 4][i / 4] = m.*kElements[i];
    return e;
}

// Expands along row r0. Rows and columns must be passed in ascending order, or the sign of the
// result may flip.
double Det3(const Elements& e, int r0, int r1, int r2, int c0, int c1, int c2) {
    return e.a[r0][c0] * (e.a[r1][c1] * e.a[r2][c2] - e.a[r1][c2] * e.a[r2][c1]) -
           e.a[r0][c1] * (e.a[r1][c0] * e.a[r2][c2] - e.a[r1][c2] * e.a[r2][c0]) +
           e.a[r0][c2] * (e.a[r1][c0] * e.a[r2][c1] - e.a[r1][c1] * e.a[r2][c0]);
}

// Cofactor of (row, column): the signed determinant of the other three rows and columns.
double Cofactor(const Elements& e, int row, int column) {
    int rows[3], columns[3];
    // Skipping one index leaves three in ascending order: row 1 gives {0, 2, 3}. An index outside
    // 0..3 would skip nothing and overrun the arrays.
    for (int i = 0, r = 0, c = 0; i < 4; ++i) {
        if (i != row) rows[r++] = i;
        if (i != column) columns[c++] = i;
    }
    const double minor = Det3(e, rows[0], rows[1], rows[2], columns[0], columns[1], columns[2]);
    return ((row + column) % 2 == 0) ? minor : -minor;
}

Vector3 Column3(const Matrix4x4& m, int index) {
    const Vector4 c = m.GetColumn(index);
    return {c.X, c.Y, c.Z};
}

}  // namespace

float& Matrix4x4::operator()(int row, int column) {
    if (row < 0 || row > 3 || column < 0 || column > 3) Detail::ThrowIndex("Invalid matrix index!");
    return this->*kElements[row + column * 4];
}

// The cast only reuses the checked lookup; nothing is written and the element is returned by
// value.
float Matrix4x4::operator()(int row, int column) const { return const_cast<Matrix4x4&>(*this)(row, column); }

float& Matrix4x4::operator[](int index) {
    if (index < 0 || index > 15) Detail::ThrowIndex("Invalid matrix index!");
    return this->*kElements[index];
}

float Matrix4x4::operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

Vector4 Matrix4x4::GetColumn(int index) const {
    switch (index) {
        case 0: return {M00, M10, M20, M30};
        case 1: return {M01, M11, M21, M31};
        case 2: return {M02, M12, M22, M32};
        case 3: return {M03, M13, M23, M33};
        // No return follows, so this relies on ThrowIndex not returning.
        default: Detail::ThrowIndex("Invalid column index!");
    }
}

Vector4 Matrix4x4::GetRow(int index) const {
    switch (index) {
        case 0: return {M00, M01, M02, M03};
        case 1: return {M10, M11, M12, M13};
        case 2: return {M20, M21, M22, M23};
        case 3: return {M30, M31, M32, M33};
        default: Detail::ThrowIndex("Invalid row index!");
    }
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    if (index < 0 || index > 3) Detail::ThrowIndex("Invalid column index!");
    for (int row = 0; row < 4; ++row) this->*kElements[row + index * 4] = column[row];
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    if (index < 0 || index > 3) Detail::ThrowIndex("Invalid row index!");
    for (int column = 0; column < 4; ++column) this->*kElements[index + column * 4] = row[column];
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const float x = M00 * point.X + M01 * point.Y + M02 * point.Z + M03;
    const float y = M10 * point.X + M11 * point.Y + M12 * point.Z + M13;
    const float z = M20 * point.X + M21 * point.Y + M22 * point.Z + M23;
    // The perspective divide. With a last row of 0, 0, 0, 1 the divisor is 1; a point whose
    // divisor is 0 gives infinities or NaN.
    const float w = 1.0f / (M30 * point.X + M31 * point.Y + M32 * point.Z + M33);
    return {x * w, y * w, z * w};
}

Matrix4x4 Matrix4x4::Translate(Vector3 vector) {
    Matrix4x4 m = Identity();
    m.M03 = vector.X;
    m.M13 = vector.Y;
    m.M23 = vector.Z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) { return TRS(Vector3::Zero(), q, Vector3::One()); }

Matrix4x4 Matrix4x4::Scale(Vector3 vector) {
    // Only the diagonal is written, so this relies on a default Matrix4x4 being all zero, as do
    // TRS, Perspective and Frustum.
    Matrix4x4 m;
    m.M00 = vector.X;
    m.M11 = vector.Y;
    m.M22 = vector.Z;
    m.M33 = 1.0f;
    return m;
}

// Equals translation * rotation * scale: each rotated axis fills a column and is multiplied by its
// own scale factor. q must have unit length, since the formula does not normalise it. For 90
// degrees about Z, zz and wz are both 1, so M00 is 0 and M10 is 1: X turns into Y.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion q, Vector3 scale) {
    const float x = q.X * 2.0f, y = q.Y * 2.0f, z = q.Z * 2.0f;
    const float xx = q.X * x, yy = q.Y * y, zz = q.Z * z;
    const float xy = q.X * y, xz = q.X * z, yz = q.Y * z;
    const float wx = q.W * x, wy = q.W * y, wz = q.W * z;
    Matrix4x4 m;
    m.M00 = (1.0f - (yy + zz)) * scale.X;
    m.M10 = (xy + wz) * scale.X;
    m.M20 = (xz - wy) * scale.X;
    m.M01 = (xy - wz) * scale.Y;
    m.M11 = (1.0f - (xx + zz)) * scale.Y;
    m.M21 = (yz + wx) * scale.Y;
    m.M02 = (xz + wy) * scale.Z;
    m.M12 = (yz - wx) * scale.Z;
    m.M22 = (1.0f - (xx + yy)) * scale.Z;
    m.M03 = position.X;
    m.M13 = position.Y;
    m.M23 = position.Z;
    m.M33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // fov is the full vertical angle in degrees; 90 gives a cotangent of 1.
    const float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    const float deltaZ = zNear - zFar;
    Matrix4x4 m;
    m.M00 = cotangent / aspect;
    m.M11 = cotangent;
    // Depth goes to -1..1 after the divide, looking along -Z. With zNear 1 and zFar 3, M22 is -2
    // and M23 is -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    m.M22 = (zFar + zNear) / deltaZ;
    m.M23 = 2.0f * zNear * zFar / deltaZ;
    m.M32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = Identity();
    // Each axis range maps to -1..1: left 0 and right 10 give a factor of 0.2 and an offset of -1.
    // Equal bounds would divide by zero.
    m.M00 = 2.0f / (right - left);
    m.M11 = 2.0f / (top - bottom);
    m.M22 = -2.0f / (zFar - zNear);
    m.M03 = -(right + left) / (right - left);
    m.M13 = -(top + bottom) / (top - bottom);
    m.M23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    m.M00 = 2.0f * zNear / (right - left);
    // Shifts an off-centre window; it is 0 when left and right are symmetric, as in Perspective.
    m.M02 = (right + left) / (right - left);
    m.M11 = 2.0f * zNear / (top - bottom);
    m.M12 = (top + bottom) / (top - bottom);
    m.M22 = -(zFar + zNear) / (zFar - zNear);
    m.M23 = -2.0f * zFar * zNear / (zFar - zNear);
    m.M32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    // This places an object at from, turned towards to. A view matrix would be the inverse of it.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

Matrix4x4 Matrix4x4::Inverse() const {
    const Elements e = ToElements(*this);
    double cof[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) cof[r][c] = Cofactor(e, r, c);
    double det = 0.0;
    // Expansion along the first row, reusing cofactors already computed.
    for (int c = 0; c < 4; ++c) det += e.a[0][c] * cof[0][c];
    // Only an exactly zero or non-finite determinant counts as singular; the zero matrix is then
    // the caller's sign of failure. A nearly singular matrix still yields an inverse, with very
    // large elements.
    if (det == 0.0 || !std::isfinite(det)) return Zero();
    Matrix4x4 result;
    // The inverse is the transposed cofactor matrix over the determinant.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) result.*kElements[r + c * 4] = static_cast<float>(cof[c][r] / det);
    return result;
}

// Inverts the upper 3x3 block and the translation, and does not read the last row, so input must
// be affine. The answer is built in m and stored at the end, so input and result may be the same
// matrix.
bool Matrix4x4::Inverse3DAffine(const Matrix4x4& input, Matrix4x4& result) {
    const Elements e = ToElements(input);
    const double det = Det3(e, 0, 1, 2, 0, 1, 2);
    if (det == 0.0 || !std::isfinite(det)) {
        result = Zero();
        return false;
    }
    double inv[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Taking the next two indices cyclically puts the cofactor's sign into the order of
            // the products, so no separate sign is needed. Swapping r and c between rows and
            // columns supplies the transpose.
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            inv[r][c] = (e.a[r1][c1] * e.a[r2][c2] - e.a[r1][c2] * e.a[r2][c1]) / det;
        }
    Matrix4x4 m;
    for (int r = 0; r < 3; ++r) {
        double t = 0.0;
        for (int c = 0; c < 3; ++c) {
            m.*kElements[r + c * 4] = static_cast<float>(inv[r][c]);
            // The inverse translation is minus the inverted block times the old translation,
            // summed in double before narrowing.
            t -= inv[r][c] * e.a[c][3];
        }
        m.*kElements[r + 12] = static_cast<float>(t);
    }
    m.M33 = 1.0f;
    result = m;
    return true;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) t.*kElements[r + c * 4] = this->*kElements[c + r * 4];
    return t;
}

float Matrix4x4::Determinant() const {
    const Elements e = ToElements(*this);
    double det = 0.0;
    // Same first-row expansion as in Inverse, but only four cofactors are needed.
    for (int c = 0; c < 4; ++c) det += e.a[0][c] * Cofactor(e, 0, c);
    return static_cast<float>(det);
}

bool Matrix4x4::IsIdentity() const {
    const Matrix4x4 id = Identity();
    for (auto element : kElements)
        if (std::fabs(this->*element - id.*element) > Vector3::kEpsilon) return false;
    return true;
}

// Column 2 serves as forward and column 1 as up. Column 0 is not read, so a mirrored X axis does
// not show in the rotation; LossyScale reports it as a negative X scale.
Quaternion Matrix4x4::Rotation() const { return Quaternion::LookRotation(Column3(*this, 2), Column3(*this, 1)); }

Vector3 Matrix4x4::LossyScale() const {
    // Undo the rotation; what is left on the diagonal is the scale along each rotated axis.
    const Matrix4x4 r = Rotate(Rotation());
    return {Vector3::Dot(Column3(r, 0), Column3(*this, 0)), Vector3::Dot(Column3(r, 1), Column3(*this, 1)),
            Vector3::Dot(Column3(r, 2), Column3(*this, 2))};
}

bool Matrix4x4::ValidTRS() const {
    // Checked first, because comparisons with NaN are false and would slip through the later
    // tests.
    for (auto element : kElements)
        if (!std::isfinite(this->*element)) return false;
    if (M30 != 0.0f || M31 != 0.0f || M32 != 0.0f || M33 != 1.0f) return false;
    const Vector3 c[3] = {Column3(*this, 0), Column3(*this, 1), Column3(*this, 2)};
    float len[3];
    for (int i = 0; i < 3; ++i) {
        len[i] = c[i].Magnitude();
        // A vanished axis has no direction, so no rotation could be recovered from it.
        if (len[i] < Vector3::kEpsilon) return false;
    }
    // Skew (a non-orthogonal basis) cannot come from rotation and scale.
    constexpr float kTolerance = 1e-4f;
    for (int i = 0; i < 3; ++i) {
        // Visits the pairs (0, 1), (1, 2) and (2, 0).
        const int j = (i + 1) % 3;
        // Multiplying by both lengths makes this a limit on the cosine of the angle, so the scale
        // of the axes does not affect it.
        if (std::fabs(Vector3::Dot(c[i], c[j])) > kTolerance * len[i] * len[j]) return false;
    }
    return true;
}

bool Matrix4x4::Equals(const Matrix4x4& other) const {
    for (auto element : kElements)
        if (!Detail::FloatEquals(this->*element, other.*element)) return false;
    return true;
}

String Matrix4x4::ToString() const { return ToString(String()); }

String Matrix4x4::ToString(const String& format) const {
    const std::string f = String::IsNullOrEmpty(format) ? std::string("F5") : format.ToUtf8();
    std::string out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            out += Detail::FormatFloat(this->*kElements[r + c * 4], f);
            // Tabs separate columns and each row ends in a newline, including the last.
            out += c < 3 ? '\t' : '\n';
        }
    return String(std::string_view(out));
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) { return os << m.ToString(); }

}  // namespace Engine

std::size_t std::hash<Engine::Matrix4x4>::operator()(const Engine::Matrix4x4& m) const noexcept {
    std::size_t seed = 0;
    // i stays within 0..15, so the index check cannot throw out of this noexcept function.
    for (int i = 0; i < 16; ++i) seed = Engine::Detail::HashCombine(seed, Engine::Detail::HashFloat(m[i]));
    return seed;
}
