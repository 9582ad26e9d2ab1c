/*
 * Checks per-character text effects, which tweeners prepare and a handler component on the text
 * applies to its mesh. The fixture's text has four letters and one sprite, giving two sub-meshes
 * of four quads and one quad. A test first sets the content, then binds a tweener at a fixed
 * factor, then calls the handler's Update for one pass. Results are read from the text's vertex
 * and colour arrays and, in places, from the uploaded mesh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "platform/render/texture2d.h"
#include "platform/ui/sprite.h"
#include "platform/ui/sprite_atlas.h"
#include "tests/tween/text/text_fixture.h"
#include "tween/text/tween_tmp_per_char.h"

namespace TweenTests {
namespace {

using namespace Veko::Mirel;
using Engine::Color32;
using Engine::Vector3;

class TMPPerCharTest : public TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        mesh_ = MakeMeshText("");
        auto texture = Engine::Object::Create<Engine::Texture2D>(64, 16);
        auto coin = Engine::Sprite::Create(texture, Engine::Rect(32, 0, 32, 16), Engine::Vector2(0.5f, 0.5f));
        // The name has to match the sprite tag in SetContent below; the sprite gives the text its
        // second sub-mesh.
        coin->Name("coin");
        auto atlas = Engine::Object::Create<Engine::SpriteAtlas>();
        atlas->Add(coin);
        mesh_->SpriteAsset(atlas);
        SetContent("ABCD<sprite name=\"coin\">");
    }
    void SetContent(const char* content) {
        mesh_->Text(Engine::String(content));
        mesh_->ForceMeshUpdate(true, false);
    }
    // Returns a copy, so a layout saved before a pass can be compared with the one after it. Quad
    // q starts at vertex 4 * q.
    std::vector<Vector3> Positions(int m = 0) const { return mesh_->TextInfo().MeshInfo.at(m).Vertices; }
    std::vector<Color32> Colors(int m = 0) const { return mesh_->TextInfo().MeshInfo.at(m).Colors32; }

    // Adds the tweener to the given tween data, or to new data of its own. Target is set before
    // PreSample, because preparation works on the text; Factor is assigned directly, so no tween
    // has to play.
    template <class T>
    std::shared_ptr<T> Bound(float factor, const std::shared_ptr<TweenData>& data = nullptr) {
        auto d = data ? data : Swoop::CreateTweenData();
        auto t = Swoop::CreateWithoutData<T>();
        d->AddTweener(t);
        t->Target = mesh_;
        t->PreSample();
        t->Factor = factor;
        return t;
    }
    Engine::Ref<SwoopTMPPerCharEffectHandler> Handler() const { return mesh_->GetComponent<SwoopTMPPerCharEffectHandler>(); }

    Engine::Ref<Engine::MeshTextUI> mesh_;
};

// Records every call of the handler's pass.
class Recorder : public ITMPCharacterModifier {
public:
    Engine::Ref<Engine::MeshText> GetTarget() const override { return nullptr; }
    bool ChangeGeometry() const override { return true; }
    bool ChangeColor() const override { return false; }
    void ModifyGeometry(int32_t q, std::span<Vector3> v, float progress) override { Calls.emplace_back(q, progress, v.size()); }
    void ModifyColor(int32_t, std::span<Color32>, float) override {}
    std::vector<std::tuple<int32_t, float, std::size_t>> Calls;
};

TEST_F(TMPPerCharTest, ProgressRunsWithinEachSubMesh) {
    ASSERT_EQ(mesh_->TextInfo().MaterialCount, 2);
    Bound<TweenTMPPerCharPosition>(0);
    auto recorder = std::make_shared<Recorder>();
    Handler()->Modifiers = {recorder};
    Handler()->Update();
    // Progress is the quad's index over the quad count of its own sub-mesh, such as 3 / 4 = 0.75,
    // and starts again at 0 for the sprite. The span covers the whole sub-mesh, hence 16 and 4.
    const std::vector<std::tuple<int32_t, float, std::size_t>> expected = {
        {0, 0.0f, 16}, {1, 0.25f, 16}, {2, 0.5f, 16}, {3, 0.75f, 16}, {0, 0.0f, 4}};
    EXPECT_EQ(recorder->Calls, expected);
}

TEST_F(TMPPerCharTest, UniformRandomTweenersShareOneOrder) {
    auto data = Swoop::CreateTweenData();
    auto a = Bound<TweenTMPPerCharPosition>(1, data);
    a->EffectData.OrderMode = TextOrderMode::UniformRandom;
    auto b = Bound<TweenTMPPerCharScale>(1, data);
    b->EffectData.OrderMode = TextOrderMode::UniformRandom;
    auto order = Handler()->CharacterIndexList;
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 3}));
    for (int32_t q = 0; q < 4; ++q) EXPECT_EQ(a->EffectData.GetStartIndex(q), b->EffectData.GetStartIndex(q));
    EXPECT_EQ(Handler()->Modifiers.size(), 2u);
}

TEST_F(TMPPerCharTest, MinusWhiteClearsEveryColour) {
    auto t = Bound<TweenTMPPerCharColor>(1);
    t->Overlay = ColorOverlayMode::Minus;
    // Equal ends make the effect colour white at any progress. Subtracting white stops at 0 in
    // each channel, alpha included.
    t->SetFrom(Engine::Color(1, 1, 1, 1)).SetTo(Engine::Color(1, 1, 1, 1));
    Handler()->Update();
    for (const Color32& c : Colors(0)) EXPECT_EQ(c, Color32(0, 0, 0, 0));
    for (const Color32& c : Colors(1)) EXPECT_EQ(c, Color32(0, 0, 0, 0));
    EXPECT_EQ(mesh_->UploadedMesh(0).Vertices.at(0).Color, Color32(0, 0, 0, 0));
}

TEST_F(TMPPerCharTest, ScaleToZeroCollapsesInBothSpacesAndZeroGlitchStays) {
    const auto base = Positions();
    auto t = Bound<TweenTMPPerCharScale>(0);  // from (0, 0, 0)
    Handler()->Update();
    auto v = Positions();
    for (std::size_t q = 0; q < 4; ++q) {
        Vector3 centre(0, 0, 0);
        for (std::size_t k = 0; k < 4; ++k) centre = centre + base[4 * q + k];
        centre = centre / 4.0f;
        for (std::size_t k = 0; k < 4; ++k) EXPECT_LT((v[4 * q + k] - centre).Magnitude(), 1e-3f);
    }
    EXPECT_EQ(mesh_->UploadedMesh(0).Vertices.at(0).Position, v[0]);
    // In text space the quads shrink onto the text's origin instead of their own centres.
    t->CharacterSpace = CharacterSpaceMode::Text;
    Handler()->Update();
    for (const Vector3& p : Positions()) EXPECT_EQ(p, Vector3(0, 0, 0));

    // The glitch gets tween data of its own. The layout is expected back at base, so the earlier
    // collapse must not carry into this pass.
    auto glitch = Bound<TweenTMPPerCharGlitch>(1);
    glitch->SetFrom(Vector3(0, 0, 0)).SetTo(Vector3(0, 0, 0));
    Handler()->Update();
    EXPECT_EQ(Positions(), base);
}

TEST_F(TMPPerCharTest, GrowthStopsTheEffectUntilTheNextPreparation) {
    SetContent("ABCDEFGHIJ");
    auto t = Bound<TweenTMPPerCharPosition>(1);
    t->SetFrom(Vector3(0, 5, 0)).SetTo(Vector3(0, 5, 0));
    const auto base = Positions();
    Handler()->Update();
    EXPECT_EQ(Positions()[0], base[0] + Vector3(0, 5, 0));
    SetContent("ABCDEFGHIJKL");
    const auto grown = Positions();
    ASSERT_EQ(grown.size(), 48u);
    // The effect was prepared for ten quads and the text now has twelve, so this pass must leave
    // the new layout alone.
    Handler()->Update();
    EXPECT_EQ(Positions(), grown);
    t->PreSample();
    Handler()->Update();
    EXPECT_EQ(Positions()[44], grown[44] + Vector3(0, 5, 0));
}

TEST_F(TMPPerCharTest, AlphaAndTheModifyMemberItsFlagsExclude) {
    auto t = Bound<TweenTMPPerCharAlpha>(0.5f);
    EXPECT_FALSE(t->ChangeGeometry());
    EXPECT_TRUE(t->ChangeColor());
    const auto base = Positions();
    Handler()->Update();
    // Indices step by 4, one corner per quad. The first two quads have finished and the last has
    // not begun; the third is halfway, and 0.5 * 255 = 127.5 is stored as 128.
    const auto c = Colors();
    EXPECT_EQ(c[0].A, 255);
    EXPECT_EQ(c[4].A, 255);
    EXPECT_EQ(c[8].A, 128);  // progress 0.5: window [0.375, 0.625], at its middle
    EXPECT_EQ(c[12].A, 0);
    EXPECT_EQ(Positions(), base);
}

}  // namespace
}  // namespace TweenTests
