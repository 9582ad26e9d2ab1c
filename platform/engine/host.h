#pragma once
// The running application: starts the first scene and steps frames.
//
// One frame, in this order (Host::Step, see host.cpp RunFrame):
//   1. Start of components that have not started (made before this frame)
//   2. fixed steps for the accumulated scaled time, each: physics hooks, FixedUpdate, routines
//      waiting for the fixed step
//   3. input hooks
//   4. Start of components made since (in the fixed steps or input hooks)
//   5. Update
//   6. routines waiting for the next frame, for time or for a condition (yielded in an earlier
//      frame)
//   7. LateUpdate
//   8. pre-render hooks
//   9. render hooks
//  10. routines waiting for the end of the frame
//  11. pending destruction
//  12. pending scene load
//  13. post-frame hooks
// docs/architecture.md keeps the same list with what each module does in each phase.
// Other platform modules plug into phases with AddHook instead of editing the host.
#include <cstdint>
#include <functional>

#include "platform/lang/string.h"

namespace Engine {

enum class HostPhase {
    PhysicsStep,  // inside each fixed step, before FixedUpdate (Time reads the fixed step)
    Input,        // before Start / Update
    PreRender,    // after LateUpdate: what changes what is drawn (UI canvases, animation,
                  // particles, trails, agents, players), so every camera sees this frame's state
    Render,       // after PreRender: drawing only (cameras, then the immediate-mode GUI)
    PostFrame,    // after destruction and scene load
    Quit,         // at quit, after OnApplicationQuit and before the scenes are torn down
    Shutdown,     // at quit, after the scenes are torn down (every OnDisable and OnDestroy ran)
};

class Host {
public:
    Host() = delete;

    // Loads the start scene (through the scene loader; an empty name makes an empty scene
    // "Untitled") and marks the application playing. Throws InvalidOperationException when
    // already started, or when the start scene cannot be loaded.
    static void Start(const String& startScene = String());
    // Runs one frame whose unscaled length is deltaTime seconds (tests and tools). Starts an empty
    // scene first when Start was not called. Throws ArgumentOutOfRangeException for a negative or
    // NaN delta.
    static void Step(float deltaTime);
    // Runs frames in real time until Quit, at TargetFrameRate (-1: 60 frames per second).
    static void Run();
    // Ends the application: at the end of the current frame, or at once outside a frame:
    // OnApplicationQuit on every script, the quit hooks, then every scene is torn down
    // (OnDisable, OnDestroy), then the shutdown hooks (the preferences are saved there, so a value
    // set while the scenes unload is kept).
    static void Quit();
    static bool IsPlaying();
    static bool IsQuitting();
    // Any thread: true on the engine's main thread, the one that started the host (Start, or the
    // first Step); false on every thread before a start and after Reset.
    static bool IsMainThread();
    static int32_t TargetFrameRate();
    static void TargetFrameRate(int32_t value);

    // OnApplicationPause / OnApplicationFocus on every awake script (and the pause hooks).
    static void Pause(bool paused);
    static void Focus(bool focused);

    // Tears everything down without callbacks and resets time (an injected clock too), scenes and
    // pending work: a clean engine for the next test. Hooks and the scene loader stay.
    static void Reset();

    // Adds an engine callback for a phase; hooks of a phase run in order of addition.
    static int32_t AddHook(HostPhase phase, std::function<void()> hook);
    static int32_t AddPauseHook(std::function<void(bool paused)> hook);
    static void RemoveHook(int32_t id);
};

}  // namespace Engine
