#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/scene_object.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/facade/swoop_catalogue.h"

namespace {

using namespace Veko::Mirel;
using Engine::Vector3;
namespace TE = TweenerExtension;

class SwoopCatalogueTest : public TweenTests::TweenEngineFixture {
protected:
    static void Frames(int count, float delta) {
        for (int i = 0; i < count; ++i) Engine::Host::Step(delta);
    }
};

TEST_F(SwoopCatalogueTest, FloatValueCallsBackEverySample) {
    std::vector<float> seen;
    auto tweener = Swoop::Value(0.0f, 100.0f, 2.0f, [&](float v) { seen.push_back(v); });
    static_assert(std::is_same_v<decltype(tweener), std::shared_ptr<TweenFloat>>);
    EXPECT_EQ(tweener->Data()->Duration, 2.0f);
    EXPECT_TRUE(seen.empty());  // the first sample comes with the manager's next update
    Frames(30, 0.1f);
    ASSERT_GE(seen.size(), 20u);
    EXPECT_EQ(seen.back(), 100.0f);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_EQ(tweener->Value(), 0.0f);  // the callback took every value
}

TEST_F(SwoopCatalogueTest, ValueTypesPickTheirTweener) {
    static_assert(std::is_same_v<decltype(Swoop::Value(false, true, 1.0f, [](bool) {})), std::shared_ptr<TweenBoolean>>);
    static_assert(std::is_same_v<decltype(Swoop::Value(Vector3{}, Vector3{}, 1.0f, [](Vector3) {})),
                                 std::shared_ptr<TweenVector3>>);
    static_assert(std::is_same_v<decltype(Swoop::Value(1, 2, 1.0f, [](int32_t) {})), std::shared_ptr<TweenInteger>>);

    // Narrow integers ride the 32-bit tweener and come back as their own type.
    std::vector<int> bytes;
    auto byteTweener = Swoop::Value<uint8_t>(0, 255, 1.0f, [&](uint8_t v) { bytes.push_back(v); });
    static_assert(std::is_same_v<decltype(byteTweener), std::shared_ptr<TweenInteger>>);
    byteTweener->PreSample();
    byteTweener->Sample(260.0f / 255.0f);  // an overshooting ease
    EXPECT_EQ(bytes, std::vector<int>{4});
    std::vector<int16_t> shorts;
    auto shortTweener = Swoop::Value<int16_t>(-5, 0, 1.0f, [&](int16_t v) { shorts.push_back(v); });
    shortTweener->PreSample();
    shortTweener->Sample(0.0f);
    shortTweener->SetTo(32768);
    shortTweener->SetFrom(32768);
    shortTweener->Sample(0.0f);
    EXPECT_EQ(shorts, (std::vector<int16_t>{-5, -32768}));

    // Unsigned 64-bit getters run on the 64-bit tweener.
    std::vector<uint64_t> longs;
    const uint64_t big = (uint64_t{1} << 40) + 6;  // reaches onValue at the tweener's precision
    auto longTweener = Swoop::Value([] { return uint64_t{0}; }, [&] { return big; }, 1.0f, [&](uint64_t v) { longs.push_back(v); });
    static_assert(std::is_same_v<decltype(longTweener), std::shared_ptr<TweenLong>>);
    longTweener->PreSample();
    longTweener->Sample(1.0f);
    ASSERT_EQ(longs.size(), 1u);
    EXPECT_NEAR(static_cast<double>(longs[0]), static_cast<double>(big), 1e-6 * static_cast<double>(big));
    EXPECT_GT(longs[0], uint64_t{1} << 32);
}

TEST_F(SwoopCatalogueTest, TransformGroups) {
    // Local to form: the start is the local position, not the world one read first.
    auto child = ChildTransform({10, 0, 0}, {1, 0, 0});
    auto position = Swoop::Position(child, Vector3(3, 0, 0), 1.0f, SpaceMode::Local);
    EXPECT_EQ(position->From, Vector3(1, 0, 0));
    Frames(30, 0.05f);
    EXPECT_NEAR(child->LocalPosition().X, 3.0f, 1e-4f);
    auto other = ChildTransform({10, 0, 0}, {0, 0, 0});
    Swoop::Position(other, Vector3(0, 0, 0), Vector3(0, 4, 0), 1.0f, SpaceMode::Local);
    Frames(30, 0.05f);
    EXPECT_NEAR(other->LocalPosition().Y, 4.0f, 1e-4f);
    EXPECT_EQ(other->LocalPosition().X, 0.0f);

    // Uniform scale.
    auto scaled = ChildTransform({}, {});
    auto scale = Swoop::Scale(scaled, 0.5f, 1.0f, 0.3f);
    EXPECT_EQ(scale->From, Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(scale->To, Vector3(1, 1, 1));
    Frames(20, 0.05f);
    EXPECT_EQ(scaled->LocalScale(), Vector3(1, 1, 1));

    // The truck's turn: Euler angles, then Local; its start stays the world value read at the call.
    auto turned = ChildTransform({}, {});
    turned->Parent()->EulerAngles({0, 90, 0});
    auto turn = TE::SetSpace(Swoop::EulerAngles(turned, Vector3(0, 30, 0), 1.0f), SpaceMode::Local);
    EXPECT_NEAR(turn->From.Y, 90.0f, 1e-3f);
    Frames(30, 0.05f);
    EXPECT_NEAR(turned->LocalEulerAngles().Y, 30.0f, 1e-3f);
}


TEST_F(SwoopCatalogueTest, StopFindsPlayingTweensByTarget) {
    auto a = ChildTransform({}, {});
    auto b = ChildTransform({}, {});
    auto moving = Swoop::Position(a, Vector3(1, 0, 0), 5.0f);
    auto scaling = Swoop::Scale(a, 2.0f, 5.0f);
    auto other = Swoop::Position(b, Vector3(1, 0, 0), 5.0f);
    Frames(2, 0.02f);
    int stops = 0;
    TE::SetOnStop(moving, [&] { ++stops; });
    auto queued = Swoop::Position(a, Vector3(2, 0, 0), 5.0f);  // not synced yet: not seen

    Swoop::Stop<Engine::Transform, TweenPosition>(a);
    EXPECT_EQ(moving->Data()->State(), PlayState::Stopped);
    EXPECT_EQ(scaling->Data()->State(), PlayState::Playing);  // another class
    EXPECT_EQ(other->Data()->State(), PlayState::Playing);    // another target
    EXPECT_EQ(queued->Data()->State(), PlayState::Playing);
    Swoop::Stop<Engine::Transform, TweenPosition>(a);  // before the sync: OnStop once
    EXPECT_EQ(stops, 1);

    // Any class of the target; paused tweens too.
    TE::Pause(scaling);
    Swoop::Stop<Engine::Transform>(a);
    EXPECT_EQ(scaling->Data()->State(), PlayState::Stopped);

    // A destroyed target equals a missing one.
    auto gone = ChildTransform({}, {});
    auto orphan = Swoop::Position(gone, Vector3(1, 0, 0), 5.0f);
    Frames(2, 0.02f);
    Engine::Object::DestroyImmediate(gone->SceneObject());
    Swoop::Stop<Engine::Transform>(Engine::Ref<Engine::Transform>());
    EXPECT_EQ(orphan->Data()->State(), PlayState::Stopped);
    EXPECT_EQ(other->Data()->State(), PlayState::Playing);

    // One target of a stagger stops the whole stagger.
    std::vector<Engine::Ref<Engine::Transform>> row = {ChildTransform({}, {}), ChildTransform({}, {}), ChildTransform({}, {})};
    auto stagger = Swoop::Stagger<TweenPosition>(row, Vector3(), Vector3(1, 0, 0), 1.0f, 0.1f);
    Frames(2, 0.02f);
    Swoop::Stop<Engine::Transform, TweenPosition>(row[1]);
    EXPECT_EQ(stagger->State(), PlayState::Stopped);
}

}  // namespace
