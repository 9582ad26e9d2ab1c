/*
 * Checks the vertex gradient effect, the graphic that takes touches without drawing, and the
 * screen offset helpers. The gradient tests build a small mesh of one colour, run ModifyMesh on it
 * and compare the colours read back in stream order, six per quad. Host and screen are global
 * state, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/runtime/ui/empty4_raycast.h"
#include "framework/runtime/ui/screen_adapter.h"
#include "framework/runtime/ui/ui_gradient.h"
#include "platform/engine/host.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/lang/exceptions.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

using namespace Engine;

namespace Veko::UI {
namespace {

class UIGradientTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        SceneManager::SetSceneLoader(nullptr);
        Host::Step(0.125f);
    }
    void TearDown() override {
        Host::Reset();
        // The screen adapter test changes the resolution, and SetUp does not put it back.
        Screen::Reset();
    }
    // A builder holding `quads` quads (six stream vertices each) plus `extra` loose vertices, all of colour c.
    static VertexHelper Mesh(int quads, int extra, Color32 c) {
        std::vector<UIVertex> stream;
        for (int i = 0; i < quads * 6 + extra; ++i) {
            UIVertex v;
            v.Position = Vector3(static_cast<float>(i), 0, 0);
            v.Color = c;
            stream.push_back(v);
        }
        VertexHelper vh;
        // Whole quads go in as a triangle stream. Loose vertices go in without triangles, so a
        // caller that wants them in the stream has to add the triangles itself.
        if (extra == 0) {
            vh.AddUIVertexTriangleStream(stream);
        } else {
            for (const UIVertex& v : stream) vh.AddVert(v);
        }
        return vh;
    }
    static std::vector<Color32> Colors(const VertexHelper& vh) {
        std::vector<UIVertex> s;
        vh.GetUIVertexStream(s);
        std::vector<Color32> out;
        for (const UIVertex& v : s) out.push_back(v.Color);
        // The stream is made from triangles, so a builder holding only loose vertices gives an
        // empty one.
        if (s.empty())  // no triangles: read the vertices themselves
            for (const UIVertex& v : vh.Vertices()) out.push_back(v.Color);
        return out;
    }
    static Ref<UIGradient> Make() { return SceneObject::Create("Gradient")->AddComponent<UIGradient>(); }
};

TEST_F(UIGradientTest, TypesColourTheSixPositionsOfAQuad) {
    const Color32 W(255, 255, 255, 255), B(0, 0, 0, 255), M(128, 128, 128, 255);  // 127.5 rounds to even
    struct Case {
        const char* Name;
        UIGradient::GradientType Type;
        std::vector<Color32> Expected;
    };
    // The test sets no colours, so white and black are the effect's defaults for start and end,
    // and M is halfway between them. In each row, positions 2 and 3 match, as do 0 and 5: they are
    // the corners shared by the quad's two triangles.
    const Case cases[] = {
        {"horizontal", UIGradient::GradientType::Horizontal, {B, W, W, W, B, B}},
        {"vertical", UIGradient::GradientType::Vertical, {W, W, B, B, B, W}},
        {"left bank", UIGradient::GradientType::LeftBank, {W, M, B, B, M, W}},
        {"right bank", UIGradient::GradientType::RightBank, {M, W, M, M, B, M}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Ref<UIGradient> g = Make();
        g->Type = c.Type;
        // None of the expected colours contains 10, 20 or 30, so a vertex the effect missed would
        // show up.
        VertexHelper vh = Mesh(1, 0, Color32(10, 20, 30, 255));
        g->ModifyMesh(vh);
        EXPECT_EQ(Colors(vh), c.Expected);
    }
    // An unknown direction leaves the mesh as built.
    Ref<UIGradient> g = Make();
    // 7 stands for a value outside the directions tested above.
    g->Type = static_cast<UIGradient::GradientType>(7);
    VertexHelper vh = Mesh(1, 0, Color32(10, 20, 30, 255));
    g->ModifyMesh(vh);
    EXPECT_EQ(Colors(vh), std::vector<Color32>(6, Color32(10, 20, 30, 255)));
}

TEST_F(UIGradientTest, BlendModesAndGraphicAlpha) {
    struct Case {
        const char* Name;
        UIGradient::ColorBlendMode Mode;
        bool UseAlpha;
        Color32 Vertex, Gradient, Expected;
    };
    // Worked per channel: additive red is 200 + 100 = 300, cut to 255. Minus gives 255 - 51 = 204
    // for red and alpha, and 100 - 200 is raised to 0 for green. A vertex alpha of 102 is 0.4 of
    // full, so an opaque gradient comes out at 102 when graphic alpha is used and at 255 when it
    // is not.
    const Case cases[] = {
        {"multiply by white keeps red", UIGradient::ColorBlendMode::Multiply, true, {255, 0, 0, 255}, {255, 255, 255, 255}, {255, 0, 0, 255}},
        {"override takes the gradient", UIGradient::ColorBlendMode::Override, false, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}},
        {"additive clamps", UIGradient::ColorBlendMode::Additive, false, {200, 0, 0, 255}, {100, 51, 0, 255}, {255, 51, 0, 255}},
        {"minus clamps at 0 and includes alpha", UIGradient::ColorBlendMode::Minus, false, {255, 100, 0, 255}, {51, 200, 0, 51}, {204, 0, 0, 204}},
        {"graphic alpha halves", UIGradient::ColorBlendMode::Override, true, {0, 0, 0, 102}, {255, 255, 255, 255}, {255, 255, 255, 102}},
        {"alpha ignored when off", UIGradient::ColorBlendMode::Override, false, {0, 0, 0, 102}, {255, 255, 255, 255}, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Ref<UIGradient> g = Make();
        g->BlendMode = c.Mode;
        g->UseGraphicAlpha = c.UseAlpha;
        // Equal start and end colours make the gradient flat, so all six positions must give the
        // same result and only the blend is tested.
        g->StartColor = g->EndColor = c.Gradient;
        VertexHelper vh = Mesh(1, 0, c.Vertex);
        g->ModifyMesh(vh);
        EXPECT_EQ(Colors(vh), std::vector<Color32>(6, c.Expected));
    }
    std::vector<UIVertex> list(1);
    // The list has one element, so index 1 is the first one past its end.
    EXPECT_THROW(Make()->ChangeColor(list, 1, Color(1, 1, 1, 1)), ArgumentOutOfRangeException);
}

TEST_F(UIGradientTest, OnlyWholeQuadsOfAnActiveEffectChange) {
    const Color32 red(255, 0, 0, 255);
    // Nine vertices: the first six take the gradient, the last three stay.
    Ref<UIGradient> g = Make();
    // The triangles added next use each vertex once, so the stream has nine entries: one whole
    // quad of six and three left over.
    VertexHelper vh = Mesh(0, 9, red);
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(3, 4, 5);
    vh.AddTriangle(6, 7, 8);
    g->ModifyMesh(vh);
    std::vector<Color32> c = Colors(vh);
    ASSERT_EQ(c.size(), 9u);
    // The type is left at its default, whose colours at positions 0 and 4 agree with the vertical
    // row of the first test.
    EXPECT_EQ(c[0], Color32(255, 255, 255, 255));
    EXPECT_EQ(c[4], Color32(0, 0, 0, 255));
    for (int i = 6; i < 9; ++i) EXPECT_EQ(c[i], red) << i;

    // A disabled effect and an empty builder leave everything alone.
    g->Enabled(false);
    VertexHelper off = Mesh(1, 0, red);
    g->ModifyMesh(off);
    EXPECT_EQ(Colors(off), std::vector<Color32>(6, red));
    g->Enabled(true);
    VertexHelper empty;
    g->ModifyMesh(empty);
    EXPECT_EQ(empty.CurrentVertCount(), 0);
}

TEST_F(UIGradientTest, EmptyGraphicDrawsNothing) {
    Ref<SceneObject> canvasObject = SceneObject::Create("Canvas");
    Ref<RectTransform> canvasRect = canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    Ref<SceneObject> area = SceneObject::Create("TouchArea");
    Ref<RectTransform> rt = area->AddComponent<RectTransform>();
    rt->SetParent(Ref<Transform>(canvasRect), false);
    // The area has a real size, so an empty mesh cannot be put down to an empty rectangle.
    rt->SizeDelta({100, 100});
    Ref<Empty4Raycast> touch = area->AddComponent<Empty4Raycast>();
    // Forces the rebuild now, so the check looks at the mesh after the graphic has had its chance
    // to fill it.
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(touch->Mesh().Vertices.empty());
    EXPECT_TRUE(touch->RaycastTarget());
}

TEST_F(UIGradientTest, ScreenAdapterOffsets) {
    Screen::SetResolution(1000, 500, false);
    struct Case {
        Vector3 Offset;
        float Rate;
        Vector3 Expected;
    };
    // The results fit a factor of width / height / rate, applied to x, y and z alike: 1000 / 500 /
    // 0.5 = 4 turns (10, -4, 2) into (40, -16, 8), and a rate of 2 gives 1 and changes nothing.
    const Case cases[] = {{{10, -4, 2}, 0.5f, {40, -16, 8}}, {{3, 6, 0}, 2.0f, {3, 6, 0}}};
    for (const Case& c : cases) EXPECT_EQ(ScreenAdapter::OffsetWithScreen(c.Offset, c.Rate), c.Expected);
    // A rate of zero is refused with an exception and yields no infinite offset.
    EXPECT_THROW(ScreenAdapter::OffsetWithScreen({1, 1, 1}, 0.0f), ArgumentException);

    Ref<Camera> cam = SceneObject::Create("UICamera")->AddComponent<Camera>();
    const Vector3 p{0.25f, 0.75f, 10};
    EXPECT_EQ(ScreenAdapter::OffsetWithViewport(p, cam), cam->ViewportToWorldPoint(p));
    EXPECT_THROW(ScreenAdapter::OffsetWithViewport(p, nullptr), ArgumentNullException);
}

}  // namespace
}  // namespace Veko::UI
