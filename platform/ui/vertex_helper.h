#pragma once
// The vertex data a UI graphic generates: UIVertex (one vertex with every channel) and
// VertexHelper (the builder that graphics fill and mesh modifiers rewrite). UIMesh is the
// finished result a graphic keeps for drawing and for tests.
#include <cstdint>
#include <vector>

#include "platform/math/color32.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace Engine {

struct UIVertex {
    Vector3 Position;
    Vector3 Normal{0.0f, 0.0f, -1.0f};
    Vector4 Tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 Color{255, 255, 255, 255};
    Vector4 Uv0;
    Vector4 Uv1;
    Vector4 Uv2;
    Vector4 Uv3;

    static UIVertex SimpleVert() { return UIVertex(); }
    friend bool operator==(const UIVertex& a, const UIVertex& b) {
        return a.Position.Equals(b.Position) && a.Normal.Equals(b.Normal) && a.Tangent.Equals(b.Tangent) &&
               a.Color == b.Color && a.Uv0.Equals(b.Uv0) && a.Uv1.Equals(b.Uv1) && a.Uv2.Equals(b.Uv2) &&
               a.Uv3.Equals(b.Uv3);
    }
};

// Indexed triangles: three indices per triangle.
struct UIMesh {
    std::vector<UIVertex> Vertices;
    std::vector<int32_t> Indices;

    void Clear() {
        Vertices.clear();
        Indices.clear();
    }
};

class VertexHelper {
public:
    VertexHelper() = default;
    // Starts from a finished mesh (mesh modifiers that work on a built mesh).
    explicit VertexHelper(const UIMesh& mesh);

    void Clear();
    int32_t CurrentVertCount() const noexcept { return static_cast<int32_t>(vertices_.size()); }
    int32_t CurrentIndexCount() const noexcept { return static_cast<int32_t>(indices_.size()); }

    // ArgumentOutOfRangeException for an index outside the vertices.
    void PopulateUIVertex(UIVertex& vertex, int32_t index) const;
    void SetUIVertex(const UIVertex& vertex, int32_t index);

    void AddVert(Vector3 position, Color32 color, Vector4 uv0);
    void AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector3 normal, Vector4 tangent);
    void AddVert(const UIVertex& vertex);
    // Indices must name vertices already added (ArgumentOutOfRangeException otherwise).
    void AddTriangle(int32_t idx0, int32_t idx1, int32_t idx2);
    // Four corners in order; two triangles 0-1-2 and 2-3-0.
    void AddUIVertexQuad(const UIVertex (&verts)[4]);
    void AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int32_t>& indices);
    // Every three vertices make one triangle of their own.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& verts);
    // The triangles as a stream: three vertices per triangle, in index order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    void FillMesh(UIMesh& mesh) const;
    const std::vector<UIVertex>& Vertices() const noexcept { return vertices_; }
    const std::vector<int32_t>& Indices() const noexcept { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int32_t> indices_;
};

}  // namespace Engine
