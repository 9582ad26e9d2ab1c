/*
 * Checks in which frame a routine resumes, and what ends it. Most tests start a coroutine on a
 * component, drive the host with Host::Step, and compare the frame numbers the coroutine noted in
 * a shared Resumes. Frame 0 is the time before the first step, and the first part of a routine
 * runs inside StartRoutine, so the first entry is usually 0. The last test needs no host: it
 * drives a Routine by hand through MoveNext.
 */
#include <gmock/gmock.h>

#include "engine_fixture.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Adds nothing to ScriptComponent. It is there to own routines.
class Runner : public ScriptComponent {};

// Frame in which each resume happened (-1: never).
struct Resumes {
    std::vector<int32_t> Frames;
    void Mark() { Frames.push_back(Time::FrameCount()); }
};

// Notes the frame before and after a single wait, so the second entry is the frame the wait ended
// in. The shared pointer is taken by value because the coroutine keeps its own copy, which stays
// valid however long the routine lives.
Routine WaitOnce(std::shared_ptr<Resumes> out, Wait wait) {
    out->Mark();
    co_yield std::move(wait);
    out->Mark();
}

// Ends at the poll whose number it is given. With 3, left_ goes 2, 1, 0 and the answers are true,
// true, false, so one poll a frame from frame 1 on ends the wait in frame 3.
class CountingWait : public CustomYieldInstruction {
public:
    explicit CountingWait(int polls) : left_(polls) {}
    bool KeepWaiting() override { return --left_ > 0; }

private:
    int left_;
};

Routine Inner(std::shared_ptr<Resumes> out) {
    co_yield nullptr;
    // Ending in frame 1 gives -101. A plain frame number is never negative, so the two kinds of
    // entry cannot be confused.
    out->Frames.push_back(-100 - Time::FrameCount());  // inner's end, tagged
}

struct WaitCase {
    // Becomes part of the test's name, for which GoogleTest accepts only letters, digits and
    // underscores.
    const char* Name;
    // A factory and not a finished Wait, because the test needs a fresh one for each time scale: a
    // counted or nested wait is used up after one run.
    std::function<Wait()> Make;
    int32_t FrameAtScale2;  // -1: not within the 10 frames
    int32_t FrameAtScale0;
};

class RoutineWaits : public EngineTest::EngineFixture, public testing::WithParamInterface<WaitCase> {};

// Each frame lasts 0.1 s of real time; the fixed step is 0.02 s of scaled time.
TEST_P(RoutineWaits, ResumeInTheExpectedFrameUnderTimeScale2And0) {
    for (float scale : {2.0f, 0.0f}) {
        // Restarts the frame count at 0 for the second scale, so both runs can use the same kind
        // of expectation.
        Host::Reset();
        Time::TimeScale(scale);
        Ref<Runner> runner = SceneObject::Create("R")->AddComponent<Runner>();
        auto resumes = std::make_shared<Resumes>();
        RoutineHandle h = runner->StartRoutine(WaitOnce(resumes, GetParam().Make()));
        ASSERT_THAT(resumes->Frames, ElementsAre(0)) << "the first step runs inside StartRoutine";
        for (int i = 0; i < 10; ++i) Host::Step(0.1f);
        const int32_t expected = scale == 2.0f ? GetParam().FrameAtScale2 : GetParam().FrameAtScale0;
        // Skips the entry made inside StartRoutine, which was checked above.
        std::vector<int32_t> resumed(resumes->Frames.begin() + 1, resumes->Frames.end());
        // Drops tagged entries such as -101 and keeps plain frame numbers.
        std::erase_if(resumed, [](int32_t f) { return f < -1; });
        if (expected < 0) {
            EXPECT_TRUE(resumed.empty()) << "scale " << scale;
            // A wait that has not ended must leave the routine alive, not drop it silently.
            EXPECT_TRUE(h.IsRunning());
        } else {
            EXPECT_THAT(resumed, ElementsAre(expected)) << "scale " << scale;
            EXPECT_FALSE(h.IsRunning());
        }
    }
}

// The outer routine resumes in the frame the inner one ends: Inner yields once, ends in frame 1,
// and the caller goes on in that same frame.
std::function<Wait()> Nested() {
    return [] { return Wait(Inner(std::make_shared<Resumes>())); };
}

// The two numbers are the frames at scale 2 and at scale 0. Seconds(0.5) gains 0.2 a frame at
// scale 2, so 0.6 is the first sum past it, in frame 3; at scale 0 it gains nothing and stays
// waiting. Realtime ignores the scale and needs five frames of 0.1. FixedUpdate never resumes at
// scale 0, as no scaled time builds up for a physics step.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, RoutineWaits,
    testing::Values(WaitCase{"NextFrame", [] { return Wait(nullptr); }, 1, 1},
                    WaitCase{"Value", [] { return Wait::Value(42); }, 1, 1},
                    WaitCase{"Seconds", [] { return WaitForSeconds(0.5f); }, 3, -1},
                    WaitCase{"SecondsZero", [] { return WaitForSeconds(0.0f); }, 1, 1},
                    WaitCase{"Realtime", [] { return WaitForSecondsRealtime(0.5f); }, 5, 5},
                    WaitCase{"EndOfFrame", [] { return WaitForEndOfFrame(); }, 1, 1},
                    WaitCase{"FixedUpdate", [] { return WaitForFixedUpdate(); }, 1, -1},
                    WaitCase{"Until", [] { return WaitUntil([] { return Time::FrameCount() >= 3; }); }, 3, 3},
                    WaitCase{"While", [] { return WaitWhile([] { return Time::FrameCount() < 4; }); }, 4, 4},
                    WaitCase{"Custom", [] { return Wait(std::make_shared<CountingWait>(3)); }, 3, 3},
                    WaitCase{"Nested", Nested(), 1, 1}),
    [](const testing::TestParamInfo<WaitCase>& info) { return info.param.Name; });

// A wait that is already over still resumes in the next frame, wherever the routine started.
enum class StartSite { BetweenFrames, Start, Update, LateUpdate };

// Starts one routine from the callback that Site names. BetweenFrames matches none of the
// callbacks, so for that site the test starts the routine itself. Site and Make have to be set
// before the first step.
class StartsOnce : public ScriptComponent {
public:
    StartSite Site = StartSite::BetweenFrames;
    std::function<Wait()> Make;
    std::shared_ptr<Resumes> Out = std::make_shared<Resumes>();
    void Begin(StartSite at) {
        // Without begun_, Update and LateUpdate would start another routine in every frame.
        if (at == Site && !begun_) {
            begun_ = true;
            StartRoutine(WaitOnce(Out, Make()));
        }
    }
    void Start() override { Begin(StartSite::Start); }
    void Update() override { Begin(StartSite::Update); }
    void LateUpdate() override { Begin(StartSite::LateUpdate); }

private:
    bool begun_ = false;
};

class NotWaiting : public CustomYieldInstruction {
public:
    bool KeepWaiting() override { return false; }
};

// Tries every kind of finished wait from every start site, so that no site lets a routine resume
// twice in one frame or lose a frame. It has its own table and must not call GetParam, which works
// only in a TEST_P.
TEST_F(RoutineWaits, AnOverWaitResumesInTheNextFrameFromEveryStartSite) {
    struct Kind {
        const char* Name;
        std::function<Wait()> Make;
        bool SameFrame;  // resumes later in the frame it was yielded in
    };
    const std::vector<Kind> kinds = {
        {"null", [] { return Wait(nullptr); }, false},
        {"Seconds(0)", [] { return WaitForSeconds(0.0f); }, false},
        {"Until(true)", [] { return WaitUntil([] { return true; }); }, false},
        {"While(false)", [] { return WaitWhile([] { return false; }); }, false},
        {"custom", [] { return Wait(std::make_shared<NotWaiting>()); }, false},
        {"ended nested", [] { return Wait([]() -> Routine { co_return; }()); }, false},
        {"EndOfFrame", [] { return WaitForEndOfFrame(); }, true},
    };
    for (StartSite site : {StartSite::BetweenFrames, StartSite::Start, StartSite::Update, StartSite::LateUpdate}) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(testing::Message() << kind.Name << " from site " << static_cast<int>(site));
            Host::Reset();
            Ref<StartsOnce> s = SceneObject::Create("S")->AddComponent<StartsOnce>();
            s->Site = site;
            s->Make = kind.Make;
            // The callbacks first run in the first step, which is frame 1. A start before any step
            // happens in frame 0.
            const int32_t startFrame = site == StartSite::BetweenFrames ? 0 : 1;
            if (site == StartSite::BetweenFrames) s->StartRoutine(WaitOnce(s->Out, kind.Make()));
            for (int i = 0; i < 3; ++i) Host::Step(0.1f);
            // EndOfFrame from Update gives 1, 1, since the end of frame 1 is still ahead. Started
            // between frames it gives 0, 1, as frame 0 has no end to wait for. A null wait from
            // LateUpdate gives 1, 2.
            const int32_t expected = kind.SameFrame && startFrame > 0 ? startFrame : startFrame + 1;
            EXPECT_THAT(s->Out->Frames, ElementsAre(startFrame, expected));
        }
    }
}

class Routines : public EngineTest::EngineFixture {};

TEST_F(Routines, FixedWaitResumesInsideThePhysicsStep) {
    Ref<Runner> runner = SceneObject::Create("R")->AddComponent<Runner>();
    bool inFixed = false;
    float delta = 0;
    // The state comes in as parameters and not as captures: parameters are copied into the
    // coroutine, while captures stay in the lambda object, which is gone after this statement. The
    // two locals must outlive the routine.
    runner->StartRoutine([](bool* seen, float* dt) -> Routine {
        co_yield WaitForFixedUpdate();
        *seen = Time::InFixedTimeStep();
        *dt = Time::DeltaTime();
    }(&inFixed, &delta));
    // The frame lasts 0.05, so a delta of 0.02 shows that the routine resumed with the physics
    // step's time and not the frame's.
    Host::Step(0.05f);
    EXPECT_TRUE(inFixed);
    EXPECT_FLOAT_EQ(delta, 0.02f);
}

Routine Ticker(std::shared_ptr<Resumes> out) {
    for (;;) {
        out->Mark();
        co_yield WaitForSeconds(0.1f);
    }
}

TEST_F(Routines, EndWhenTheObjectIsDeactivatedOrDestroyed) {
    Ref<Runner> runner = SceneObject::Create("R")->AddComponent<Runner>();
    auto resumes = std::make_shared<Resumes>();
    RoutineHandle h = runner->StartRoutine(Ticker(resumes));
    Host::Step(0.1f);
    runner->SceneObject()->SetActive(false);
    // Activating the object again does not bring back a routine that deactivation ended, so the
    // next step adds no entry.
    runner->SceneObject()->SetActive(true);
    Host::Step(0.1f);
    EXPECT_THAT(resumes->Frames, ElementsAre(0, 1));
    EXPECT_FALSE(h.IsRunning());

    // Disabling the component alone keeps its routines going.
    auto again = std::make_shared<Resumes>();
    RoutineHandle h2 = runner->StartRoutine(Ticker(again));
    runner->Enabled(false);
    Host::Step(0.1f);
    EXPECT_EQ(again->Frames.size(), 2u);
    // The object lives on to the end of the next frame, so the ticker gets a third entry there and
    // none in the step after.
    Object::Destroy(runner->SceneObject());
    Host::Step(0.1f);
    Host::Step(0.1f);
    EXPECT_EQ(again->Frames.size(), 3u) << "ran in the frame of the destroy, not after";
    EXPECT_FALSE(h2.IsRunning());
}

TEST_F(Routines, StopRoutineStopAllAndStopByName) {
    Ref<Runner> runner = SceneObject::Create("R")->AddComponent<Runner>();
    auto a = std::make_shared<Resumes>();
    auto b = std::make_shared<Resumes>();
    RoutineHandle ha = runner->StartRoutine(Ticker(a));
    RoutineHandle hb = runner->StartRoutine(Ticker(b));
    // Stopped before the first step, so it keeps only the entry made at its start, while the other
    // ticker goes on.
    runner->StopRoutine(ha);
    Host::Step(0.1f);
    EXPECT_EQ(a->Frames.size(), 1u);
    EXPECT_EQ(b->Frames.size(), 2u);
    runner->StopAllRoutines();
    Host::Step(0.1f);
    EXPECT_EQ(b->Frames.size(), 2u);
    EXPECT_FALSE(hb.IsRunning());
}

// Many routines of one component ending in one frame, around ones that keep running: those
// that remain are still found and stopped, each once.
TEST_F(Routines, ManyEndingTogetherLeaveTheOthersStoppable) {
    Ref<Runner> runner = SceneObject::Create("R")->AddComponent<Runner>();
    std::vector<std::shared_ptr<Resumes>> tickers;
    std::vector<RoutineHandle> shortOnes, tickerHandles;
    for (int i = 0; i < 60; ++i) {
        // Indices 0, 10, up to 50 become tickers, which makes 6 of them among 54 short routines.
        if (i % 10 == 0) {
            tickers.push_back(std::make_shared<Resumes>());
            tickerHandles.push_back(runner->StartRoutine(Ticker(tickers.back())));
        } else {
            // The wait of 0.05 is shorter than the coming frame of 0.1, so all of these end in
            // that one step.
            shortOnes.push_back(runner->StartRoutine(WaitOnce(std::make_shared<Resumes>(), WaitForSeconds(0.05f))));
        }
    }
    Host::Step(0.1f);
    for (const auto& h : shortOnes) EXPECT_FALSE(h.IsRunning());
    for (const auto& h : tickerHandles) EXPECT_TRUE(h.IsRunning());
    // Stops one from the middle first, so StopAllRoutines must cope with a routine that is already
    // gone.
    runner->StopRoutine(tickerHandles[2]);
    runner->StopAllRoutines();
    for (const auto& h : tickerHandles) EXPECT_FALSE(h.IsRunning());
    Host::Step(0.1f);
    // One entry from the start and one from the first step; the step after the stop adds none.
    for (const auto& t : tickers) EXPECT_EQ(t->Frames.size(), 2u);
    // A routine started after the mass stop must still be tracked, and deactivating the object
    // shows that it is.
    RoutineHandle fresh = runner->StartRoutine(Ticker(std::make_shared<Resumes>()));
    runner->SceneObject()->SetActive(false);
    EXPECT_FALSE(fresh.IsRunning());
}

TEST_F(Routines, ARoutineCanWaitForAnotherStartedOne) {
    Ref<Runner> runner = SceneObject::Create("R")->AddComponent<Runner>();
    auto inner = std::make_shared<Resumes>();
    // With frames of 0.1 the sums are 0.1, 0.2 and 0.3, so 0.25 is passed in frame 3, and the
    // routine waiting on the handle resumes in that same frame.
    RoutineHandle slow = runner->StartRoutine(WaitOnce(inner, WaitForSeconds(0.25f)));
    auto outer = std::make_shared<Resumes>();
    runner->StartRoutine(WaitOnce(outer, Wait(slow)));
    for (int i = 0; i < 5; ++i) Host::Step(0.1f);
    EXPECT_THAT(inner->Frames, ElementsAre(0, 3));
    EXPECT_THAT(outer->Frames, ElementsAre(0, 3));
}

TEST_F(Routines, NestedRoutineRunsItsFirstStepAtOnceAndStopsWithItsParent) {
    Ref<Runner> runner = SceneObject::Create("R")->AddComponent<Runner>();
    auto inner = std::make_shared<Resumes>();
    RoutineHandle h = runner->StartRoutine([](std::shared_ptr<Resumes> in) -> Routine {
        co_yield Ticker(in);
    }(inner));
    EXPECT_THAT(inner->Frames, ElementsAre(0));
    runner->StopRoutine(h);
    // Twice the nested ticker's wait, so it would add an entry here if it had outlived its parent.
    Host::Step(0.2f);
    EXPECT_THAT(inner->Frames, ElementsAre(0));
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    Log::Capture capture;
    Ref<SceneObject> o = SceneObject::Create("Sleeper");
    Ref<Runner> runner = o->AddComponent<Runner>();
    o->SetActive(false);
    auto r = std::make_shared<Resumes>();
    // Calling WaitOnce only creates the coroutine. Its first Mark would run inside StartRoutine,
    // so the empty list below shows that the body never began.
    EXPECT_FALSE(runner->StartRoutine(WaitOnce(r, nullptr)));
    EXPECT_TRUE(r->Frames.empty());
    EXPECT_EQ(capture.Messages(LogType::Error).size(), 1u);
}

// The exception is logged and does not escape from Step, and the other routine keeps its rhythm
// with entries in frames 0, 1 and 2.
TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    Log::Capture capture;
    Ref<Runner> runner = SceneObject::Create("R")->AddComponent<Runner>();
    RoutineHandle bad = runner->StartRoutine([]() -> Routine {
        co_yield nullptr;
        throw InvalidOperationException("bad");
    }());
    auto good = std::make_shared<Resumes>();
    runner->StartRoutine(Ticker(good));
    Host::Step(0.1f);
    Host::Step(0.1f);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_EQ(good->Frames.size(), 3u);
    EXPECT_EQ(capture.Messages(LogType::Exception).size(), 1u);
}

// MoveNext runs to the next co_yield and Current holds what was yielded. Nothing is waited for
// here, so the step after the two-second wait returns at once.
TEST(Routine, IsAnEnumeratorThatCannotBeReset) {
    Routine r = []() -> Routine {
        co_yield 1;
        co_yield WaitForSeconds(2.0f);
    }();
    EXPECT_TRUE(r.MoveNext());
    EXPECT_EQ(r.Current().GetKind(), Wait::Kind::Value);
    // any_cast needs the exact stored type, here the int of the literal 1.
    EXPECT_EQ(std::any_cast<int>(r.Current().Value()), 1);
    EXPECT_TRUE(r.MoveNext());
    EXPECT_EQ(r.Current().GetKind(), Wait::Kind::Seconds);
    EXPECT_FLOAT_EQ(r.Current().Duration(), 2.0f);
    EXPECT_FALSE(r.MoveNext());
    EXPECT_FALSE(r.MoveNext()) << "an ended routine answers false again";
    EXPECT_THROW(r.Reset(), NotSupportedException);

    Routine failing = []() -> Routine {
        // The co_return after the throw is never reached, but it makes the lambda a coroutine.
        // Without it the exception would leave the call itself and not MoveNext.
        throw FormatException("x");
        co_return;
    }();
    EXPECT_THROW(failing.MoveNext(), FormatException);
    // After an exception the routine counts as ended, so it answers false and does not throw
    // again.
    EXPECT_FALSE(failing.MoveNext());

    Routine yieldsTrue = []() -> Routine { co_yield true; }();
    yieldsTrue.MoveNext();
    EXPECT_TRUE(yieldsTrue.Current().IsBool(true));
    // IsBool compares the value too, so a yielded true does not match false.
    EXPECT_FALSE(yieldsTrue.Current().IsBool(false));
}

}  // namespace
