#pragma once
// Mesh data: vertices with optional normals, uvs and colours, triangle indices, bounds and
// blend shapes (per-vertex position offsets by name).
#include <cstdint>
#include <vector>
#include "platform/engine/object.h"
#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Engine {
enum class PrimitiveType : int32_t { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

class Mesh : public Object {
public:
    Mesh() = default;
    Mesh(const Mesh& source);

    const std::vector<Vector3>& Vertices() const noexcept { return vertices_; }
    // Setting the vertices recalculates the bounds, as the engine does.
    void Vertices(std::vector<Vector3> value);
    int32_t VertexCount() const noexcept { return static_cast<int32_t>(vertices_.size()); }
    const std::vector<Vector3>& Normals() const noexcept { return normals_; }
    // ArgumentException unless empty or one per vertex (the same for uv and colors).
    void Normals(std::vector<Vector3> value);
    const std::vector<Vector2>& Uv() const noexcept { return uv_; }
    void Uv(std::vector<Vector2> value);
    const std::vector<Color>& Colors() const noexcept { return colors_; }
    void Colors(std::vector<Color> value);
    const std::vector<int32_t>& Triangles() const noexcept { return triangles_; }
    // ArgumentException unless a multiple of 3 with every index below the vertex count.
    void Triangles(std::vector<int32_t> value);

    Engine::Bounds Bounds() const noexcept { return bounds_; }
    void Bounds(const Engine::Bounds& value) noexcept { bounds_ = value; }
    void RecalculateBounds();
    // Area-weighted face normals averaged per vertex.
    void RecalculateNormals();
    void Clear();

    int32_t BlendShapeCount() const noexcept { return static_cast<int32_t>(blendShapes_.size()); }
    // ArgumentException when the name is taken or the deltas are not one per vertex.
    void AddBlendShapeFrame(const String& name, float weight, std::vector<Vector3> deltaVertices);
    // -1 when no blend shape has that name.
    int32_t GetBlendShapeIndex(const String& name) const;
    // ArgumentOutOfRangeException for a bad index.
    String GetBlendShapeName(int32_t index) const;
    const std::vector<Vector3>& GetBlendShapeDeltas(int32_t index) const;
    void ClearBlendShapes() { blendShapes_.clear(); }

    // A new mesh of the engine's primitive shapes (unit size, centred).
    static Ref<Mesh> CreatePrimitive(PrimitiveType type);

private:
    struct BlendShape {
        String Name;
        float Weight = 100.0f;
        std::vector<Vector3> Deltas;
    };
    const BlendShape& Shape(int32_t index) const;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int32_t> triangles_;
    std::vector<BlendShape> blendShapes_;
    Engine::Bounds bounds_;
};
}  // namespace Engine
