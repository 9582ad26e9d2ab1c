/*
 * Builds UI geometry as two parallel lists, vertices and triangle indices, that grow together.
 * Graphics append single vertices and triangles, quads or whole streams. Each bulk append first
 * reads the current vertex count and adds it to its own indices, so new triangles point at the
 * vertices just added. Calls that take indices from the caller check them before changing either
 * list, so a call rejected for a bad index leaves the helper as it was. The result leaves either
 * as an indexed mesh through FillMesh or as a flat list of triangle corners through
 * GetUIVertexStream.
 */
#include "platform/ui/vertex_helper.h"

#include "platform/lang/exceptions.h"

namespace Engine {

// Copies both lists, so later edits here do not reach the source mesh. Its indices are taken as
// they are and must already name vertices of that mesh, because GetUIVertexStream reads through
// them without a check.
VertexHelper::VertexHelper(const UIMesh& mesh) : vertices_(mesh.Vertices), indices_(mesh.Indices) {}

// Both lists have to be emptied together: indices kept after the vertices are gone would name
// vertices that no longer exist.
void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

// Copies the vertex out, so changing the result has no effect on the helper until it is written
// back with SetUIVertex. On a bad index the exception comes before the caller's vertex is touched.
void VertexHelper::PopulateUIVertex(UIVertex& vertex, int32_t index) const {
    if (index < 0 || index >= CurrentVertCount()) throw ArgumentOutOfRangeException("index");
    vertex = vertices_[static_cast<size_t>(index)];
}

// Replaces every channel of an existing vertex and leaves the indices alone, so each triangle that
// shares this vertex changes with it. It cannot append: an index equal to the current count
// throws.
void VertexHelper::SetUIVertex(const UIVertex& vertex, int32_t index) {
    if (index < 0 || index >= CurrentVertCount()) throw ArgumentOutOfRangeException("index");
    vertices_[static_cast<size_t>(index)] = vertex;
}

// Channels not passed keep the UIVertex defaults, such as the normal (0, 0, -1) and the tangent
// (1, 0, 0, -1). The new vertex gets the index that CurrentVertCount returned before the call, and
// it belongs to no triangle until one is added.
void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0) {
    UIVertex v;
    v.Position = position;
    v.Color = color;
    v.Uv0 = uv0;
    vertices_.push_back(v);
}

// Uv2 and Uv3 are not among the parameters and keep their defaults; use the UIVertex overload to
// set them.
void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector3 normal, Vector4 tangent) {
    UIVertex v;
    v.Position = position;
    v.Color = color;
    v.Uv0 = uv0;
    v.Uv1 = uv1;
    v.Normal = normal;
    v.Tangent = tangent;
    vertices_.push_back(v);
}

void VertexHelper::AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }

void VertexHelper::AddTriangle(int32_t idx0, int32_t idx1, int32_t idx2) {
    const int32_t n = CurrentVertCount();
    // All three are checked before any is stored, so the index list keeps a length that is a
    // multiple of three. With 4 vertices, 0 to 3 pass and 4 throws. Repeated indices are accepted.
    for (int32_t i : {idx0, idx1, idx2})
        if (i < 0 || i >= n) throw ArgumentOutOfRangeException("index", "A triangle names a vertex that was not added.");
    indices_.insert(indices_.end(), {idx0, idx1, idx2});
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&verts)[4]) {
    // Must be read before the corners are appended, since it is the index the first corner will
    // get.
    const int32_t start = CurrentVertCount();
    for (const UIVertex& v : verts) vertices_.push_back(v);
    // The two triangles share corners 0 and 2, so four vertices are enough for six indices. On a
    // helper that already holds 4 vertices, start is 4 and the indices are 4, 5, 6, 6, 7, 4.
    indices_.insert(indices_.end(), {start, start + 1, start + 2, start + 2, start + 3, start});
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int32_t>& indices) {
    const int32_t start = CurrentVertCount();
    const int32_t end = start + static_cast<int32_t>(verts.size());
    // The given indices count from the start of verts, not from the start of the helper. With 4
    // vertices present and 3 passed, end is 7: index 2 becomes 6 and passes, index 3 becomes 7 and
    // throws. The whole list is checked before anything is appended.
    for (int32_t i : indices)
        if (i < 0 || start + i >= end) throw ArgumentOutOfRangeException("indices", "A triangle names a vertex that was not added.");
    vertices_.insert(vertices_.end(), verts.begin(), verts.end());
    // Shifts each index past the vertices that were already there.
    for (int32_t i : indices) indices_.push_back(start + i);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& verts) {
    // Drops the one or two vertices left over that cannot form a triangle: 7 vertices give 6, and
    // fewer than 3 add nothing.
    const size_t whole = verts.size() - verts.size() % 3;
    const int32_t start = CurrentVertCount();
    vertices_.insert(vertices_.end(), verts.begin(), verts.begin() + static_cast<std::ptrdiff_t>(whole));
    // No vertex is shared here, so the indices simply count up: with start 4 and 6 vertices they
    // run from 4 to 9.
    for (int32_t i = 0; i < static_cast<int32_t>(whole); ++i) indices_.push_back(start + i);
}

// Undoes the sharing of vertices: a quad with 4 vertices and 6 indices comes out as 6 vertices,
// with corners 0 and 2 written twice. A modifier can edit this list, call Clear and pass it to
// AddUIVertexTriangleStream. Vertices that no triangle uses are left out, and what the stream held
// before is discarded.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (int32_t i : indices_) stream.push_back(vertices_[static_cast<size_t>(i)]);
}

// Replaces the mesh's former contents with copies; the helper keeps its own data and can be filled
// further or reused.
void VertexHelper::FillMesh(UIMesh& mesh) const {
    mesh.Vertices = vertices_;
    mesh.Indices = indices_;
}

}  // namespace Engine
