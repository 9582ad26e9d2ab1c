#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/time.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/engine/coroutine_extension.h"
#include "tween/engine/task_extension.h"
#include "tween/facade/swoop_catalogue.h"

namespace {

using namespace Veko::Mirel;
using namespace std::chrono_literals;
using Engine::Vector3;

constexpr float kFrame = 0.125f;  // exact in binary: 0.5 s is four frames
constexpr auto kBound = 10s;       // generous; no test depends on how long a worker takes

class TweenWaitTest : public TweenTests::TweenEngineFixture {
protected:
    // A long tween keeps the per-frame set busy, so the manager syncs in every Update and a new
    // play ticks from the next frame on (an empty set syncs only through the end-of-frame routine).
    void SetUp() override {
        TweenEngineFixture::SetUp();
        Swoop::Value(0.0f, 1.0f, 1000.0f, [](float) {});
        for (int i = 0; i < 3; ++i) Engine::Host::Step(kFrame);
    }
    void TearDown() override {
        TweenEngineFixture::TearDown();
        TaskExtension::CancelPendingWaits();  // Host::Reset dropped the manager without OnDestroy
    }
    // A 0.5 s float tween, configured before it plays forward (or backward).
    static std::shared_ptr<TweenData> Playing(const std::function<void(TweenData&)>& configure = {}, bool forward = true) {
        auto tweener = Swoop::Create<TweenFloat>();
        TweenerExtension::SetDuration(tweener, 0.5f);
        auto data = tweener->Data();
        if (configure) configure(*data);
        data->Play(forward);
        return data;
    }
    static Engine::Routine Resume(Engine::Wait wait, int* frame) {
        co_yield wait;
        *frame = Engine::Time::FrameCount();
    }
    // Steps until the routine resumes; the step (1 = the first frame after the yield) or 0.
    static int StepsUntilResumed(Engine::Wait wait, const std::map<int, std::function<void()>>& actions = {},
                                 int limit = 40) {
        int resumedAt = -1;
        const int start = Engine::Time::FrameCount();
        SwoopManager::Ins()->StartRoutine(Resume(std::move(wait), &resumedAt));
        for (int step = 1; step <= limit && resumedAt < 0; ++step) {
            if (auto it = actions.find(step); it != actions.end()) it->second();
            Engine::Host::Step(kFrame);
        }
        return resumedAt < 0 ? 0 : resumedAt - start;
    }
};

struct PolledRow {
    const char* name;
    std::function<Engine::Wait(std::map<int, std::function<void()>>& actions)> make;
    int resumesAt;
};

TEST_F(TweenWaitTest, PolledWaitsResumeInTheirFrame) {
    namespace CE = CoroutineExtension;
    const auto delayed = [](TweenData& d) { d.Delay = 0.25f; };
    const std::vector<PolledRow> rows = {
        {"playing", [](auto&) { return CE::WaitForPlaying(Playing()); }, 1},
        {"start after a delay", [&](auto&) { return CE::WaitForStart(Playing(delayed)); }, 2},
        // Polled after Update, before a late-frame data's first tick: the never-played delay flag.
        {"start before the first tick",
         [&](auto&) {
             return CE::WaitForStart(Playing([](TweenData& d) {
                 d.Delay = 0.25f;
                 d.UpdateMode = UpdateMode::LateFrame;
             }));
         },
         1},
        {"complete once", [](auto&) { return CE::WaitForComplete(Playing()); }, 4},
        {"complete, stopped instead",
         [](auto& actions) {
             auto data = Playing();
             actions[3] = [data] { data->Stop(); };
             return CE::WaitForComplete(data);
         },
         3},
        {"duration above the data's", [](auto&) { return CE::WaitForDuration(Playing(), 5.0f); }, 4},
        {"duration 0.25", [](auto&) { return CE::WaitForDuration(Playing(), 0.25f); }, 2},
        {"negative duration", [](auto&) { return CE::WaitForDuration(Playing(), -1.0f); }, 1},
        {"fraction above 1, completing", [](auto&) { return CE::WaitForNormalizedDuration(Playing(), 2.0f); }, 4},
        {"fraction 0", [](auto&) { return CE::WaitForNormalizedDuration(Playing(), 0.0f); }, 1},
        {"fraction below 0", [](auto&) { return CE::WaitForNormalizedDuration(Playing(), -0.5f); }, 1},
        {"fraction 0.5", [](auto&) { return CE::WaitForNormalizedDuration(Playing(), 0.5f); }, 2},
        {"fraction 0.5 backward", [](auto&) { return CE::WaitForNormalizedDuration(Playing({}, false), 0.5f); }, 1},
        {"loops 0", [](auto&) { return CE::WaitForElapsedLoops(Playing(), 0); }, 1},
        // Each count is a round trip of two 4-frame legs.
        {"loops 2, ping-pong",
         [](auto&) {
             return CE::WaitForElapsedLoops(Playing([](TweenData& d) {
                                                d.PlayMode = PlayMode::PingPong;
                                                d.PlayCount = -1;
                                            }),
                                            2);
         },
         16},
        {"loops 2, looping", [](auto&) {
             return CE::WaitForElapsedLoops(Playing([](TweenData& d) {
                                                d.PlayMode = PlayMode::Loop;
                                                d.PlayCount = -1;
                                            }),
                                            2);
         },
         8},
        // Stopped before the wait: the recycling at the next sync ends it, before the data can serve
        // another tween.
        {"complete, on a data being recycled",
         [](auto&) {
             auto data = Playing();
             Engine::Host::Step(kFrame);
             data->Stop();
             return CE::WaitForComplete(data);
         },
         1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::map<int, std::function<void()>> actions;
        Engine::Wait wait = row.make(actions);
        EXPECT_EQ(StepsUntilResumed(std::move(wait), actions), row.resumesAt);
    }
}

TEST_F(TweenWaitTest, WaitsReadTheDataGivenAtTheCall) {
    auto tweener = Swoop::Value(0.0f, 1.0f, 0.5f, [](float) {});
    auto first = tweener->Data();
    auto wait = CoroutineExtension::WaitForDuration(tweener, 9.0f);
    EXPECT_EQ(wait->Data, first);
    EXPECT_EQ(wait->Duration, 0.5f);  // capped when made
    EXPECT_EQ(CoroutineExtension::WaitForNormalizedDuration(first, 3.0f)->NormalizedDuration, 1.0f);
    EXPECT_EQ(CoroutineExtension::WaitForElapsedLoops(first, 3)->Loop, 3);
    EXPECT_THROW(CoroutineExtension::WaitForComplete(std::shared_ptr<Tweener<>>()), Engine::NullReferenceException);

    // A tweener without data: the routine fails at the first test and is reported.
    Engine::Log::Capture log;
    auto loose = std::make_shared<TweenFloat>();
    EXPECT_EQ(StepsUntilResumed(CoroutineExtension::WaitForPlaying(loose), {}, 3), 0);
    EXPECT_FALSE(log.Messages(Engine::LogType::Exception).empty());
    EXPECT_THROW(CoroutineExtension::WaitForPlaying(loose)->KeepWaiting(), Engine::NullReferenceException);
}

TEST_F(TweenWaitTest, TheTrucksTurnResumesWhenItCompletesOrAtTheStop) {
    auto truck = ChildTransform({}, {});
    auto turn = Swoop::EulerAngles(truck, Vector3(0, 90, 0), 0.5f);
    const int start = Engine::Time::FrameCount();
    int completedAt = -1;
    int completedFrame = -1;
    TweenerExtension::SetOnComplete(turn, [&] { completedFrame = Engine::Time::FrameCount(); });
    EXPECT_EQ(StepsUntilResumed(CoroutineExtension::WaitForComplete(turn)), 4);
    completedAt = completedFrame - start;
    EXPECT_EQ(completedAt, 4);  // the same frame
    EXPECT_NEAR(truck->EulerAngles().Y, 90.0f, 1e-3f);

    auto again = Swoop::EulerAngles(truck, Vector3(0, 0, 0), 2.0f);
    std::map<int, std::function<void()>> actions{{3, [again] { TweenerExtension::Stop(again); }}};
    EXPECT_EQ(StepsUntilResumed(CoroutineExtension::WaitForComplete(again), actions), 3);
}

// Worker forms: the task cannot end while its condition holds, so "not yet" is certain; "ended"
// gets a generous bound.
struct WorkerRow {
    const char* name;
    std::function<Engine::Task(std::map<int, std::function<void()>>& actions)> make;
    int endsAt;  // the step after which the condition no longer holds; 0 before any
};

TEST_F(TweenWaitTest, WorkerWaitsEndWithTheirCondition) {
    namespace TX = TaskExtension;
    const std::vector<WorkerRow> rows = {
        {"playing", [](auto&) { return TX::AsyncWaitForPlaying(Playing()); }, 0},
        // Before the first tick the delay flag is the never-played one.
        {"start before the first tick",
         [](auto&) { return TX::AsyncWaitForStart(Playing([](TweenData& d) { d.Delay = 0.25f; })); }, 0},
        {"start during the delay",
         [](auto&) {
             auto data = Playing([](TweenData& d) { d.Delay = 0.25f; });
             Engine::Host::Step(kFrame);
             return TX::AsyncWaitForStart(data);
         },
         1},
        {"complete once", [](auto&) { return TX::AsyncWaitForComplete(Playing()); }, 4},
        {"complete, stopped instead",
         [](auto& actions) {
             auto data = Playing();
             actions[3] = [data] { data->Stop(); };
             return TX::AsyncWaitForComplete(data);
         },
         2},
        {"duration above the data's", [](auto&) { return TX::AsyncWaitForDuration(Playing(), 5.0f); }, 4},
        {"duration 0.25", [](auto&) { return TX::AsyncWaitForDuration(Playing(), 0.25f); }, 2},
        {"fraction above 1, completing", [](auto&) { return TX::AsyncWaitForNormalizedDuration(Playing(), 2.0f); }, 4},
        {"fraction 0", [](auto&) { return TX::AsyncWaitForNormalizedDuration(Playing(), 0.0f); }, 0},
        {"loops 1, ping-pong",
         [](auto&) {
             auto data = Playing([](TweenData& d) {
                 d.PlayMode = PlayMode::PingPong;
                 d.PlayCount = -1;
             });
             return TX::AsyncWaitForElapsedLoops(data, 1);
         },
         8},
        {"tweener form", [](auto&) { return TX::AsyncWaitForComplete(Swoop::Value(0.0f, 1.0f, 0.5f, [](float) {})); }, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::map<int, std::function<void()>> actions;
        Engine::Task task = row.make(actions);
        for (int step = 1; step <= row.endsAt; ++step) {
            EXPECT_FALSE(task.IsCompleted()) << "before step " << step;
            if (auto it = actions.find(step); it != actions.end()) it->second();
            Engine::Host::Step(kFrame);
        }
        if (auto it = actions.find(row.endsAt + 1); it != actions.end()) it->second();
        ASSERT_TRUE(task.Wait(kBound));
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    }
    EXPECT_EQ(TX::PendingWaitCount(), 0);
}

TEST_F(TweenWaitTest, WorkerFaultsAndQuitCancelEveryPendingWait) {
    // No data: the first evaluation fails on the worker and the task carries it.
    Engine::Task fault = TaskExtension::AsyncWaitForPlaying(std::make_shared<TweenFloat>());
    EXPECT_THROW(fault.Wait(), Engine::NullReferenceException);
    EXPECT_TRUE(fault.IsFaulted());
    EXPECT_THROW(TaskExtension::WaitTask(nullptr), Engine::ArgumentNullException);

    // Waits that would last for ever end cancelled when the manager goes, their workers joined.
    auto endless = Playing([](TweenData& d) {
        d.PlayMode = PlayMode::Loop;
        d.PlayCount = -1;
    });
    std::vector<Engine::Task> tasks = {TaskExtension::AsyncWaitForComplete(endless),
                                       TaskExtension::AsyncWaitForElapsedLoops(endless, 1000),
                                       TaskExtension::WaitTask([] { return true; })};
    Engine::Host::Step(kFrame);
    EXPECT_EQ(TaskExtension::PendingWaitCount(), 3);
    Engine::Object::DestroyImmediate(Engine::Ref<Engine::SceneObject>(&SwoopManager::Ins()->Owner()));
    EXPECT_EQ(TaskExtension::PendingWaitCount(), 0);
    for (const auto& task : tasks) {
        EXPECT_TRUE(task.IsCanceled());
        EXPECT_THROW(task.Wait(), Engine::TaskCanceledException);
    }

    // After a reset, which skips OnDestroy, the waits are still reachable.
    Engine::Host::Reset();
    SwoopManager::ResetApplicationIsQuitting();
    Engine::Host::Step(kFrame);
    Engine::Task pending = TaskExtension::AsyncWaitForComplete(Playing());
    Engine::Host::Reset();
    EXPECT_EQ(TaskExtension::CancelPendingWaits(), 1);
    EXPECT_TRUE(pending.IsCanceled());
}

}  // namespace
