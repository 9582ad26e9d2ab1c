/*
 * Lays out rich text in a UI widget and in a world object, then checks the per-character records,
 * the vertex arrays and the uploaded meshes against each other. Text and settings go in first,
 * ForceMeshUpdate turns them into TextInfo and uploads the result, and later edits to the TextInfo
 * arrays reach the mesh only through an update call. Glyphs and sprites use separate materials,
 * each with its own vertex arrays. Visible characters take four vertices each, which is where the
 * index arithmetic in the tests comes from.
 */
#include "platform/text/mesh_text.h"

#include <gtest/gtest.h>

#include "../ui/ui_fixture.h"
#include "platform/render/texture2d.h"
#include "platform/text/mesh_text_ui.h"
#include "platform/text/mesh_text_world.h"
#include "platform/ui/sprite.h"
#include "platform/ui/sprite_atlas.h"

namespace UiTest {
namespace {

class MeshTextTest : public UiFixture {
protected:
    // An atlas with one 32 x 16 sprite "coin".
    static Ref<SpriteAtlas> CoinAtlas() {
        Ref<Texture2D> texture = Object::Create<Texture2D>(64, 16);
        // The sprite is the right half of the 64 x 16 texture, which gives the 2:1 shape that the
        // width check relies on.
        Ref<Sprite> coin = Sprite::Create(texture, Rect(32, 0, 32, 16), Vector2(0.5f, 0.5f));
        coin->Name("coin");
        Ref<SpriteAtlas> atlas = Object::Create<SpriteAtlas>();
        atlas->Add(coin);
        return atlas;
    }
};

TEST_F(MeshTextTest, RichTextGivesPerCharacterInfoAndVertexData) {
    Ref<Canvas> canvas = MakeCanvas();
    Ref<MeshTextUI> text = MakeWidget<MeshTextUI>("Label", RectOf(canvas), {0, 0}, {200, 100});
    text->FontSize(10);
    text->SpriteAsset(CoinAtlas());
    text->Text("Hi <size=20>yo</size><br><sprite name=\"coin\"><color=#00FF0080>ok</color><alpha=#40>!");
    text->ForceMeshUpdate();
    const MeshTextInfo& info = text->TextInfo();

    ASSERT_EQ(info.CharacterCount, 10);  // H, i, space, y, o, line break, sprite, o, k, !
    EXPECT_EQ(info.LineCount, 2);
    EXPECT_EQ(info.SpriteCount, 1);
    EXPECT_EQ(info.MaterialCount, 2);
    const auto& c = info.CharacterInfo;
    EXPECT_EQ(c[0].Character, u'H');
    // A space keeps its record in CharacterInfo but gets no quad, so character indices and vertex
    // indices drift apart from here on.
    EXPECT_FALSE(c[2].IsVisible);  // the space
    EXPECT_EQ(c[3].PointSize, 20);
    EXPECT_EQ(c[3].Index, 12);  // 'y' in the source, after "<size=20>"
    // Only H and i have quads before this character: 2 * 4 = 8.
    EXPECT_EQ(c[3].VertexIndex, 8);
    // The line break also takes a character slot without adding vertices.
    EXPECT_EQ(c[5].Character, u'\n');
    EXPECT_EQ(c[6].ElementType, MeshTextElementType::Sprite);
    EXPECT_EQ(c[6].MaterialReferenceIndex, 1);
    // Vertex indices count within one material, so the sprite starts again at 0 in the second
    // array.
    EXPECT_EQ(c[6].VertexIndex, 0);
    EXPECT_EQ(c[6].LineNumber, 1);
    // Hex 80 in the colour tag is alpha 128, and hex 40 in the alpha tag below is 64.
    EXPECT_EQ(c[7].Color, Color32(0, 255, 0, 128));
    EXPECT_EQ(c[9].Color.A, 64);

    // Material 0: H i y o o k ! (7 quads); material 1: the sprite.
    EXPECT_EQ(info.MeshInfo[0].VertexCount, 28);
    EXPECT_EQ(info.MeshInfo[1].VertexCount, 4);
    // The sprite is as high as a line (ascent + descent = 10) and keeps its 2:1 shape.
    EXPECT_FLOAT_EQ(c[6].TopRight.X - c[6].TopLeft.X, 20);
    EXPECT_FLOAT_EQ(c[6].TopLeft.Y - c[6].BottomLeft.Y, 10);
    // Each visible character's quad sits at its vertex index: BL, TL, TR, BR.
    const MeshInfo& m0 = info.MeshInfo[0];
    EXPECT_EQ(m0.Vertices[static_cast<size_t>(c[3].VertexIndex)], c[3].BottomLeft);
    // An offset of 2 from the character's first vertex is its top right corner.
    EXPECT_EQ(m0.Vertices[static_cast<size_t>(c[3].VertexIndex) + 2], c[3].TopRight);
    // Uploaded as is.
    ASSERT_EQ(text->Mesh().Vertices.size(), 28u);
    EXPECT_EQ(text->Mesh().Vertices[8].Position, c[3].BottomLeft);
    EXPECT_EQ(text->UploadedMesh(1).Vertices.size(), 4u);
}

TEST_F(MeshTextTest, EffectsChangeTheArraysAndUploadThem) {
    Ref<Canvas> canvas = MakeCanvas();
    Ref<MeshTextUI> text = MakeWidget<MeshTextUI>("Label", RectOf(canvas), {0, 0}, {200, 100});
    text->Text("abc");
    text->ForceMeshUpdate();
    MeshTextInfo& info = text->TextInfo();
    // Vertices 4 to 7 are the quad of 'b', and 0 to 3 that of 'a'. The value is copied so that it
    // survives the edits below.
    const Vector3 before = info.MeshInfo[0].Vertices[4];
    for (size_t i = 4; i < 8; ++i) info.MeshInfo[0].Vertices[i] = info.MeshInfo[0].Vertices[i] + Vector3(0, 5, 0);
    for (size_t i = 0; i < 4; ++i) info.MeshInfo[0].Colors32[i] = Color32(255, 0, 0, 255);
    EXPECT_EQ(text->Mesh().Vertices[4].Position, before);  // not uploaded yet
    // This uploads the positions only: the red written to 'a' stays out of the mesh until the
    // colours are flushed separately.
    text->UpdateGeometry(0);
    EXPECT_EQ(text->Mesh().Vertices[4].Position, before + Vector3(0, 5, 0));
    EXPECT_EQ(text->Mesh().Vertices[0].Color, Color32(255, 255, 255, 255));
    text->UpdateVertexData(MeshTextVertexDataUpdateFlags::Colors32);
    EXPECT_EQ(text->Mesh().Vertices[0].Color, Color32(255, 0, 0, 255));
    // The text has no sprites and so a single material, which makes index 0 the only valid one.
    EXPECT_THROW(text->UpdateGeometry(1), ArgumentOutOfRangeException);

    // A rebuild starts from clean vertices again.
    text->ForceMeshUpdate(true);
    EXPECT_EQ(text->Mesh().Vertices[4].Position, before);
}

TEST_F(MeshTextTest, SpacingsWrappingAndTheWorldForm) {
    Ref<RectTransform> rt = MakeRect("Sign", nullptr, {40, 100});
    Ref<MeshTextWorld> text = rt->SceneObject()->AddComponent<MeshTextWorld>();
    text->FontSize(10);
    text->Text("ab cd");
    text->ForceMeshUpdate();
    ASSERT_EQ(text->TextInfo().LineCount, 1);
    // Measured from the left edge of the first character to the right edge of the last, as the
    // baseline for the spacing check.
    const float plainWidth = text->TextInfo().CharacterInfo[4].TopRight.X - text->TextInfo().CharacterInfo[0].TopLeft.X;
    // 10 hundredths of an em more per character, 50 more per space.
    text->CharacterSpacing(10);
    text->WordSpacing(50);
    text->ForceMeshUpdate();
    const auto& c = text->TextInfo().CharacterInfo;
    // Four gaps lie between the outer edges of five characters. At size 10 each grows by 10 / 100
    // * 10 = 1, and the one space adds 50 / 100 * 10 = 5.
    EXPECT_FLOAT_EQ(c[4].TopRight.X - c[0].TopLeft.X, plainWidth + 4 * 1.0f + 5.0f);
    // Narrow box: "ab cd" is 24.5 wide, so it wraps at the space.
    rt->SizeDelta({20, 100});
    text->CharacterSpacing(0);
    text->WordSpacing(0);
    text->ForceMeshUpdate();
    EXPECT_EQ(text->TextInfo().LineCount, 2);
    // Character 3 is 'c', the first one after the space, so the whole second word has moved down.
    EXPECT_EQ(text->TextInfo().CharacterInfo[3].LineNumber, 1);
    text->EnableWordWrapping(false);
    text->ForceMeshUpdate();
    EXPECT_EQ(text->TextInfo().LineCount, 1);
    // Without wrapping the line keeps its 24.5 width in a box of 20, which counts as overflow.
    EXPECT_TRUE(text->IsTextOverflowing());
}

TEST_F(MeshTextTest, AnUnchangedRebuildRefillsTheArraysInPlace) {
    Ref<RectTransform> rt = MakeRect("Sign", nullptr, {200, 100});
    Ref<MeshTextWorld> text = rt->SceneObject()->AddComponent<MeshTextWorld>();
    text->FontSize(10);
    text->SpriteAsset(CoinAtlas());
    text->Text("ab <sprite name=\"coin\"> cd");
    text->ForceMeshUpdate(true, false);
    ASSERT_EQ(text->TextInfo().MaterialCount, 2);
    // A copy, not a reference, so that the edits below leave the expected values alone.
    const std::vector<MeshInfo> built = text->TextInfo().MeshInfo;
    MeshInfo& mesh = text->TextInfo().MeshInfo[0];
    // The address of the array shows later whether the rebuild reused the storage or allocated it
    // again.
    const Vector3* storage = mesh.Vertices.data();
    mesh.Vertices[0] = Vector3(99, 99, 99);
    mesh.Colors32[5] = Color32(1, 2, 3, 4);
    // Damages the sprite's array too, since the refill has to restore every material and not just
    // the first.
    text->TextInfo().MeshInfo[1].Vertices[2] = Vector3(-5, 0, 0);
    text->ForceMeshUpdate(true, false);
    EXPECT_EQ(mesh.Vertices.data(), storage);  // the same arrays, refilled
    for (int m = 0; m < 2; ++m) {
        EXPECT_EQ(text->TextInfo().MeshInfo[m].Vertices, built[m].Vertices);
        EXPECT_EQ(text->TextInfo().MeshInfo[m].Colors32, built[m].Colors32);
    }
    // The refilled values must also be uploaded, not only written back to TextInfo.
    EXPECT_EQ(text->UploadedMesh(0).Vertices[0].Position, built[0].Vertices[0]);
    // A full rebuild gives the same vertices.
    text->ForceMeshUpdate(true, true);
    EXPECT_EQ(text->TextInfo().MeshInfo[0].Vertices, built[0].Vertices);
    // A new box or setting lays the text out again.
    rt->SizeDelta({12, 100});
    text->ForceMeshUpdate(true, false);
    EXPECT_NE(text->TextInfo().MeshInfo[0].Vertices, built[0].Vertices);
    // Restores the original width first, so that the spacing is the only difference left in the
    // last comparison.
    rt->SizeDelta({200, 100});
    text->ForceMeshUpdate(true, false);
    text->CharacterSpacing(20);
    text->ForceMeshUpdate(true, false);
    EXPECT_NE(text->TextInfo().MeshInfo[0].Vertices, built[0].Vertices);
}

}  // namespace
}  // namespace UiTest
