/*
 * Samples the typed tween values directly, without a tween data behind them, and compares what
 * lands in Live with results worked out by hand. Most cases build a value through Make, which
 * applies the defaults and then the two ends, and call Sample with a raw factor. They cover
 * rounding and extrapolation, the defaults, the component mask, gradient colours, text typing and
 * the order of update callbacks. The transform cases write to real scene objects, so they run in a
 * fixture that resets the host around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "tests/tween/engine/typed_test_support.h"

namespace {

using namespace Veko::Mirel;
using TweenTests::Stored;

// Reset has to come before the ends are set, because it writes its own From and To and would
// replace them.
template <class Base>
std::shared_ptr<Stored<Base>> Make(typename Base::ValueType from, typename Base::ValueType to) {
    auto t = std::make_shared<Stored<Base>>();
    t->Reset();
    t->SetFrom(from).SetTo(to);
    return t;
}

// The factor goes to Sample unclamped, so callers can also test values below 0 and above 1. The
// mask stays off here, so the starting content of Live does not matter.
template <class Base>
typename Base::ValueType At(typename Base::ValueType from, typename Base::ValueType to, float factor) {
    auto t = Make<Base>(from, to);
    t->Sample(factor);
    return t->Live;
}

TEST(TweenValue, ScalarInterpolations) {
    using B = TweenValueBoolean<Engine::Object>;
    // The switch lies strictly above one half: 0.5 still gives From and 0.51 gives To.
    EXPECT_FALSE(At<B>(false, true, 0.5f));
    EXPECT_TRUE(At<B>(false, true, 0.51f));
    EXPECT_FALSE(At<B>(false, true, -0.2f));
    using I = TweenValueInteger<Engine::Object>;
    EXPECT_EQ(At<I>(0, 3, 0.5f), 2);  // 1.5 rounds to even
    EXPECT_EQ(At<I>(0, 1, 0.5f), 0);
    // 10 * 1.26 is 12.6, which rounds to 13, so integers extrapolate past To as well.
    EXPECT_EQ(At<I>(0, 10, 1.26f), 13);
    using L = TweenValueLong<Engine::Object>;
    // 2^24 + 1 has no exact float, so even factor 1 lands one below To.
    EXPECT_EQ(At<L>(0, (int64_t{1} << 24) + 1, 1.0f), int64_t{1} << 24);  // single precision
    // INT64_MAX - INT64_MIN wraps to -1, and -1 times 0 adds nothing, so From comes back exactly.
    EXPECT_EQ(At<L>(INT64_MIN, INT64_MAX, 0.0f), INT64_MIN);               // the span wraps, no overflow
    using F = TweenValueFloat<Engine::Object>;
    EXPECT_FLOAT_EQ(At<F>(0.0f, 1.0f, 1.5f), 1.5f);
    // 2 + (4 - 2) * -0.5 = 1.
    EXPECT_FLOAT_EQ(At<F>(2.0f, 4.0f, -0.5f), 1.0f);
    using D = TweenValueDouble<Engine::Object>;
    EXPECT_DOUBLE_EQ(At<D>(0.0, 1.0, 0.25f), 0.25);
}

TEST(TweenValue, ResetDefaults) {
    // From starts as true, so the false read below can only come from the second Reset.
    auto b = Make<TweenValueBoolean<Engine::Object>>(true, true);
    b->Reset();
    EXPECT_FALSE(b->From);
    EXPECT_TRUE(b->To);
    auto v = Make<TweenValueVector3<Engine::Object>>({}, {});
    v->Reset();
    EXPECT_EQ(v->To, Engine::Vector3(1, 1, 1));
    auto r = Make<TweenValueRectOffset<Engine::Object>>({}, {});
    r->Reset();
    EXPECT_EQ(r->To.Bottom, 1);
    auto s = Make<TweenValueString<Engine::Object>>("a", "b");
    s->Reset();
    // The default text is null rather than empty, and IsNull tells the two apart.
    EXPECT_TRUE(s->From.IsNull());
    EXPECT_TRUE(s->RichText);
    auto c = Make<TweenValueColor<Engine::Object>>({}, {});
    c->Reset();
    EXPECT_EQ(c->From, Engine::Color(0, 0, 0, 1));
    EXPECT_EQ(c->ColorMode, ColorMode::FromTo);
    EXPECT_EQ(c->Gradient->Evaluate(1.0f), Engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(c->SupportIndependentAxis());
    EXPECT_EQ(c->AxisCount(), 4);
}

TEST(TweenValue, MaskedComponentsKeepTheLiveValue) {
    auto v = Make<TweenValueVector3<Engine::Object>>(Engine::Vector3(0, 0, 0), Engine::Vector3(1, 1, 1));
    // Live starts with numbers the interpolation cannot produce here, so a kept component is easy
    // to tell from a written one. Only X becomes 0.5; 6 and 7 stay.
    v->Live = Engine::Vector3(5, 6, 7);
    v->SetAxis(AxisConstraint::X);
    v->Sample(0.5f);
    EXPECT_EQ(v->Live, Engine::Vector3(0.5f, 6, 7));

    auto q = Make<TweenValueQuaternion<Engine::Object>>(Engine::Quaternion(0, 0, 0, 1), Engine::Quaternion(1, 0, 0, 0));
    q->Live = Engine::Quaternion(0.3f, 0.3f, 0.3f, 0.3f);
    q->SetAxisX(false);
    q->Sample(0.5f);
    // Halfway between these rotations X would be well above 0.3, so an unchanged 0.3 shows that
    // the mask held it back.
    EXPECT_EQ(q->Live.X, 0.3f);

    auto c = Make<TweenValueColor<Engine::Object>>(Engine::Color(0, 0, 0, 0), Engine::Color(1, 1, 1, 1));
    c->Live = Engine::Color(0.9f, 0.9f, 0.9f, 0.9f);
    // W stands for alpha in a colour, so the three colour channels move to 0.5 and alpha keeps
    // 0.9.
    c->SetAxisW(false);
    c->Sample(0.5f);
    EXPECT_EQ(c->Live, Engine::Color(0.5f, 0.5f, 0.5f, 0.9f));

    using RO = TweenValueRectOffset<Engine::Object>;
    auto o = Make<RO>(Engine::RectOffset(0, 0, 0, 0), Engine::RectOffset(10, 10, 10, 10));
    o->Live = Engine::RectOffset(9, 9, 9, 9);
    o->Sample(0.5f);  // mask off: all four lerped
    EXPECT_EQ(o->Live, Engine::RectOffset(5, 5, 5, 5));
    // The unmasked sample overwrote all four sides with 5, so Live is set again before the mask is
    // tested.
    o->Live = Engine::RectOffset(9, 9, 9, 9);
    o->SetAxis(AxisConstraint::X | AxisConstraint::W);  // left and bottom from the lerp
    o->Sample(0.25f);
    EXPECT_EQ(o->Live, Engine::RectOffset(2, 9, 9, 2));  // 2.5 rounds to even

    using R = TweenValueRect<Engine::Object>;
    EXPECT_EQ(At<R>(Engine::Rect(0, 0, 0, 0), Engine::Rect(2, 4, 6, 8), 0.5f), Engine::Rect(1, 2, 3, 4));
    auto r = Make<R>(Engine::Rect(0, 0, 0, 0), Engine::Rect(2, 4, 6, 8));
    r->Live = Engine::Rect(9, 9, 9, 9);
    // Y and Z pick the second and third components: half of 4 is 2 and half of 6 is 3, while the
    // outer two keep 9.
    r->SetAxis(AxisConstraint::Y | AxisConstraint::Z);
    r->Sample(0.5f);
    EXPECT_EQ(r->Live, Engine::Rect(9, 2, 3, 9));
}

TEST(TweenValue, ColorGradientModeAndReverse) {
    auto c = Make<TweenValueColor<Engine::Object>>(Engine::Color(1, 0, 0, 1), Engine::Color(0, 1, 0, 1));
    int reads = 0;
    c->SetFromGetter([&] { ++reads; return Engine::Color(1, 0, 0, 1); });
    c->SetToGetter([&] { ++reads; return Engine::Color(0, 1, 0, 1); });
    c->SetColorMode(ColorMode::Gradient);
    c->Sample(0.0f);
    // Gradient mode still calls both getters once per sample, although their colours are not used:
    // factor 0 gives the gradient's black, not the red of From.
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(c->Live, Engine::Color(0, 0, 0, 1));
    c->ReverseFromTo();  // reverses the default gradient in place
    EXPECT_EQ(c->Gradient->Evaluate(0.0f), Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(c->Gradient->Evaluate(1.0f), Engine::Color(0, 0, 0, 1));
    auto shared = std::make_shared<Engine::Gradient>();
    c->SetGradient(shared);
    EXPECT_EQ(c->ColorMode, ColorMode::Gradient);
    // The gradient is held by reference, not copied, so the caller and the tween share one
    // instance.
    EXPECT_EQ(c->Gradient, shared);
}

TEST(TweenValue, StringTypesTheEndTextIn) {
    using S = TweenValueString<Engine::Object>;
    // The result is the front of the end text followed by the front of the start text, each count
    // rounded down. At 0.3 the end gives 1.2 characters, so "w", and the start gives 2.8, so "ab";
    // the text is briefly shorter than either end. Factors above 1 stay at the full end text.
    const std::vector<std::pair<float, const char*>> rows = {
        {0.0f, "abcd"}, {0.3f, "wab"}, {0.5f, "wxab"}, {1.0f, "wxyz"}, {1.5f, "wxyz"}};
    for (auto [factor, expected] : rows) {
        auto s = Make<S>("abcd", "wxyz");
        // Reset turns rich text on, so each row switches it off before sampling plain characters.
        s->SetRichText(false);
        s->Sample(factor);
        EXPECT_EQ(s->Live, Engine::String(expected)) << factor;
    }
    // A null end counts as empty text.
    auto s = Make<S>(Engine::String(), "ab");
    // Half of two characters is one, and the null start adds nothing after it.
    s->Sample(0.5f);
    EXPECT_EQ(s->Live, Engine::String("a"));
}

TEST(TweenValue, EventsAndListenersGetEachValue) {
    auto v = Make<TweenValueVector4<Engine::Object>>(Engine::Vector4(0, 0, 0, 0), Engine::Vector4(2, 2, 2, 2));
    std::vector<std::string> order;
    v->SetOnUpdate([&](Engine::Vector4) { order.push_back("code"); });
    v->OnUpdateEvent = std::make_shared<OnValueVector4Event>();
    Engine::Vector4 seen;
    v->OnUpdateEvent->AddListener([&](Engine::Vector4 value) {
        seen = value;
        order.push_back("event");
    });
    v->Sample(0.5f);
    EXPECT_EQ(seen, Engine::Vector4(1, 1, 1, 1));
    // Listeners set in code run before the event object's listeners, and both receive the value of
    // the same sample.
    EXPECT_EQ(order, (std::vector<std::string>{"code", "event"}));
    v->ResetCallback();
    // ResetCallback releases the event object itself, not just its listeners.
    EXPECT_EQ(v->OnUpdateEvent, nullptr);
}

// Scene objects live in the host's shared state, so it is cleared before each test and again
// afterwards to leave nothing for the next one.
class TransformTween : public ::testing::Test {
protected:
    void SetUp() override { Engine::Host::Reset(); }
    void TearDown() override { Engine::Host::Reset(); }
};

TEST_F(TransformTween, WorldOvershootsAndLocalStops) {
    using T = TweenValueTransform<Engine::Object>;
    auto from = Engine::SceneObject::Create("From");
    auto to = Engine::SceneObject::Create("To");
    auto moved = Engine::SceneObject::Create("Moved");
    to->TransformRef().Position(Engine::Vector3(10, 0, 0));
    to->TransformRef().LocalScale(Engine::Vector3(3, 3, 3));
    const auto ref = [](const Engine::Ref<Engine::SceneObject>& o) { return Engine::Ref<Engine::Transform>(&o->TransformRef()); };
    struct Row {
        SpaceMode space;
        float x;
    };
    // Both rows drive the same object with factor 1.5 between x = 0 and x = 10. World space
    // extrapolates to 15, while local space stops at 10. The object is given no parent, so its
    // local position reads back through Position.
    for (const Row row : {Row{SpaceMode::World, 15.0f}, Row{SpaceMode::Local, 10.0f}}) {
        auto t = Make<T>(ref(from), ref(to));
        t->Live = ref(moved);
        t->Space = row.space;
        t->Sample(1.5f);
        EXPECT_FLOAT_EQ(moved->TransformRef().Position().X, row.x) << static_cast<int>(row.space);
    }
    auto t = Make<T>(ref(from), ref(to));
    t->Live = ref(moved);
    // For a transform the flags choose whole parts, not coordinates. With Z alone the position
    // stays at (1, 1, 1), and the scale goes halfway from 1 to 3, which is 2.
    t->SetAxis(AxisConstraint::Z);  // scale only
    t->Space = SpaceMode::Local;
    moved->TransformRef().Position(Engine::Vector3(1, 1, 1));
    t->Sample(0.5f);
    EXPECT_EQ(moved->TransformRef().Position(), Engine::Vector3(1, 1, 1));
    EXPECT_EQ(moved->TransformRef().LocalScale(), Engine::Vector3(2, 2, 2));
    t->Space = static_cast<SpaceMode>(5);  // writes nothing
    t->Sample(1.0f);
    // A written sample at factor 1 would have made the scale 3.
    EXPECT_EQ(moved->TransformRef().LocalScale(), Engine::Vector3(2, 2, 2));
}

}  // namespace
