#pragma once
// Runs work on the main thread. Three queues, drained in the frame update, the late frame update
// and the physics step of the hidden "MainThread" component; any thread may queue. Each drain
// swaps its pending list out under the queue's lock and runs it outside the lock, so an action
// that queues more work on the same queue sees it run at the next drain, a queueing thread never
// waits for a drain to finish, and an action that throws is logged without stopping the others.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/engine/routine.h"
#include "platform/engine/script_component.h"

namespace Veko::Async {

class MainThread : public Engine::ScriptComponent {
public:
    using Action = std::function<void()>;

    // The component, found in the loaded scenes or created on a hidden "MainThread" object that
    // survives scene loads. Main thread only.
    static Engine::Ref<MainThread> Ins();
    // Run once by the engine before the first scene loads.
    static void Init();

    // Any thread: run the action at the next drain of that queue (null actions are dropped).
    static void ExecuteUpdate(Action action);
    static void ExecuteLateFrame(Action action);
    static void ExecutePhysicsStep(Action action);
    // Any thread: start the routine on the MainThread component at the next frame drain.
    static void ExecuteCoroutine(Engine::Routine routine);
    // Any thread: run the action once after delayTime seconds (game time when timeScale, else
    // real time), or once the condition holds (tested once per frame; none counts as holding).
    static void ExecuteDelay(Action action, float delayTime, bool timeScale = true);
    static void ExecuteWhen(Action action, std::function<bool()> condition);
    static Engine::Routine ExecuteDelayCoroutine(Action action, float delayTime, bool timeScale = true);
    static Engine::Routine ExecuteWhenCoroutine(Action action, std::function<bool()> condition);

    // Whether a queue has nothing pending (unlocked read).
    static bool NoUpdate();
    static bool NoLateFrame();
    static bool NoPhysicsStep();

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // One queue: the pending list under its lock, and the nothing-pending flag.
    struct Queue {
        std::mutex Lock;
        std::vector<Action> Pending;
        std::atomic<bool> Empty{true};
        void Add(Action action);
        void Drain();
    };

private:
    static Engine::Ref<MainThread>& Instance();
};

}  // namespace Veko::Async
