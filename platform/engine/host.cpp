/*
 * Runs the application's life: starts a scene, steps frames and tears everything down on quit.
 * Step, with a given delta, and Run, with the steady clock, both go through RunFrame, which
 * advances the shared TimeState and then drives the World's phases and the registered hooks in a
 * fixed order. One HostState holds the flags that tie these together: Started keeps Run's loop
 * going, and a Quit inside a frame sets QuitRequested, which RunFrame reads at its end.
 */
#include "platform/engine/host.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/engine/detail/time_state.h"
#include "platform/engine/detail/world.h"
#include "platform/engine/project_settings.h"
#include "platform/lang/exceptions.h"

namespace Engine {

namespace {
struct Hook {
    int32_t Id;
    HostPhase Phase;
    std::function<void()> Fn;
};

struct HostState {
    std::vector<Hook> Hooks;
    std::vector<std::pair<int32_t, std::function<void(bool)>>> PauseHooks;
    // Shared by both hook lists, so an id is unique across them and RemoveHook can search both
    // with it.
    int32_t NextHookId = 1;
    bool Started = false;
    bool QuitRequested = false;
    bool Quitting = false;
    int32_t TargetFrameRate = -1;
    std::atomic<std::thread::id> MainThread{};  // read from any thread
};

HostState& State() {
    static HostState state;
    return state;
}

void RunHooks(HostPhase phase) {
    // Over a snapshot: a hook may add or remove hooks.
    std::vector<Hook> hooks;
    // A hook removed while the phase runs is still called this time, and one added waits for the
    // phase's next run.
    for (const Hook& h : State().Hooks) {
        if (h.Phase == phase) hooks.push_back(h);
    }
    for (const Hook& h : hooks) Detail::Guarded(nullptr, "engine hook", h.Fn);
}

// Calls `call` for each awake script that overrides `hook`, in creation order.
template <typename F>
void ForEachScript(uint32_t hook, F&& call) {
    // Held as Refs because a callback may destroy a script later in the list; Get then gives null
    // and the script is skipped. Live is unordered, so the sort below supplies the order.
    std::vector<Ref<ScriptComponent>> scripts;
    auto& world = Detail::World::Get();
    for (auto& [id, obj] : world.Live) {
        auto* s = dynamic_cast<ScriptComponent*>(obj);
        if (s != nullptr && s->IsAwake() && (s->Type().Hooks & hook)) scripts.emplace_back(s);
    }
    std::sort(scripts.begin(), scripts.end());
    for (auto& s : scripts) {
        if (ScriptComponent* p = s.Get()) call(*p);
    }
}

void TearDown() {
    auto& state = State();
    // Set before the callbacks, so a Quit called from one of them returns at once instead of
    // starting a second teardown.
    state.Quitting = true;
    ForEachScript(HookOnApplicationQuit, [](ScriptComponent& s) {
        Detail::Guarded(&s, "OnApplicationQuit", [&] { s.OnApplicationQuit(); });
    });
    RunHooks(HostPhase::Quit);
    auto& world = Detail::World::Get();
    std::vector<int32_t> handles;
    // Handles are copied first, because a walk over Scenes could not survive the list changing
    // under it.
    for (auto& s : world.Scenes) handles.push_back(s->Handle);
    for (int32_t h : handles) world.UnloadScene(h);
    for (int32_t h : handles) world.RemoveScene(h);
    RunHooks(HostPhase::Shutdown);
    state.Started = false;
    state.QuitRequested = false;
}

// The frame, in its one order.
void RunFrame(float deltaTime) {
    auto& world = Detail::World::Get();
    auto& time = Detail::TimeState::Get();

    // The cap limits game time but not SteppedRealtime: with a maximum of 0.1, a delta of 0.5
    // moves UnscaledTime by 0.1 and SteppedRealtime by 0.5.
    const float unscaled = std::min(deltaTime, time.MaximumDeltaTime);
    time.FrameCount += 1;
    time.UnscaledDeltaTime = unscaled;
    // The first frame seeds the average. After that it moves part of the way to the new value:
    // from 0.020 towards 0.030 with a weight of 0.2 gives 0.022.
    time.SmoothUnscaledDeltaTime = time.FrameCount == 1
                                       ? unscaled
                                       : time.SmoothUnscaledDeltaTime +
                                             (unscaled - time.SmoothUnscaledDeltaTime) * time.SmoothingWeight;
    time.DeltaTime = unscaled * time.TimeScale;
    time.UnscaledTime += unscaled;
    time.Time += time.DeltaTime;
    time.SteppedRealtime += deltaTime;
    world.InFrame = true;

    // 1. Start of the components made before this frame, so their first fixed steps reach them.
    world.RunStarts();
    // 2. Fixed steps for the accumulated scaled time.
    while (time.TimeScale > 0.0f && time.FixedTime + time.FixedDeltaTime <= time.Time + 1e-7) {
        // With FixedTime 0, a step of 0.02 and Time 0.05, steps run at 0.02 and 0.04, and the
        // remaining 0.01 waits for a later frame. The small tolerance in the condition keeps
        // rounding from delaying a step that is due.
        time.FixedTime += time.FixedDeltaTime;
        // At a TimeScale of 0.5 a 0.02 step covers 0.04 unscaled seconds. The loop condition rules
        // out a zero divisor.
        time.StepUnscaledDeltaTime = time.FixedDeltaTime / time.TimeScale;
        time.FixedUnscaledTime += time.StepUnscaledDeltaTime;
        time.InFixedTimeStep = true;
        RunHooks(HostPhase::PhysicsStep);
        world.TickFixedUpdate();
        world.ResumeWaiters(Detail::World::WaitQueue::Fixed);
        time.InFixedTimeStep = false;
    }
    // 3. Input.
    RunHooks(HostPhase::Input);
    // 4. Start of components made since (in fixed steps and input hooks).
    world.RunStarts();
    // 5. Update.
    world.TickUpdate();
    // 6. Routines waiting for the next frame, for time or for a condition.
    world.ResumeWaiters(Detail::World::WaitQueue::Frame);
    // 7. LateUpdate.
    world.TickLateUpdate();
    // 8. Pre-render: state that is drawn.
    RunHooks(HostPhase::PreRender);
    // 9. Render.
    RunHooks(HostPhase::Render);
    // 10. End-of-frame routines.
    world.ResumeWaiters(Detail::World::WaitQueue::EndOfFrame);
    // 11. Pending destruction.
    world.RunPendingDestroys(time.Time);
    // From here on, Quit tears down at once instead of setting QuitRequested.
    world.InFrame = false;
    // 12. Pending scene load.
    if (world.HasPendingLoad) {
        // The request is cleared before loading, so one made while the scene loads stays pending
        // for the next frame.
        world.HasPendingLoad = false;
        const String name = std::exchange(world.PendingLoad, String());
        world.LoadSceneNow(name);
    }
    // 13. Post-frame hooks.
    RunHooks(HostPhase::PostFrame);

    if (State().QuitRequested) TearDown();
}
}  // namespace

void Host::Start(const String& startScene) {
    auto& state = State();
    if (state.Started) throw InvalidOperationException("The host is already started.");
    // The project's settings are in force from start-up: the layer masks know the project's
    // layer names before any script asks for one.
    (void)ProjectSettings::Current();
    auto& world = Detail::World::Get();
    if (String::IsNullOrEmpty(startScene)) {
        // An active scene made before the start is kept.
        if (world.ActiveScene == 0) SceneManager::CreateScene("Untitled");
    } else if (!world.LoadSceneNow(startScene)) {
        throw InvalidOperationException(String("The start scene '") + startScene + String("' couldn't be loaded."));
    }
    // Set only once a scene is in place: a failed load throws above and leaves the host unstarted.
    state.Started = true;
    state.Quitting = false;
    state.MainThread.store(std::this_thread::get_id());
}

void Host::Step(float deltaTime) {
    // The negated comparison also catches NaN, for which every ordering test is false. Zero is
    // accepted.
    if (!(deltaTime >= 0.0f) || std::isinf(deltaTime)) {
        throw ArgumentOutOfRangeException("deltaTime", "A frame lasts 0 seconds or more.");
    }
    if (Detail::World::Get().InFrame) throw InvalidOperationException("A frame is already running.");
    if (!State().Started) Start();
    RunFrame(deltaTime);
}

void Host::Run() {
    if (!State().Started) Start();
    using Clock = std::chrono::steady_clock;
    const auto origin = Clock::now();
    auto& time = Detail::TimeState::Get();
    // The clock continues from the current realtime rather than from zero: with a base of 12.5,
    // two seconds into the run it reads 14.5.
    const double base = time.Realtime();
    time.HostClock = [origin, base] { return base + std::chrono::duration<double>(Clock::now() - origin).count(); };
    auto last = Clock::now();
    while (State().Started) {
        // Read on each pass, so a new rate applies from the next frame; zero or any negative value
        // means 60.
        const int32_t rate = State().TargetFrameRate > 0 ? State().TargetFrameRate : 60;
        const auto frameLength = std::chrono::duration<double>(1.0 / rate);
        const auto now = Clock::now();
        const float dt = static_cast<float>(std::chrono::duration<double>(now - last).count());
        last = now;
        RunFrame(dt);
        // Measured from the frame's start, so its work counts towards its length: at 50 frames per
        // second, 5 ms of work leaves about 15 ms of sleep. After an overlong frame the sleep
        // returns at once.
        const auto next = now + std::chrono::duration_cast<Clock::duration>(frameLength);
        if (State().Started) std::this_thread::sleep_until(next);
    }
    time.HostClock = nullptr;
}

void Host::Quit() {
    auto& state = State();
    if (!state.Started || state.Quitting) return;
    if (Detail::World::Get().InFrame) {
        state.QuitRequested = true;
    } else {
        TearDown();
    }
}

bool Host::IsPlaying() { return State().Started; }
bool Host::IsQuitting() { return State().Quitting; }
bool Host::IsMainThread() { return State().MainThread.load() == std::this_thread::get_id(); }
int32_t Host::TargetFrameRate() { return State().TargetFrameRate; }
void Host::TargetFrameRate(int32_t value) { State().TargetFrameRate = value; }

void Host::Pause(bool paused) {
    ForEachScript(HookOnApplicationPause, [&](ScriptComponent& s) {
        Detail::Guarded(&s, "OnApplicationPause", [&] { s.OnApplicationPause(paused); });
    });
    // Copied so that a hook may add or remove pause hooks during the walk.
    auto hooks = State().PauseHooks;
    for (auto& [id, fn] : hooks) Detail::Guarded(nullptr, "pause hook", [&] { fn(paused); });
}

void Host::Focus(bool focused) {
    ForEachScript(HookOnApplicationFocus, [&](ScriptComponent& s) {
        Detail::Guarded(&s, "OnApplicationFocus", [&] { s.OnApplicationFocus(focused); });
    });
}

void Host::Reset() {
    Detail::World::Get().Reset();
    Detail::TimeState::Get().Reset();
    auto& state = State();
    // NextHookId is left alone, since the surviving hooks keep their ids and new ones must not
    // collide with them.
    state.Started = false;
    state.QuitRequested = false;
    state.Quitting = false;
    state.TargetFrameRate = -1;
    // A default id matches no running thread, so IsMainThread is false everywhere until the next
    // start.
    state.MainThread.store(std::thread::id());
}

int32_t Host::AddHook(HostPhase phase, std::function<void()> hook) {
    if (!hook) throw ArgumentNullException("hook");
    auto& state = State();
    state.Hooks.push_back({state.NextHookId, phase, std::move(hook)});
    return state.NextHookId++;
}

int32_t Host::AddPauseHook(std::function<void(bool paused)> hook) {
    if (!hook) throw ArgumentNullException("hook");
    auto& state = State();
    state.PauseHooks.emplace_back(state.NextHookId, std::move(hook));
    return state.NextHookId++;
}

void Host::RemoveHook(int32_t id) {
    auto& state = State();
    std::erase_if(state.Hooks, [&](const Hook& h) { return h.Id == id; });
    std::erase_if(state.PauseHooks, [&](const auto& h) { return h.first == id; });
}

}  // namespace Engine
