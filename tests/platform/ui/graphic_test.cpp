#include <gtest/gtest.h>

#include "platform/render/texture2d.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace UiTest {
namespace {

class GraphicTest : public UiFixture {
protected:
    // A 100 x 100 sprite with a 20-pixel border, on a 200 x 100 texture.
    static Ref<Sprite> BorderedSprite() {
        Ref<Texture2D> texture = Object::Create<Texture2D>(200, 100);
        return Sprite::Create(texture, Rect(100, 0, 100, 100), Vector2(0.5f, 0.5f), 100, Vector4(20, 20, 20, 20));
    }
};

// Moves every vertex and remembers how often it ran.
class Nudge : public BaseMeshEffect {
public:
    void ModifyMesh(VertexHelper& vh) override {
        ++Runs;
        UIVertex v;
        for (int32_t i = 0; i < vh.CurrentVertCount(); ++i) {
            vh.PopulateUIVertex(v, i);
            v.Position = v.Position + Vector3(1, 2, 0);
            vh.SetUIVertex(v, i);
        }
    }
    int Runs = 0;
};

TEST_F(GraphicTest, ImageTypesGenerateTheirQuads) {
    Ref<Canvas> canvas = MakeCanvas();
    Ref<Image> image = MakeWidget<Image>("Image", RectOf(canvas), {0, 0}, {200, 100});
    image->Sprite(BorderedSprite());
    struct Case {
        const char* Name;
        enum Image::Type Kind;
        bool FillCenter;
        size_t Vertices;
    };
    const Case cases[] = {{"simple", Image::Type::Simple, true, 4},
                          {"sliced", Image::Type::Sliced, true, 36},
                          {"sliced, hollow", Image::Type::Sliced, false, 32},
                          {"tiled", Image::Type::Tiled, true, 4 * (3 * 1 + 2 * 1 + 2 * 3 + 4)}};
    for (const Case& c : cases) {
        image->Type(c.Kind);
        image->FillCenter(c.FillCenter);
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(image->Mesh().Vertices.size(), c.Vertices) << c.Name;
    }
    // Simple: the rectangle, with the sprite's part of the texture.
    image->Type(Image::Type::Simple);
    Canvas::ForceUpdateCanvases();
    const auto& v = image->Mesh().Vertices;
    EXPECT_EQ(v[0].Position, Vector3(-100, -50, 0));
    EXPECT_EQ(v[2].Position, Vector3(100, 50, 0));
    EXPECT_EQ(v[0].Uv0, Vector4(0.5f, 0, 0, 0));
    EXPECT_EQ(v[2].Uv0, Vector4(1, 1, 0, 0));
    // Filled halfway from the right: the right half, with the right half of the sprite.
    image->Type(Image::Type::Filled);
    image->FillMethod(Image::FillMethod::Horizontal);
    image->FillOrigin(static_cast<int32_t>(Image::OriginHorizontal::Right));
    image->FillAmount(0.5f);
    Canvas::ForceUpdateCanvases();
    ASSERT_EQ(image->Mesh().Vertices.size(), 4u);
    EXPECT_EQ(image->Mesh().Vertices[0].Position, Vector3(0, -50, 0));
    EXPECT_EQ(image->Mesh().Vertices[0].Uv0, Vector4(0.75f, 0, 0, 0));
    // A radial quarter covers a quarter of the area.
    image->FillMethod(Image::FillMethod::Radial360);
    image->FillAmount(0.25f);
    Canvas::ForceUpdateCanvases();
    const UIMesh& m = image->Mesh();
    float area = 0;
    for (size_t i = 0; i + 2 < m.Indices.size(); i += 3) {
        const Vector3 a = m.Vertices[static_cast<size_t>(m.Indices[i])].Position;
        const Vector3 b = m.Vertices[static_cast<size_t>(m.Indices[i + 1])].Position;
        const Vector3 c = m.Vertices[static_cast<size_t>(m.Indices[i + 2])].Position;
        area += std::fabs((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) * 0.5f;
    }
    EXPECT_NEAR(area, 200 * 100 * 0.25f, 1.0f);
    image->SetNativeSize();
    EXPECT_EQ(image->RectTransform()->SizeDelta(), Vector2(100, 100));
}

TEST_F(GraphicTest, MeshModifiersRewriteTheGeneratedVertices) {
    Ref<Canvas> canvas = MakeCanvas();
    Ref<Image> image = MakeWidget<Image>("Image", RectOf(canvas), {0, 0}, {10, 10});
    image->Color(Color(1, 1, 1, 0.5f));
    Ref<Nudge> nudge = image->SceneObject()->AddComponent<Nudge>();
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(image->Mesh().Vertices[0].Position, Vector3(-4, -3, 0));
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(nudge->Runs, 1);  // nothing changed: no rebuild

    Ref<Shadow> shadow = image->SceneObject()->AddComponent<Shadow>();
    Canvas::ForceUpdateCanvases();
    // The shadow's six stream vertices come first, moved by (1, -1), then the graphic's own.
    const UIMesh& m = image->Mesh();
    ASSERT_EQ(m.Vertices.size(), 12u);
    EXPECT_EQ(m.Vertices[0].Position, Vector3(-3, -4, 0));
    EXPECT_EQ(m.Vertices[0].Color, Color32(0, 0, 0, 64));  // half of the graphic's alpha times 128
    EXPECT_EQ(m.Vertices[6].Position, Vector3(-4, -3, 0));
    EXPECT_EQ(m.Vertices[6].Color, Color32(255, 255, 255, 128));

    shadow->Enabled(false);
    image->SceneObject()->AddComponent<Outline>()->EffectDistance({2, 3});
    Canvas::ForceUpdateCanvases();
    ASSERT_EQ(image->Mesh().Vertices.size(), 30u);
    EXPECT_EQ(image->Mesh().Vertices[6].Position, Vector3(-2, -6, 0));  // second copy: (+2, -3)
}

TEST_F(GraphicTest, TextMakesOneQuadPerVisibleCharacter) {
    Ref<Canvas> canvas = MakeCanvas();
    Ref<Text> text = MakeWidget<Text>("Label", RectOf(canvas), {0, 0}, {200, 50});
    text->FontSize(10);
    text->SetText("A<b>b</b> <color=#FF0000>c</color>");
    Canvas::ForceUpdateCanvases();
    const auto& v = text->Mesh().Vertices;
    ASSERT_EQ(v.size(), 12u);  // A, b, c; the space and the tags make none
    // Baseline 8 below the top (ascent 0.8); glyph boxes from 2 below it to the top.
    EXPECT_EQ(v[0].Position, Vector3(-100, 15, 0));
    EXPECT_EQ(v[1].Position, Vector3(-100, 25, 0));
    EXPECT_EQ(v[2].Position, Vector3(-94.5f, 25, 0));
    EXPECT_EQ(v[4].Position, Vector3(-94.5f, 15, 0));   // bold b starts where A ends
    EXPECT_EQ(v[6].Position, Vector3(-88.615f, 25, 0));  // and is 7% wider
    EXPECT_EQ(v[8].Position, Vector3(-86.115f, 15, 0));  // c after the 2.5-wide space
    EXPECT_EQ(v[0].Color, Color32(255, 255, 255, 255));
    EXPECT_EQ(v[8].Color, Color32(255, 0, 0, 255));
    EXPECT_EQ(text->Mesh().Indices.size(), 18u);

    // Without rich text the tags are characters.
    text->SupportRichText(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_GT(text->Mesh().Vertices.size(), 12u * 4);
    // Centred alignment and wrapping at the rectangle's width.
    text->SupportRichText(true);
    text->SetText("aaaa aaaa");
    text->Alignment(TextAnchor::UpperCenter);
    text->RectTransform()->SizeDelta({25, 50});
    Canvas::ForceUpdateCanvases();
    ASSERT_EQ(text->Layout().Lines.size(), 2u);
    EXPECT_FLOAT_EQ(text->Mesh().Vertices[0].Position.X, -11);  // 22 wide, centred in 25
    EXPECT_FLOAT_EQ(text->Mesh().Vertices[16].Position.Y, 3);   // second line: 12 lower
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 46.5f);
}

TEST_F(GraphicTest, CrossFadesAnimateTheRendererTint) {
    Ref<Canvas> canvas = MakeCanvas();
    Ref<Image> image = MakeWidget<Image>("Image", RectOf(canvas), {0, 0}, {10, 10});
    image->CrossFadeAlpha(0, 0.5f, false);
    Frame(0.25f);
    EXPECT_NEAR(image->CanvasRendererColor().A, 0.5f, 1e-4f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(image->CanvasRendererColor().A, 0);
    image->CrossFadeColor(Color(1, 0, 0, 1), 0, true, false);  // RGB only, at once
    EXPECT_EQ(image->CanvasRendererColor(), Color(1, 0, 0, 0));
    EXPECT_EQ(image->Color(), Color(1, 1, 1, 1));  // the vertices' colour is untouched
}

}  // namespace
}  // namespace UiTest
