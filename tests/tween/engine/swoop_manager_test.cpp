/*
 * Tests the manager that advances playing tween data. Play and stop put data on a waiting list; a
 * sync then moves it into or out of PlayingList and the one set that matches its update mode, and
 * an update walks that set. Many tests call the manager's methods directly, so that the sync and
 * the tick can be watched apart from an engine frame, while others step the host to check order
 * within a real frame. The last ones cover the time outside play, the time log and the loading of
 * settings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/object.h"
#include "platform/engine/project_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/script_component.h"
#include "platform/lang/log.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/engine/swoop_setting.h"

namespace {

using namespace Veko::Mirel;
using TweenTests::RecordingTweener;

class SwoopManagerTest : public TweenTests::TweenEngineFixture {
protected:
    Engine::Ref<SwoopManager> Manager() { return SwoopManager::Ins(); }
    // Runs one sync and then one tick of the Frame set, with the same delta of 0.1 for the three
    // time modes. Unlike the manager's own Update, this path syncs even when the set is empty.
    void Update() { Manager()->UpdateImpl(Manager()->FrameList, 0.1f, 0.1f, 0.1f); }
};

// When play and stop are both called before a sync, the last call decides. Play then stop must
// send the data to the pool without a single sample, and stop then play must register and tick it
// as if the stop had not happened.
TEST_F(SwoopManagerTest, SyncTable) {
    struct Row {
        const char* name;
        std::function<void(TweenData&)> queue;
        bool registered;
        // True when the data was given back to the pool.
        bool recycled;
        // True when the tweener was sampled in the same update that did the sync.
        bool ticked;
    };
    const std::vector<Row> rows = {
        {"play", [](TweenData& d) { d.Play(true); }, true, false, true},
        {"play then stop", [](TweenData& d) { d.Play(true); d.Stop(); }, false, true, false},
        {"stop then play", [](TweenData& d) { d.Stop(); d.Play(true); }, true, false, true},
        {"stop twice", [](TweenData& d) { d.Stop(); d.Stop(); }, false, true, false},
    };
    for (const auto& row : rows) {
        std::shared_ptr<RecordingTweener> tweener;
        auto data = Pooled(&tweener);
        row.queue(*data);
        Update();
        EXPECT_EQ(Manager()->PlayingList.Contains(data), row.registered) << row.name;
        EXPECT_EQ(Manager()->FrameList.Contains(data), row.registered) << row.name;
        EXPECT_EQ(Parked(data), row.recycled) << row.name;
        EXPECT_EQ(!tweener->Samples.empty(), row.ticked) << row.name;
        // Leaves the sets empty for the next row.
        if (row.registered) data->Stop();
        Update();
    }
}

TEST_F(SwoopManagerTest, StopInsideItsOwnTickLeavesAtTheNextSync) {
    auto data = Pooled();
    // The stop arrives while the manager is walking the set that holds this data. Removing it
    // right there would change the set under the walk, so it is queued.
    data->OnUpdate.AddListener([&data] { data->Stop(); });
    data->Play(true);
    Update();
    EXPECT_TRUE(Manager()->PlayingList.Contains(data));
    EXPECT_TRUE(Manager()->RemoveList.Contains(data));
    // A sync without a tick is enough to carry out the queued removal and recycle the data.
    Manager()->SyncPlayingList();
    EXPECT_FALSE(Manager()->PlayingList.Contains(data));
    EXPECT_TRUE(Parked(data));
}

TEST_F(SwoopManagerTest, DataStoppedByAnEarlierDataIsNotSampled) {
    std::shared_ptr<RecordingTweener> ta, tb;
    auto a = Pooled(&ta);
    auto b = Pooled(&tb);
    // Whichever ticks first stops the other, so the test holds for any walk order.
    a->OnUpdate.AddListener([&b] { b->Stop(); });
    b->OnUpdate.AddListener([&a] { a->Stop(); });
    a->Play(true);
    b->Play(true);
    Update();
    // One sample in total: the data that ticked first stopped the other, and the walk has to skip
    // stopped data that is still in the set.
    EXPECT_EQ(ta->Samples.size() + tb->Samples.size(), 1u);
    const auto& stopped = ta->Samples.empty() ? a : b;
    // Progress must still be 0, so the timer was not advanced either.
    EXPECT_EQ(stopped->RuntimeNormalizedProgress(), 0.0f);
    EXPECT_EQ(stopped->State(), PlayState::Stopped);
}

TEST_F(SwoopManagerTest, EachModeHasItsSet) {
    auto manager = Manager();
    for (const auto& [mode, set] : manager->UpdateListDic()) {
        auto data = Pooled();
        // Chosen before the play, because the sync uses the mode to pick the set.
        data->UpdateMode = mode;
        data->Play(true);
        manager->SyncPlayingList();
        EXPECT_TRUE(set->Contains(data)) << static_cast<int>(mode);
        EXPECT_TRUE(manager->PlayingList.Contains(data));
        for (const auto& other : manager->UpdateListDic()) {
            // Compares the sets themselves, so the data must be in the set of its own mode and in
            // no other.
            if (other.second != set) {
                EXPECT_FALSE(other.second->Contains(data));
            }
        }
        data->Stop();
        manager->SyncPlayingList();
        EXPECT_FALSE(set->Contains(data));
    }
}

TEST_F(SwoopManagerTest, DeltasPerTimeModeAndUpdatePoint) {
    // With a scale of 0.5 a frame of 0.08 s counts as 0.04 s of scaled time. SelfScale 2 doubles
    // that to 0.08, while unscaled time gives 0.08 * 2 = 0.16. For the physics points the 0.04 s
    // are two fixed steps of 0.02, and their gains add up to the same totals.
    Engine::Time::TimeScale(0.5f);
    struct Row {
        UpdateMode point;
        TimeMode time;
        float perFrame;  // play timer gained in one frame of 0.08 s: two fixed steps of 0.02
    };
    const std::vector<Row> rows = {
        {UpdateMode::Frame, TimeMode::Normal, 0.08f},           {UpdateMode::Frame, TimeMode::UnScaled, 0.16f},
        {UpdateMode::Frame, TimeMode::Smooth, 0.08f},           {UpdateMode::LateFrame, TimeMode::Normal, 0.08f},
        {UpdateMode::LateFrame, TimeMode::UnScaled, 0.16f},     {UpdateMode::EndOfFrame, TimeMode::Normal, 0.08f},
        {UpdateMode::EndOfFrame, TimeMode::UnScaled, 0.16f},    {UpdateMode::EndOfFrame, TimeMode::Smooth, 0.08f},
        {UpdateMode::PhysicsStep, TimeMode::Normal, 0.08f},     {UpdateMode::PhysicsStep, TimeMode::UnScaled, 0.16f},
        {UpdateMode::AfterPhysicsStep, TimeMode::Normal, 0.08f}, {UpdateMode::AfterPhysicsStep, TimeMode::UnScaled, 0.16f},
        {UpdateMode::AfterPhysicsStep, TimeMode::Smooth, 0.08f},
    };
    std::vector<std::shared_ptr<TweenData>> data;
    for (const auto& row : rows) {
        auto d = Pooled();
        // Long enough that nothing completes: 61 frames at no more than 0.16 add up to less than
        // 10.
        d->Duration = 1000.0f;
        d->UpdateMode = row.point;
        d->TimeMode = row.time;
        d->SelfScale = 2.0f;
        d->Play(true);
        data.push_back(d);
    }
    // Enough frames for the smoothed delta to settle on the steady frame length.
    for (int i = 0; i < 60; ++i) Engine::Host::Step(0.08f);
    std::vector<float> before;
    // Only the gain of the next frame is compared, so it does not matter in which frame a mode
    // received its first tick.
    for (const auto& d : data) before.push_back(d->PlayTimer());
    Engine::Host::Step(0.08f);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_NEAR(data[i]->PlayTimer() - before[i], rows[i].perFrame, 1e-5f)
            << "point " << static_cast<int>(rows[i].point) << " time " << static_cast<int>(rows[i].time);
    // The time scale is global and would slow later tests.
    Engine::Time::TimeScale(1.0f);
}

TEST_F(SwoopManagerTest, EmptyEngineSetsSkipEvenTheSync) {
    auto manager = Manager();
    auto data = Pooled();
    data->Play(true);
    // The three engine callbacks return early when their set is empty, so the data is still
    // waiting in AddList afterwards. The sync is then left to the manager's routines, as the next
    // test shows.
    manager->Update();
    manager->LateUpdate();
    manager->FixedUpdate();
    EXPECT_TRUE(manager->AddList.Contains(data));
    EXPECT_FALSE(manager->PlayingList.Contains(data));
}

// Starts the data from inside a normal component update, then drops it so that the play happens
// once.
class PlayOnUpdate : public Engine::ScriptComponent {
public:
    std::shared_ptr<TweenData> Data;
    void Update() override {
        if (Data) Data->Play(true);
        Data = nullptr;
    }
};

TEST_F(SwoopManagerTest, DataPlayedWhileAllSetsAreEmptyTicksInTheNextFrame) {
    Manager();
    Engine::Host::Step(0.02f);  // the manager's routines are running
    std::shared_ptr<RecordingTweener> tweener;
    auto data = Pooled(&tweener);
    auto player = Engine::SceneObject::Create("Player")->AddComponent<PlayOnUpdate>();
    player->Data = data;
    // In this frame the play is queued and a later routine registers it, so the data is in its set
    // but has no sample yet.
    Engine::Host::Step(0.02f);
    EXPECT_TRUE(Manager()->FrameList.Contains(data));  // synced by a routine after the update
    EXPECT_TRUE(tweener->Samples.empty());
    // Now the Frame set is not empty, so the regular update runs and gives the first tick.
    Engine::Host::Step(0.02f);
    EXPECT_EQ(tweener->Samples.size(), 1u);
}

TEST_F(SwoopManagerTest, AnExceptionInOneTickIsReportedOnceAndOthersTick) {
    int reported = 0;
    // Receives the exceptions that the manager reports instead of letting them escape.
    TweenTests::HookGuard guard([&](const std::exception&) { ++reported; });
    std::shared_ptr<RecordingTweener> ta, tb;
    auto a = Pooled(&ta);
    auto b = Pooled(&tb);
    // Thrown by a listener after the sampling, which is why this data still shows one sample
    // below.
    a->OnUpdate.AddListener([] { throw Engine::InvalidOperationException("listener"); });
    a->Play(true);
    b->Play(true);
    Update();
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(ta->Samples.size(), 1u);
    // The fault of one data must not end the walk for the rest of the set.
    EXPECT_EQ(tb->Samples.size(), 1u);
    EXPECT_TRUE(Manager()->PlayingList.Contains(a));  // stays registered
}

TEST_F(SwoopManagerTest, AfterDestructionInsStaysNull) {
    auto manager = Manager();
    // Destroying the manager's object counts as quitting.
    Engine::Object::DestroyImmediate(Engine::Ref<Engine::SceneObject>(&manager->Owner()));
    EXPECT_TRUE(SwoopManager::ApplicationIsQuitting);
    EXPECT_FALSE(SwoopManager::Ins());
    // Asked twice, so that a first null answer cannot hide a manager created on the way.
    EXPECT_FALSE(SwoopManager::Ins());
    auto data = Pooled();
    data->Play(true);  // registers nothing, no error
    data->Stop();
    EXPECT_EQ(data->State(), PlayState::Stopped);
}

TEST_F(SwoopManagerTest, ObjectIsFoundFirstHiddenAndKept) {
    auto manager = Manager();
    EXPECT_EQ(manager->Owner().Name(), Engine::String("Swoop"));
    EXPECT_EQ(manager->Owner().Flags(), Engine::HideFlags::HideAndDontSave);  // the shipped setting hides it
    EXPECT_EQ(SwoopManager::Ins(), manager);
    // A manager already in the scene is found before one is made.
    SwoopManager::Instance = nullptr;
    EXPECT_EQ(SwoopManager::Ins(), manager);
}

TEST(SwoopManagerEditTime, NamedForTheEditorBeforePlay) {
    // This test has no fixture, so it puts the host into the state before play itself.
    Engine::Host::Reset();
    ASSERT_FALSE(Engine::Application::IsPlaying());
    auto manager = SwoopManager::Ins();
    EXPECT_EQ(manager->Owner().Name(), Engine::String("Swoop (Editor)"));
    // Outside play, plays and stops queue nothing.
    auto data = TweenTests::MakeData(1);
    data->Play(true);
    // The manager exists, but a play outside play mode must leave its waiting list empty.
    EXPECT_TRUE(manager->AddList.Empty());
    Engine::Host::Reset();
}

TEST(SwoopManagerLog, PerformanceTestLogsMilliseconds) {
    Engine::Log::Capture capture;
    bool ran = false;
    // The action runs before the call returns, so the flag and the message can be checked straight
    // after.
    SwoopManager::PerformanceTest([&] { ran = true; });
    EXPECT_TRUE(ran);
    const auto messages = capture.Messages(Engine::LogType::Log);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].StartsWith(Engine::String("Time : "), Engine::StringComparison::Ordinal));
}

TEST(SwoopSettingLoad, MissingAssetGivesDefaults) {
    Engine::Host::Reset();
    // Points at a folder meant not to exist, so the load fails and the built-in defaults are used,
    // with one warning.
    Engine::ProjectSettings::AssetRoot(Engine::String("no-such-assets"));
    // Drops the cached setting; otherwise Ins would return it and never try to load.
    SwoopSetting::Instance = nullptr;
    Engine::Log::Capture capture;
    auto setting = SwoopSetting::Ins();
    ASSERT_TRUE(setting);
    EXPECT_TRUE(setting->ShowManagerInHierarchy);
    EXPECT_EQ(capture.Messages(Engine::LogType::Warning).size(), 1u);
    Engine::ProjectSettings::AssetRoot(Engine::String());
    // The defaults are cached by now as well and must be dropped before the shipped setting can be
    // read.
    SwoopSetting::Instance = nullptr;
    // The shipped value differs from the default, which shows that the asset was really loaded
    // this time.
    EXPECT_FALSE(SwoopSetting::Ins()->ShowManagerInHierarchy);
    Engine::Host::Reset();
}

}  // namespace
