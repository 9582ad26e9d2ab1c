/*
 * Checks the tween facade from the outside: tweeners and data are created through Swoop,
 * configured through the TE and DE functions, then played, stopped or ticked, and the resulting
 * fields are read back. A tweener holds its own delay, duration and ease, while the data it
 * belongs to holds the tweener list, play mode and timer, so many cases check which of the two a
 * call changes. Time moves only when a test ticks a data, sets its progress or steps the engine
 * host. The last test needs no engine and covers the integer adapters alone.
 */
#include <gtest/gtest.h>

#include <limits>
#include <list>
#include <vector>

#include "platform/engine/scene_object.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tests/tween/engine/typed_test_support.h"
#include "tween/ease/ease_type.h"
#include "tween/facade/swoop.h"

namespace {

using namespace Veko::Mirel;
using TweenTests::EventLog;
using TweenTests::PositionTweener;
using TweenTests::StoredFloat;
namespace TE = TweenerExtension;
namespace DE = TweenDataExtension;

class SwoopTest : public TweenTests::TweenEngineFixture {
protected:
    // The position is set before the reference is returned, so a tween that reads its start from
    // the target sees `at`.
    static Engine::Ref<Engine::Transform> NewTransform(const char* name, Engine::Vector3 at = {}) {
        auto object = Engine::SceneObject::Create(name);
        object->TransformRef().Position(at);
        return Engine::Ref<Engine::Transform>(&object->TransformRef());
    }
};

TEST_F(SwoopTest, TweenerSetters) {
    auto t = Swoop::Create<StoredFloat>();
    auto data = t->Data();
    // A tweener's share of its data is delay plus duration, here 0.5 + 2.0 = 2.5.
    TE::SetDelay(t, 0.5f);
    TE::SetDuration(t, 2.0f);
    EXPECT_EQ(data->Duration, 2.5f);  // alone in its data: the data follows
    auto second = Swoop::CreateWithoutData<StoredFloat>();
    // With a second tweener listed, the data no longer follows a single one: 0.5 + 3.0 would be
    // 3.5, but 2.5 stays.
    TE::AddTweener(t, second);
    TE::SetDuration(t, 3.0f);
    EXPECT_EQ(data->Duration, 2.5f);  // one of two: the data keeps its duration

    // The strength is set before the ease on purpose: choosing an ease overwrites 0.7 with that
    // ease's own default. A caller who wants both must set the ease first, as the next strength
    // call does; its 7.0 is then held to 1.0.
    TE::SetStrength(t, 0.7f);
    TE::SetEase(t, EaseType::Sin);
    EXPECT_EQ(t->Strength, 0.0f);  // the function's default strength
    TE::SetStrength(t, 7.0f);
    EXPECT_EQ(t->Strength, 1.0f);
    // An unknown key must throw before anything is stored, so the previous ease survives the
    // failed call.
    EXPECT_THROW(TE::SetEase(t, 999), Engine::KeyNotFoundException);
    EXPECT_EQ(t->Ease, EaseType::Sin);
    // A custom curve and a keyed ease exclude each other: setting the curve turns the key into -1,
    // and setting a key again drops the curve.
    TE::SetCurve(t, Engine::AnimationCurve::Linear(0, 0, 1, 2));
    EXPECT_EQ(t->Ease, -1);
    TE::SetEase(t, EaseType::OutQuad);
    EXPECT_FALSE(t->IsCustomCurve());

    // The setter returns the tweener even when it ignores the value, so a chain does not break on
    // a type without space support.
    EXPECT_EQ(TE::SetSpace(t, SpaceMode::Local), t);
    EXPECT_EQ(t->Space, SpaceMode::World);  // no space support: unchanged
    auto pose = std::make_shared<TweenTests::Stored<TweenValueTransform<Engine::Object>>>();
    pose->Reset();
    TE::SetSpace(pose, SpaceMode::Local);
    EXPECT_EQ(pose->Space, SpaceMode::Local);

    TE::SetActive(t, false);
    TE::SetHoldStart(t, true);
    TE::SetHoldEnd(t, true);
    EXPECT_FALSE(t->Active);
    EXPECT_TRUE(t->HoldStart && t->HoldEnd);
}

TEST_F(SwoopTest, DataLevelThroughTheTweener) {
    auto t = Swoop::Create<StoredFloat>();
    auto data = t->Data();
    int stops = 0;
    // The calls run from the inside out: loop count, data delay, stop callback. Each returns the
    // tweener, yet writes to its data, which is why the tweener's own delay stays 0.
    TE::SetOnStop(TE::SetDataDelay(TE::SetLoopCount(t, 3), 0.25f), [&] { ++stops; });
    EXPECT_EQ(data->PlayMode, PlayMode::Loop);
    EXPECT_EQ(data->PlayCount, 3);
    EXPECT_EQ(data->Delay, 0.25f);
    EXPECT_EQ(t->Delay, 0.0f);
    TE::SetInterval(t, 0.1f, 0.2f);
    EXPECT_EQ(data->Interval2, 0.2f);
    // The stop callback is expected once although this test has made no Play call.
    TE::Stop(t);
    EXPECT_EQ(stops, 1);

    // Without data: data-level operations fail, play controls do nothing, Play makes a data.
    auto loose = Swoop::CreateWithoutData<StoredFloat>();
    EXPECT_THROW(TE::SetDataDuration(loose, 1.0f), Engine::NullReferenceException);
    EXPECT_EQ(TE::Pause(loose), loose);
    // The first argument only leads to the data, the second names the tweener to take out, so here
    // t removes itself and is left without data.
    TE::RemoveTweener(t, t);
    EXPECT_EQ(t->Data(), nullptr);
    TE::Play(t);
    ASSERT_NE(t->Data(), nullptr);
    EXPECT_NE(t->Data(), data);
    EXPECT_TRUE(t->Data()->IsPlaying());
    EXPECT_EQ(t->Data()->ControlMode, TweenControlMode::TweenManager);
}

TEST_F(SwoopTest, DataSettersAndSequencing) {
    auto data = Swoop::CreateTweenData();
    // The duration is the latest end among the tweeners. With none listed, the search keeps its
    // starting value, the lowest float, rather than 0.
    DE::AdaptDuration(data);
    EXPECT_EQ(data->Duration, std::numeric_limits<float>::lowest());

    DE::SetPlayCount(data, 4);
    DE::SetPlayMode(data, PlayMode::Loop);
    EXPECT_EQ(data->PlayCount, 4);
    // Once forces the count to 1 and discards the 4 set before; -1 stands for no limit.
    DE::SetPlayMode(data, PlayMode::Once);
    EXPECT_EQ(data->PlayCount, 1);
    DE::SetPingPongUnlimited(data);
    EXPECT_EQ(data->PlayCount, -1);
    DE::SetLoopUnlimited(data);
    EXPECT_EQ(data->PlayMode, PlayMode::Loop);

    // Appending starts from the current duration, so the lowest float left by the empty adaptation
    // has to be replaced by 0 first.
    DE::SetDuration(data, 0.0f);
    auto a = Swoop::CreateWithoutData<StoredFloat>();
    auto b = Swoop::CreateWithoutData<StoredFloat>();
    auto c = Swoop::CreateWithoutData<StoredFloat>();
    a->Duration = 1.0f;
    b->Duration = 0.5f;
    c->Duration = 2.0f;
    // Each append starts at the current end: a fills 0 to 1, the interval moves the end to 1.25,
    // and b runs from there to 1.75.
    DE::Append(data, a);
    DE::AppendInterval(data, 0.25f);
    DE::Append(data, b);
    EXPECT_EQ(b->Delay, 1.25f);
    EXPECT_EQ(data->Duration, 1.75f);
    // Join starts c at 0, not at b's delay of 1.25. Its end at 2.0 is later than 1.75, so the data
    // grows.
    DE::Join(data, c);
    EXPECT_EQ(c->Delay, 0.0f);
    EXPECT_EQ(data->Duration, 2.0f);
    // Inserting a tweener that is already listed only moves it in time: 3.0 + 1.0 gives the new
    // end of 4.0, and the list still has three entries.
    DE::Insert(data, 3.0f, a);  // already listed: keeps its place
    EXPECT_EQ(data->TweenerList.front(), a);
    EXPECT_EQ(data->Duration, 4.0f);
    EXPECT_EQ(DE::GetTweener<StoredFloat>(data), a);
    EXPECT_EQ(DE::GetTweeners<StoredFloat>(data).size(), 3u);
    EXPECT_EQ(DE::GetTweener<PositionTweener>(data), nullptr);
}

TEST_F(SwoopTest, ProgressJumps) {
    // Not initialised: the tick initialises first, the progress is lost.
    auto t = Swoop::Create<StoredFloat>();
    auto data = t->Data();
    EventLog log;
    log.Attach(*data);
    data->Play(true);
    DE::SetProgress(data, 0.5f);
    EXPECT_EQ(data->PlayTimer(), 0.0f);
    // Take hands over the events since the previous Take, so the later comparisons list only what
    // their own call raised.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"Play", "Start", "Update"}));
    // Running: samples the new position.
    DE::SetProgress(data, 0.75f);
    EXPECT_EQ(t->Live, 0.75f);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"Update"});
    // Past the end of a Once leg: the end value, completion and stop, in that call.
    DE::SetNormalizedProgress(data, 1.5f);
    // Normalized progress 1.5 must not overshoot: the value stops at 1.0. The value changes from
    // 0.75, yet this closing call logs no Update.
    EXPECT_EQ(t->Live, 1.0f);
    EXPECT_EQ(data->State(), PlayState::Completed);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"Complete", "Stop"}));
    // Delaying: the tick puts the timer back to 0.
    auto delayed = Swoop::Create<StoredFloat>()->Data();
    delayed->Delay = 1.0f;
    delayed->Play(true);
    // One tick of 0.1 inside the delay of 1.0 puts the data in its delaying state before the jump.
    delayed->Tick(0.1f);
    DE::SetProgress(delayed, 0.5f);
    EXPECT_EQ(delayed->PlayTimer(), 0.0f);
    EXPECT_TRUE(delayed->IsDelaying());
}

TEST_F(SwoopTest, SetTargetForms) {
    auto data = Swoop::CreateTweenData();
    std::vector<std::shared_ptr<PositionTweener>> moves;
    for (int i = 0; i < 3; ++i) {
        moves.push_back(Swoop::CreateWithoutData<PositionTweener>());
        data->AddTweener(moves.back());
        // The float goes in after the first move, so the list reads move, float, move, move, and
        // list indices differ from indices into `moves`.
        if (i == 0) data->AddTweener(Swoop::CreateWithoutData<StoredFloat>());  // another target type
    }
    const auto one = NewTransform("One");
    const auto two = NewTransform("Two");
    DE::SetTarget(data, one);
    for (const auto& m : moves) EXPECT_EQ(m->Target, one);
    DE::SetTarget(data, 2, two);
    EXPECT_EQ(moves[1]->Target, two);  // index 2 is the second move
    EXPECT_THROW(DE::SetTarget(data, 9, two), Engine::ArgumentOutOfRangeException);
    // Targets are handed out until the array ends; a tweener beyond it keeps the target it had.
    DE::SetTarget(data, std::vector<Engine::Ref<Engine::Transform>>{two, two});
    EXPECT_EQ(moves[0]->Target, two);
    EXPECT_EQ(moves[2]->Target, one);  // the array ran out
}

TEST_F(SwoopTest, PlayShapesReadTheStartAtTheCall) {
    const auto target = NewTransform("Box", Engine::Vector3(1, 2, 3));
    auto to = Swoop::Play<PositionTweener>(target, Engine::Vector3(5, 5, 5), 2.0f);
    target->Position(Engine::Vector3(9, 9, 9));  // after the call: not the start
    EXPECT_EQ(to->From, Engine::Vector3(1, 2, 3));
    EXPECT_EQ(to->To, Engine::Vector3(5, 5, 5));
    const auto data = to->Data();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Duration, 2.0f);
    EXPECT_TRUE(data->IsPlaying());
    auto fromTo = Swoop::Play<PositionTweener>(target, Engine::Vector3(0, 0, 0), Engine::Vector3(4, 0, 0), 1.0f);
    EXPECT_EQ(fromTo->From, Engine::Vector3(0, 0, 0));
    // Without end values the tweener keeps those of its reset, so only target and duration come
    // from the call.
    auto plain = Swoop::Play<PositionTweener>(target, 0.5f);
    EXPECT_EQ(plain->To, Engine::Vector3(1, 1, 1));  // reset defaults
    EXPECT_EQ(plain->Target, target);
    // Played through by the manager: the chained setter still applies.
    TE::SetEase(fromTo, EaseType::Linear);
    // 120 steps of 0.02 make 2.4 seconds. The three tweens share one target and last 2, 1 and 0.5
    // seconds, so after the first second only `to` still writes the position.
    for (int i = 0; i < 120; ++i) Engine::Host::Step(0.02f);
    EXPECT_EQ(target->Position(), Engine::Vector3(5, 5, 5));  // the last to finish
    EXPECT_EQ(data->State(), PlayState::Completed);
}

TEST_F(SwoopTest, StaggerSpacesTheStarts) {
    std::list<Engine::Ref<Engine::Transform>> targets = {NewTransform("A"), NewTransform("B"), NewTransform("C")};
    // Starts true and is combined with each call's result, so a single setter call on a playing
    // data leaves it false.
    bool setterBeforePlay = true;
    std::vector<int32_t> indices;
    auto data = Swoop::Stagger<PositionTweener>(targets, Engine::Vector3(0, 0, 0), Engine::Vector3(1, 0, 0), 1.0f, 0.1f,
                                               [&](int32_t i, const std::shared_ptr<PositionTweener>& t) {
                                                   indices.push_back(i);
                                                   setterBeforePlay = setterBeforePlay && !t->Data()->IsPlaying();
                                               });
    // Each delay is index times 0.1, so the last tweener ends at 0.2 + 1.0 = 1.2, which becomes
    // the data's duration.
    ASSERT_EQ(data->TweenerList.size(), 3u);
    EXPECT_FLOAT_EQ(data->TweenerList[0]->Delay, 0.0f);
    EXPECT_FLOAT_EQ(data->TweenerList[1]->Delay, 0.1f);
    EXPECT_FLOAT_EQ(data->TweenerList[2]->Delay, 0.2f);
    EXPECT_FLOAT_EQ(data->Duration, 1.2f);
    EXPECT_EQ(indices, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(setterBeforePlay);
    EXPECT_TRUE(data->IsPlaying());

    // An empty target list is valid: it yields a data without tweeners that completes by itself
    // within a few frames.
    const std::vector<Engine::Ref<Engine::Transform>> none;
    auto empty = Swoop::Stagger<PositionTweener>(none, {}, {}, 1.0f, 0.1f);
    EXPECT_EQ(empty->Duration, std::numeric_limits<float>::lowest());
    Engine::Host::Step(0.02f);
    Engine::Host::Step(0.02f);
    Engine::Host::Step(0.02f);
    EXPECT_EQ(empty->State(), PlayState::Completed);

    const std::vector<Engine::Ref<Engine::Transform>>* missing = nullptr;
    // A null list must be refused with the pool's count left as it was, so the count is read
    // before the call.
    const int before = Pool::GetPoolList<PositionTweener>().Count();
    EXPECT_THROW(Swoop::Stagger<PositionTweener>(missing, {}, {}, 1.0f, 0.1f), Engine::ArgumentNullException);
    EXPECT_EQ(Pool::GetPoolList<PositionTweener>().Count(), before);

    // An exception from the caller's setter, here on the second target, has to reach the caller
    // unchanged.
    EXPECT_THROW(Swoop::Stagger<PositionTweener>(targets, {}, {}, 1.0f, 0.1f,
                                                 [](int32_t i, const std::shared_ptr<PositionTweener>&) {
                                                     if (i == 1) throw Engine::InvalidOperationException("setter");
                                                 }),
                 Engine::InvalidOperationException);
}

TEST(SwoopAdapters, NarrowIntegers) {
    uint8_t byte = 0;
    // Narrowing wraps instead of clamping: 260 - 256 = 4.
    Swoop::NarrowSetter<uint8_t>([&](uint8_t v) { byte = v; })(260);
    EXPECT_EQ(byte, 4);
    int16_t shortValue = 0;
    const auto toShort = Swoop::NarrowSetter<int16_t>([&](int16_t v) { shortValue = v; });
    for (int32_t v : {-300, -1, 0, 300}) {
        toShort(v);
        EXPECT_EQ(shortValue, v);
    }
    // One above the largest int16_t wraps to the smallest: 32768 - 65536 = -32768.
    toShort(32768);
    EXPECT_EQ(shortValue, -32768);
    uint16_t ushortValue = 0;
    Swoop::NarrowSetter<uint16_t>([&](uint16_t v) { ushortValue = v; })(65537);
    EXPECT_EQ(ushortValue, 1);
    uint32_t uintValue = 0;
    Swoop::NarrowSetter<uint32_t>([&](uint32_t v) { uintValue = v; })(-1);
    EXPECT_EQ(uintValue, 4294967295u);
    uint64_t ulongValue = 0;
    const auto toUlong = Swoop::NarrowSetter<uint64_t>([&](uint64_t v) { ulongValue = v; });
    // 1 << 40 does not fit 32 bits, so it shows that 64-bit values pass through both adapters
    // whole.
    for (uint64_t v : {uint64_t{0}, uint64_t{1} << 40}) {
        toUlong(static_cast<int64_t>(v));
        EXPECT_EQ(ulongValue, v);
        EXPECT_EQ(Swoop::WideGetter<uint64_t>([v] { return v; })(), static_cast<int64_t>(v));
    }
    EXPECT_EQ(Swoop::WideGetter<uint8_t>([] { return uint8_t{200}; })(), 200);
    EXPECT_EQ(Swoop::WideGetter<int16_t>([] { return int16_t{-300}; })(), -300);
    // The largest uint32_t has all bits set and reads as -1 when widened to a signed 32-bit value,
    // the reverse of the -1 setter case above.
    EXPECT_EQ(Swoop::WideGetter<uint32_t>([] { return 4294967295u; })(), -1);
}

}  // namespace
