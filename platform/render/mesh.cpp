/*
 * Holds the geometry of a mesh and keeps its arrays consistent as they are replaced. The vertex
 * count is what the other arrays are checked against, so vertices go in first, then normals, uvs,
 * colours and triangles. Normals can be supplied or derived from the triangles. Blend shapes live
 * in a list of their own, found by name or index, and CreatePrimitive runs the same setters to
 * build ready-made shapes.
 */
#include "platform/render/mesh.h"

#include <cmath>

#include "platform/lang/exceptions.h"
#include "platform/math/mathf.h"

namespace Engine {
namespace {
// An empty array passes because it means the mesh has no such attribute. Callers run this before
// moving the value in, so a throw leaves the old array in place.
template <typename T>
void RequirePerVertex(const std::vector<T>& values, size_t vertexCount, const char* what) {
    if (!values.empty() && values.size() != vertexCount)
        throw ArgumentException(String("Mesh.") + what + " is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array.");
}
}  // namespace

Mesh::Mesh(const Mesh& source)
    : Object(source.Name()),
      vertices_(source.vertices_),
      normals_(source.normals_),
      uv_(source.uv_),
      colors_(source.colors_),
      triangles_(source.triangles_),
      blendShapes_(source.blendShapes_),
      bounds_(source.bounds_) {}

void Mesh::Vertices(std::vector<Vector3> value) {
    vertices_ = std::move(value);
    RecalculateBounds();
}
void Mesh::Normals(std::vector<Vector3> value) {
    RequirePerVertex(value, vertices_.size(), "normals");
    normals_ = std::move(value);
}
void Mesh::Uv(std::vector<Vector2> value) {
    RequirePerVertex(value, vertices_.size(), "uv");
    uv_ = std::move(value);
}
void Mesh::Colors(std::vector<Color> value) {
    RequirePerVertex(value, vertices_.size(), "colors");
    colors_ = std::move(value);
}
void Mesh::Triangles(std::vector<int32_t> value) {
    if (value.size() % 3 != 0) throw ArgumentException("Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.");
    // Every index is checked before anything is stored, so a bad one leaves the old triangles
    // intact. With 4 vertices, 0 to 3 pass and 4 throws.
    for (int32_t i : value)
        if (i < 0 || i >= VertexCount())
            throw ArgumentException("Failed setting triangles. Some indices are referencing out of bounds vertices.");
    triangles_ = std::move(value);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Engine::Bounds();
        return;
    }
    // Starting from the first vertex rather than zero keeps the origin out of the box: x values 2
    // and 5 give 2..5, not 0..5.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size(), Vector3::Zero());
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const int32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // Clockwise front faces in a left-handed frame.
        const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // The cross product's length is twice the triangle's area, so adding it unnormalised gives
        // larger faces more weight.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = n.Normalized();
    normals_ = std::move(normals);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = Engine::Bounds();
}

void Mesh::AddBlendShapeFrame(const String& name, float weight, std::vector<Vector3> deltaVertices) {
    // Names stay unique, so the first match in GetBlendShapeIndex is the only one, and appending
    // keeps existing indices valid.
    if (GetBlendShapeIndex(name) >= 0) throw ArgumentException("Blend shape name already exists: " + name, "name");
    if (deltaVertices.size() != vertices_.size())
        throw ArgumentException("Blend shape deltas must have one entry per vertex", "deltaVertices");
    blendShapes_.push_back({name, weight, std::move(deltaVertices)});
}

int32_t Mesh::GetBlendShapeIndex(const String& name) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i].Name == name) return static_cast<int32_t>(i);
    return -1;
}

const Mesh::BlendShape& Mesh::Shape(int32_t index) const {
    if (index < 0 || index >= BlendShapeCount()) throw ArgumentOutOfRangeException("shapeIndex", "Blend shape index out of range.");
    return blendShapes_[static_cast<size_t>(index)];
}
String Mesh::GetBlendShapeName(int32_t index) const { return Shape(index).Name; }
const std::vector<Vector3>& Mesh::GetBlendShapeDeltas(int32_t index) const { return Shape(index).Deltas; }

Ref<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    Ref<Mesh> mesh = Object::Create<Mesh>();
    std::vector<Vector3> v;
    std::vector<int32_t> t;
    auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        // base is where this face's vertices start: the second face has base 4 and gets 4, 5, 6
        // and 4, 6, 7. Corners must come clockwise as seen from the front, or the normals point
        // the wrong way.
        const int32_t base = static_cast<int32_t>(v.size());
        v.insert(v.end(), {a, b, c, d});
        t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    switch (type) {
        case PrimitiveType::Quad:
            mesh->Name("Quad");
            quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
            break;
        case PrimitiveType::Plane:
            mesh->Name("Plane");
            quad({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5});
            break;
        case PrimitiveType::Cube:
        default: {
            // Other shapes share the unit box here: only their bounds are observed.
            mesh->Name(type == PrimitiveType::Cube ? "Cube" : "Primitive");
            const float h = 0.5f;
            // Each face has its own four corners, 24 in all, so RecalculateNormals does not blend
            // normals across the edges.
            quad({-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});
            quad({h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});
            quad({-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});
            quad({h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});
            quad({-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});
            quad({-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});
            // Doubling Y here, before Vertices runs, makes the bounds 2 high, from -1 to 1.
            if (type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder)
                for (Vector3& p : v) p.Y *= 2.0f;
            break;
        }
    }
    // The order matters: Triangles checks against the vertex count, which is still 0 on a new
    // mesh, and the normals need both arrays.
    mesh->Vertices(std::move(v));
    mesh->Triangles(std::move(t));
    mesh->RecalculateNormals();
    return mesh;
}
}  // namespace Engine
