#pragma once
// Base of every script. Override the hooks you need (they are public virtuals; override them
// under any access): the engine finds out at AddComponent time which hooks a class overrides and
// calls only those, so a hook that no class overrides costs nothing per frame.
//
// Order: Awake (once, when the object is first active in a loaded scene, inside Instantiate,
// scene load, SetActive(true) or AddComponent), OnEnable (on every switch on of
// active-in-hierarchy and Enabled), Start (once, before the first Update; in the frame after the
// component woke), Update / LateUpdate each frame, FixedUpdate each physics step, OnDisable,
// OnDestroy (when destroyed, at scene unload and at quit after OnApplicationQuit; only for
// components whose Awake ran). Components of one phase run in creation order. An exception from a
// hook is logged and the frame goes on.
//
// Scripts with registered fields or methods register in a *_reflection.cpp (component_registry.h).
#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"

namespace Engine {

namespace Detail {
class PhaseList;
}

class ScriptComponent : public Behaviour {
public:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

    // Starts a routine on this component: its first step runs now. Refused (logged, empty handle)
    // while the object is not active in the hierarchy or the component is being destroyed. The
    // routine ends when the object is deactivated or destroyed, or by StopRoutine.
    RoutineHandle StartRoutine(Routine routine);
    // Starts the registered method of that name (returning Routine, taking no argument). Logs an
    // error and gives an empty handle when the class has no such method.
    RoutineHandle StartRoutine(const String& methodName);
    void StopRoutine(const RoutineHandle& handle);
    // Stops every routine this component started by that method name.
    void StopRoutine(const String& methodName);
    void StopAllRoutines();

    // Has Start run.
    bool HasStarted() const noexcept { return started_; }

    ~ScriptComponent() override;

protected:
    ScriptComponent() = default;

private:
    friend struct Detail::World;
    friend class Detail::PhaseList;
    void ComponentAwake() final;
    void ComponentEnabled() final;
    void ComponentDisabled() final;
    void ComponentDestroyed() final;

    bool started_ = false;
    // started and between OnEnable and OnDisable: Update, LateUpdate and FixedUpdate run.
    bool ticking_ = false;
    // Positions in the engine's phase lists (-1 when absent): start, update, late, fixed.
    int32_t slots_[4] = {-1, -1, -1, -1};
    // Running routines in start order; a finished one leaves an empty entry until the list is
    // squeezed, so ending many routines together stays linear.
    std::vector<std::shared_ptr<Detail::RoutineRecord>> routines_;
    size_t routineHoles_ = 0;
};

namespace Detail {
// Which hooks T overrides. A hook that T declares inaccessible counts as overridden.
#define ENGINE_HOOK_TEST(Hook, Signature)                                                   \
    template <typename T>                                                                   \
    constexpr bool Overrides##Hook() {                                                      \
        using HookType = Signature;                                                         \
        if constexpr (requires { &T::Hook; }) {                                             \
            return !std::is_same_v<decltype(&T::Hook), HookType ScriptComponent::*>;       \
        } else {                                                                            \
            return true;                                                                    \
        }                                                                                   \
    }
ENGINE_HOOK_TEST(Awake, void())
ENGINE_HOOK_TEST(OnEnable, void())
ENGINE_HOOK_TEST(Start, void())
ENGINE_HOOK_TEST(Update, void())
ENGINE_HOOK_TEST(LateUpdate, void())
ENGINE_HOOK_TEST(FixedUpdate, void())
ENGINE_HOOK_TEST(OnDisable, void())
ENGINE_HOOK_TEST(OnDestroy, void())
ENGINE_HOOK_TEST(OnApplicationPause, void(bool))
ENGINE_HOOK_TEST(OnApplicationFocus, void(bool))
ENGINE_HOOK_TEST(OnApplicationQuit, void())
#undef ENGINE_HOOK_TEST

template <typename T>
constexpr uint32_t ScriptHooksOf() {
    if constexpr (!std::is_base_of_v<ScriptComponent, T>) {
        return 0;
    } else {
        uint32_t m = 0;
        if (OverridesAwake<T>()) m |= HookAwake;
        if (OverridesOnEnable<T>()) m |= HookOnEnable;
        if (OverridesStart<T>()) m |= HookStart;
        if (OverridesUpdate<T>()) m |= HookUpdate;
        if (OverridesLateUpdate<T>()) m |= HookLateUpdate;
        if (OverridesFixedUpdate<T>()) m |= HookFixedUpdate;
        if (OverridesOnDisable<T>()) m |= HookOnDisable;
        if (OverridesOnDestroy<T>()) m |= HookOnDestroy;
        if (OverridesOnApplicationPause<T>()) m |= HookOnApplicationPause;
        if (OverridesOnApplicationFocus<T>()) m |= HookOnApplicationFocus;
        if (OverridesOnApplicationQuit<T>()) m |= HookOnApplicationQuit;
        return m;
    }
}
}  // namespace Detail

}  // namespace Engine

// SceneObject's templates (AddComponent, the lookups) need ScriptComponent complete.
#include "platform/engine/scene_object.h"
