/*
 * Fills and empties the vertex arrays, which must stay parallel, with one entry per vertex in
 * each, because the upload reads them all by the same index.
 */
#include "platform/text/mesh_text_info.h"

namespace Engine {

void MeshInfo::Clear() {
    VertexCount = 0;
    Vertices.clear();
    Uvs0.clear();
    Uvs2.clear();
    Colors32.clear();
    Normals.clear();
    Tangents.clear();
    Triangles.clear();
}

void MeshInfo::AddQuad(const MeshVertex (&corners)[4]) {
    const int32_t start = VertexCount;
    for (const MeshVertex& v : corners) {
        Vertices.push_back(v.Position);
        Uvs0.push_back(v.Uv);
        Uvs2.push_back(v.Uv2);
        Colors32.push_back(v.Color);
        Normals.emplace_back(0.0f, 0.0f, -1.0f);
        Tangents.emplace_back(-1.0f, 0.0f, 0.0f, 1.0f);
    }
    // Indices count from the quad's first vertex: the second quad adds 4, 5, 6, 6, 7, 4.
    Triangles.insert(Triangles.end(), {start, start + 1, start + 2, start + 2, start + 3, start});
    VertexCount += 4;
}

void MeshTextInfo::Clear() {
    CharacterCount = SpriteCount = SpaceCount = WordCount = LinkCount = LineCount = PageCount = MaterialCount = 0;
    CharacterInfo.clear();
    LineInfo.clear();
    LinkInfo.clear();
    // Empties each material but keeps the entries, so their storage serves the next build.
    for (Engine::MeshInfo& m : MeshInfo) m.Clear();
}

}  // namespace Engine
