/*
 * Checks the effects that change a text one character at a time. Each tweener's overall factor is
 * turned into a factor per character by a window over [0, 1], and the effect handler on the text
 * applies the listed modifiers to each quad when the mesh is rebuilt. Most tests take a mesh, bind
 * a tweener at a fixed factor, rebuild and compare vertices. Many set From and To to the same
 * value, so the result does not depend on the window or the curve. The later tests cover caches,
 * frame-by-frame play and the handler's removal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/host.h"
#include "tests/tween/text/text_fixture.h"
#include "tween/facade/tweener_extension.h"

namespace TweenTests {
namespace {

using namespace Veko::Mirel;
using Engine::Color32;
using Engine::Vector3;

using PerCharTest = TextFixture;

// One window setup with its samples. The meaning of rangeValue depends on mode: a number of
// characters in Length mode, a share of the whole text in Percent mode.
struct WindowCase {
    const char* name;
    TextRangeMode mode;
    float rangeValue;
    int32_t length;
    // (character, overall factor, expected character factor)
    std::vector<std::tuple<int32_t, float, float>> samples;
};

TEST_F(PerCharTest, WindowsFollowRangeModeAndWidth) {
    const WindowCase cases[] = {
        // Windows [0, .25], [.25, .5], [.5, .75], [.75, 1]; the edges give the curve's ends.
        {"four in length mode", TextRangeMode::Length, 1, 4,
         {{0, 0.5f, 1}, {1, 0.5f, 1}, {2, 0.5f, 0}, {3, 0.5f, 0}, {1, 0.25f, 0}, {1, 0.5f, 1}, {3, 0.75f, 0}, {3, 1, 1}, {0, 0.125f, 0.5f}}},
        {"percent 1 moves together", TextRangeMode::Percent, 1, 4, {{0, 0.5f, 0.5f}, {3, 0.5f, 0.5f}, {2, 0, 0}, {1, 1, 1}}},
        // Windows [0, .5], [.25, .75], [.5, 1].
        {"percent half over three", TextRangeMode::Percent, 0.5f, 3,
         {{0, 0.25f, 0.5f}, {1, 0.5f, 0.5f}, {2, 0.75f, 0.5f}, {1, 0.25f, 0}, {1, 0.75f, 1}, {2, 0.5f, 0}}},
        {"range above the count is clamped", TextRangeMode::Length, 10, 4, {{0, 0.5f, 0.5f}, {3, 0.5f, 0.5f}}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextPerCharEffectData d;
        d.RangeMode = c.mode;
        d.RangeValue = c.rangeValue;
        d.Text = text_;
        d.Length = c.length;
        // Has to follow the assignments above, because the windows depend on mode, value and
        // length together.
        d.CacheRuntimeRangeValue();
        for (const auto& [character, t, expected] : c.samples) {
            // Order is left at its default, so the index equals the character. The factor is the
            // position inside the window: character 0 of four at 0.125 is halfway through [0,
            // 0.25], giving 0.5.
            const auto [index, progress] = d.GetIndexAndProgress(character);
            EXPECT_EQ(index, character);
            EXPECT_NEAR(d.GetFactor(progress, t), expected, 1e-5f) << "character " << character << " at " << t;
        }
    }
}

TEST_F(PerCharTest, OrderListsArePermutationsReshuffledByEveryRefresh) {
    text_->SetText("ABCDEFGHIJ");
    auto t = Bound<TweenPerCharPosition>(0);
    t->EffectData.OrderMode = TextOrderMode::SelfRandom;
    // Bound has already sampled with the default order, so a second sampling is needed for the new
    // mode to take effect.
    t->PreSample();
    // A reference, so it shows the list after each later sampling; `first` below is a copy for
    // comparison.
    const auto& shared = t->EffectData.Effect->CharacterIndexList;
    // Comparing the sorted list with the identity proves that no index is missing or doubled.
    const auto sorted = [](std::vector<int32_t> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    const std::vector<int32_t> identity = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_EQ(t->EffectData.Length, 10);
    EXPECT_EQ(sorted(shared), identity);
    EXPECT_EQ(sorted(t->EffectData.CharacterIndexList), identity);
    const auto first = shared;
    t->PreSample();
    EXPECT_EQ(sorted(shared), identity);
    // Ten characters have 3,628,800 orders, so two equal shuffles in a row are very unlikely; with
    // the four of the default text it would be 1 in 24.
    EXPECT_NE(shared, first);
}

TEST_F(PerCharTest, OnlyTheDataOfTheLastCacheIsApplied) {
    const auto base = Rebuilt(text_);
    // Each Bound call here makes its own data, so a and b compete for the same text. The one
    // sampled last wins: b alone gives (0, 7, 0), not (5, 7, 0), until a is sampled again.
    auto a = Bound<TweenPerCharPosition>(1);
    a->SetFrom(Vector3(5, 0, 0)).SetTo(Vector3(5, 0, 0));
    auto b = Bound<TweenPerCharPosition>(1);
    b->SetFrom(Vector3(0, 7, 0)).SetTo(Vector3(0, 7, 0));
    const auto v = Rebuilt(text_);
    EXPECT_EQ(v[0].Position, base[0].Position + Vector3(0, 7, 0));
    a->PreSample();
    EXPECT_EQ(Rebuilt(text_)[0].Position, base[0].Position + Vector3(5, 0, 0));
}

// Throws for one quad after moving it.
class Thrower : public ITextCharacterModifier {
public:
    Engine::Ref<Engine::Text> GetTarget() const override { return nullptr; }
    void Modify(int32_t q, std::array<Engine::UIVertex, 4>& v) override {
        // All four vertices move before the throw, so the failing quad shows that changes made up
        // to then are kept.
        for (auto& x : v) x.Position = x.Position + Vector3(1, 0, 0);
        if (q == 1) throw std::out_of_range("quad");
    }
};

TEST_F(PerCharTest, AModifierFailureEndsOnlyItsQuadsPass) {
    const auto base = Rebuilt(text_);
    auto t = Bound<TweenPerCharPosition>(1);
    t->SetFrom(Vector3(0, 3, 0)).SetTo(Vector3(0, 3, 0));
    auto& modifiers = t->EffectData.Effect->Modifiers;
    // The thrower goes in front, so its failure on quad 1 keeps the tweener behind it from adding
    // its 3 in Y there. Quads 0 and 2 get both changes.
    modifiers.insert(modifiers.begin(), std::make_shared<Thrower>());
    const auto v = Rebuilt(text_);
    EXPECT_EQ(v[0].Position, base[0].Position + Vector3(1, 3, 0));
    EXPECT_EQ(v[4].Position, base[4].Position + Vector3(1, 0, 0));  // moved by the thrower, then skipped
    EXPECT_EQ(v[8].Position, base[8].Position + Vector3(1, 3, 0));
}

TEST_F(PerCharTest, AlphaHidesCharactersWhoseWindowHasNotBegun) {
    // The returned tweener is dropped, and the effect must still apply. At 0.5 the windows of
    // characters 0 and 1 have ended, while those of 2 and 3 are only starting.
    Bound<TweenPerCharAlpha>(0.5f);
    const auto v = Rebuilt(text_);
    ASSERT_EQ(v.size(), 16u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(v[k].Color.A, 255);
        EXPECT_EQ(v[4 + k].Color.A, 255);
        EXPECT_EQ(v[8 + k].Color.A, 0);
        EXPECT_EQ(v[12 + k].Color.A, 0);
        // Only alpha may change; the colour channels of a hidden character stay as they were.
        EXPECT_EQ(v[8 + k].Color.R, 255);
    }
}

TEST_F(PerCharTest, NeutralColourOverlaysLeaveTheText) {
    // A colour with four different channels makes a swapped or altered channel visible.
    text_->Color(Engine::Color(0.2f, 0.4f, 0.6f, 0.8f));
    const auto base = Rebuilt(text_);
    const struct {
        ColorOverlayMode overlay;
        Engine::Color value;
    } cases[] = {{ColorOverlayMode::Multiply, {1, 1, 1, 1}}, {ColorOverlayMode::Add, {0, 0, 0, 0}}, {ColorOverlayMode::Minus, {0, 0, 0, 0}}};
    for (const auto& c : cases) {
        // A fresh data per case replaces the previous overlay on the text, so the cases do not add
        // up.
        auto data = Swoop::CreateTweenData();
        auto t = Bound<TweenPerCharColor>(0.5f, data);
        t->Overlay = c.overlay;
        t->SetFrom(c.value).SetTo(c.value);
        const auto v = Rebuilt(text_);
        for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].Color, base[i].Color) << int(c.overlay);
    }
    auto t = Bound<TweenPerCharColor>(1);
    t->Overlay = ColorOverlayMode::Minus;
    t->SetFrom(Engine::Color(1, 1, 1, 1)).SetTo(Engine::Color(1, 1, 1, 1));
    // Subtracting 1 from each channel, such as 0.2 - 1, goes below zero and must stop at 0 instead
    // of wrapping.
    EXPECT_EQ(Rebuilt(text_)[0].Color, Color32(0, 0, 0, 0));
}

TEST_F(PerCharTest, GlitchMovesEachCharacterAsAWholeWithinItsAmplitude) {
    const auto base = Rebuilt(text_);
    auto t = Bound<TweenPerCharGlitch>(1);
    t->SetFrom(Vector3(2, 0, 0)).SetTo(Vector3(2, 0, 0));
    const auto v = Rebuilt(text_);
    // Guards against a glitch that does nothing, which the amplitude limits in the loop would
    // accept.
    bool moved = false;
    for (std::size_t q = 0; q < 4; ++q) {
        const Vector3 d = v[4 * q].Position - base[4 * q].Position;
        EXPECT_LE(std::fabs(d.X), 2.0f);
        EXPECT_EQ(d.Y, 0.0f);
        EXPECT_EQ(d.Z, 0.0f);
        moved = moved || d.X != 0.0f;
        // The four corners must share one offset, otherwise the character would be distorted. The
        // tolerance covers float rounding in the subtraction.
        for (std::size_t k = 1; k < 4; ++k) EXPECT_NEAR((v[4 * q + k].Position - base[4 * q + k].Position).X, d.X, 1e-4f);
    }
    EXPECT_TRUE(moved);
    EXPECT_NE(Rebuilt(text_)[0].Position, v[0].Position);  // a new jump at every build
    // Zero amplitude must give back the base position exactly, whatever the random draw.
    t->SetFrom(Vector3(0, 0, 0)).SetTo(Vector3(0, 0, 0));
    EXPECT_EQ(Rebuilt(text_)[0].Position, base[0].Position);
}

TEST_F(PerCharTest, PositionRotationAndScaleInBothSpaces) {
    const auto base = Rebuilt(text_);
    {
        // Each block binds a tweener with its own data, which takes the text over from the block
        // before.
        auto t = Bound<TweenPerCharPosition>(1);
        t->SetFrom(Vector3(1, 2, 3)).SetTo(Vector3(1, 2, 3));
        EXPECT_EQ(Rebuilt(text_)[5].Position, base[5].Position + Vector3(1, 2, 3));
    }
    const Vector3 quarter(0, 0, 90);
    {
        auto t = Bound<TweenPerCharRotation>(1);
        t->SetFrom(quarter).SetTo(quarter);
        const auto v = Rebuilt(text_);
        // By default a character turns about its own centre: the centre stays while the corners
        // move.
        EXPECT_TRUE((Centre(v, 2) - Centre(base, 2)).Magnitude() < 1e-3f);
        EXPECT_FALSE(v[8].Position.Equals(base[8].Position));
        // In Text space the pivot is the text's origin, so the rotation applies to the vertex
        // position itself. The change shows at the next rebuild without sampling again.
        t->CharacterSpace = CharacterSpaceMode::Text;
        const auto w = Rebuilt(text_);
        const Vector3 expected = Engine::Quaternion::Euler(quarter) * base[8].Position;
        EXPECT_LT((w[8].Position - expected).Magnitude(), 1e-3f);
    }
    {
        auto t = Bound<TweenPerCharScale>(0);  // from (0, 0, 0): every character before its window
        auto v = Rebuilt(text_);
        // Scale zero collapses a character onto its own centre; in Text space, below, all vertices
        // collapse onto the origin.
        for (std::size_t k = 0; k < 4; ++k) EXPECT_LT((v[4 + k].Position - Centre(base, 1)).Magnitude(), 1e-3f);
        t->CharacterSpace = CharacterSpaceMode::Text;
        v = Rebuilt(text_);
        for (const auto& x : v) EXPECT_EQ(x.Position, Vector3(0, 0, 0));
    }
}

TEST_F(PerCharTest, TwoModifiersApplyInListOrder) {
    const auto base = Rebuilt(text_);
    // Both tweeners need the same data here, since separate ones would replace each other on the
    // text.
    auto data = Swoop::CreateTweenData();
    auto move = Bound<TweenPerCharPosition>(1, data);
    move->SetFrom(Vector3(10, 0, 0)).SetTo(Vector3(10, 0, 0));
    auto turn = Bound<TweenPerCharRotation>(1, data);
    turn->SetFrom(Vector3(0, 0, 180)).SetTo(Vector3(0, 0, 180));
    const auto v = Rebuilt(text_);
    // Rotated about the moved centre: the centre is the moved one.
    EXPECT_LT((Centre(v, 0) - (Centre(base, 0) + Vector3(10, 0, 0))).Magnitude(), 1e-3f);
    // A half turn about centre C takes a point p to 2C - p. With p at x = 12 and C at 15, the
    // corner lands on 18; p is the already moved corner.
    EXPECT_LT((v[0].Position - (2.0f * Centre(v, 0) - (base[0].Position + Vector3(10, 0, 0)))).Magnitude(), 1e-3f);
}

TEST_F(PerCharTest, HandlerWithoutVerticesOrDisabledClearsTheMesh) {
    auto t = Bound<TweenPerCharPosition>(1);
    auto handler = t->EffectData.Effect;
    // A disabled handler leaves an empty mesh, not the unmodified text. Enabling it brings back
    // four characters of four vertices.
    handler->Enabled(false);
    EXPECT_TRUE(Rebuilt(text_).empty());
    handler->Enabled(true);
    EXPECT_EQ(Rebuilt(text_).size(), 16u);
    text_->SetText("");
    EXPECT_TRUE(Rebuilt(text_).empty());
    // The length still describes the last sampling, as nothing has sampled the tweener since the
    // text was emptied.
    EXPECT_EQ(handler->Length, 4);
}

TEST_F(PerCharTest, ResetKeepsTheCaches) {
    auto t = Bound<TweenPerCharAlpha>(0);
    // Changed away from its default so that the reset is visible. Reset restores settings such as
    // this one, but keeps the length, handler and text found by sampling.
    t->EffectData.RangeValue = 3;
    t->Reset();
    EXPECT_EQ(t->EffectData.RangeValue, 1);
    EXPECT_EQ(t->EffectData.Length, 4);
    EXPECT_TRUE(t->EffectData.Effect);
    EXPECT_TRUE(t->EffectData.Text);
}

TEST_F(PerCharTest, FirstPlayKnowsItsCharactersAndOneCharacterRunsFromTheStart) {
    auto t = Bound<TweenPerCharAlpha>(0.5f);
    EXPECT_EQ(t->EffectData.Length, 4);
    auto one = MakeText("A");
    // With one character there is no gap between windows to divide by, and its window is all of
    // [0, 1]. At 0.5 the alpha is 127.5, rounded to 128.
    Bound<TweenPerCharAlpha>(0.5f, nullptr, one);
    const auto v = Rebuilt(one);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].Color.A, 128);  // the default curve at 0.5, not NaN
}

TEST_F(PerCharTest, APlayingEffectAdvancesFrameByFrame) {
    auto t = Swoop::Create<TweenPerCharAlpha>();
    t->Target = text_;
    TweenerExtension::SetDuration(t, 1.0f);
    TweenerExtension::Play(t, true);
    std::vector<int> seen;
    // Six steps of 0.25 make 1.5 seconds, enough to pass the duration of 1.0 even if the first
    // frames only start the tween.
    for (int i = 0; i < 6; ++i) {
        Engine::Host::Step(0.25f);
        // From the first tick on, each frame's mesh shows that frame's factor.
        if (text_->GetComponent<SwoopPerCharEffectHandler>()) seen.push_back(text_->Mesh().Vertices.at(8).Color.A);
    }
    // The third character's window is [0.5, 0.75]: hidden, then shown, without any other rebuild.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 255);
    auto handler = text_->GetComponent<SwoopPerCharEffectHandler>();
    ASSERT_TRUE(handler);
    // Playing over several frames must not list the same tweener twice.
    EXPECT_EQ(handler->Modifiers.size(), 1u);
}

TEST_F(PerCharTest, RemovingTheLastModifierDestroysTheHandler) {
    auto data = Swoop::CreateTweenData();
    auto t = Bound<TweenPerCharAlpha>(0, data);
    data->RemoveTweener(t);
    // Called after the removal so that the tweener gives up its place in the handler, which then
    // has no modifier left.
    t->OnRemoved();
    // The handler only has to be gone after one engine step, so it is looked up after this frame.
    Engine::Host::Step(0.02f);
    EXPECT_FALSE(text_->GetComponent<SwoopPerCharEffectHandler>());
}

}  // namespace
}  // namespace TweenTests
