#pragma once
// What a MeshText built: per character its place, quad and colour; per line its extent; per
// material the vertex arrays the mesh is uploaded from. Per-character effects read and change
// these arrays and then upload them (MeshText::UpdateGeometry / UpdateVertexData).
//
// The quad of a visible character is four vertices from VertexIndex in the arrays of its
// material: bottom-left, top-left, top-right, bottom-right, with triangles 0-1-2 and 2-3-0.
#include <cstdint>
#include <vector>

#include "platform/lang/string.h"
#include "platform/math/color32.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace Engine {

enum class MeshTextElementType : int32_t { Character = 0, Sprite = 1 };

// Style flags of a MeshText and of each character.
enum class FontStyles : int32_t {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
    Strikethrough = 64,
    Superscript = 128,
    Subscript = 256,
    Highlight = 512,
};
constexpr FontStyles operator|(FontStyles a, FontStyles b) { return FontStyles(int32_t(a) | int32_t(b)); }
constexpr bool HasStyle(FontStyles set, FontStyles flag) { return (int32_t(set) & int32_t(flag)) != 0; }

struct MeshVertex {
    Vector3 Position;
    Vector4 Uv;
    Vector2 Uv2;
    Color32 Color;
};

struct MeshCharacterInfo {
    char16_t Character = 0;
    // Place and length of the character in the source text (tags excluded from neither).
    int32_t Index = 0;
    int32_t StringLength = 1;
    MeshTextElementType ElementType = MeshTextElementType::Character;
    int32_t SpriteIndex = -1;
    int32_t MaterialReferenceIndex = 0;
    bool IsVisible = false;
    int32_t LineNumber = 0;
    int32_t PageNumber = 0;
    // First of the character's four vertices in its material's arrays (visible characters).
    int32_t VertexIndex = 0;
    MeshVertex VertexBL, VertexTL, VertexTR, VertexBR;
    Vector3 BottomLeft, TopLeft, TopRight, BottomRight;
    float Origin = 0;
    float XAdvance = 0;
    float Ascender = 0;
    float BaseLine = 0;
    float Descender = 0;
    float PointSize = 0;
    float Scale = 1;
    float AspectRatio = 1;
    Color32 Color;
    FontStyles Style = FontStyles::Normal;
};

struct MeshLineInfo {
    int32_t CharacterCount = 0;
    int32_t VisibleCharacterCount = 0;
    int32_t SpaceCount = 0;
    int32_t WordCount = 0;
    int32_t FirstCharacterIndex = 0;
    int32_t FirstVisibleCharacterIndex = 0;
    int32_t LastCharacterIndex = 0;
    int32_t LastVisibleCharacterIndex = 0;
    float Length = 0;
    float LineHeight = 0;
    float Ascender = 0;
    float Baseline = 0;
    float Descender = 0;
};

struct MeshLinkInfo {
    String LinkId;
    int32_t LinkTextFirstCharacterIndex = 0;
    int32_t LinkTextLength = 0;
};

// The vertex arrays of one material (sub-mesh).
struct MeshInfo {
    int32_t VertexCount = 0;
    std::vector<Vector3> Vertices;
    std::vector<Vector4> Uvs0;
    std::vector<Vector2> Uvs2;
    std::vector<Color32> Colors32;
    std::vector<Vector3> Normals;
    std::vector<Vector4> Tangents;
    std::vector<int32_t> Triangles;

    void Clear();
    // Appends a quad: bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const MeshVertex (&corners)[4]);
};

class MeshTextInfo {
public:
    int32_t CharacterCount = 0;
    int32_t SpriteCount = 0;
    int32_t SpaceCount = 0;
    int32_t WordCount = 0;
    int32_t LinkCount = 0;
    int32_t LineCount = 0;
    int32_t PageCount = 0;
    int32_t MaterialCount = 0;
    std::vector<MeshCharacterInfo> CharacterInfo;
    std::vector<MeshLineInfo> LineInfo;
    std::vector<MeshLinkInfo> LinkInfo;
    std::vector<Engine::MeshInfo> MeshInfo;

    void Clear();
    // A copy of every material's arrays (effects keep one to start each frame from).
    std::vector<Engine::MeshInfo> CopyMeshInfoVertexData() const { return MeshInfo; }
};

}  // namespace Engine
