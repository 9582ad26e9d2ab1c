/*
 * Connects the engine's component lifecycle to the script hooks and passes routine control on to
 * Detail::World. Each lifecycle method tests the type's hook bits first, then runs the hook
 * through Detail::Guarded. Routine records are shared, so they can outlive the component; the
 * destructor therefore marks them finished and clears their owner.
 */
#include "platform/engine/script_component.h"

#include "platform/engine/detail/world.h"

namespace Engine {

ScriptComponent::~ScriptComponent() {
    auto& world = Detail::World::Get();
    world.UnregisterPhases(*this);
    for (auto& r : routines_) {
        if (!r) continue;
        r->Finished = true;
        r->Owner = nullptr;
        // A body in the middle of a step is left alone, since replacing it would destroy code that
        // is still executing.
        if (!r->Running) r->Body = Routine();
    }
}

void ScriptComponent::ComponentAwake() {
    if (Type().Hooks & HookAwake) Detail::Guarded(this, "Awake", [&] { Awake(); });
}

void ScriptComponent::ComponentEnabled() {
    if (Type().Hooks & HookOnEnable) Detail::Guarded(this, "OnEnable", [&] { OnEnable(); });
}

void ScriptComponent::ComponentDisabled() {
    if (Type().Hooks & HookOnDisable) Detail::Guarded(this, "OnDisable", [&] { OnDisable(); });
}

void ScriptComponent::ComponentDestroyed() {
    if (Type().Hooks & HookOnDestroy) Detail::Guarded(this, "OnDestroy", [&] { OnDestroy(); });
}

RoutineHandle ScriptComponent::StartRoutine(Routine routine) {
    return Detail::World::Get().Start(*this, std::move(routine), String());
}

void ScriptComponent::StopRoutine(const RoutineHandle& handle) {
    const auto& r = handle.Record();
    // An empty handle, or one whose routine belongs to another component, is ignored.
    if (r && r->Owner == this) Detail::World::Get().Finish(*r);
}

void ScriptComponent::StopRoutine(const String& methodName) {
    // Works on a copy, because finishing a routine can change routines_ during the loop.
    auto running = routines_;
    for (auto& r : running) {
        if (r && r->MethodName == methodName) Detail::World::Get().Finish(*r);
    }
}

void ScriptComponent::StopAllRoutines() { Detail::World::Get().StopAll(*this); }

}  // namespace Engine
