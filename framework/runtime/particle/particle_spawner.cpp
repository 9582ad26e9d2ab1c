/*
 * Plays pooled effects: a static Spawn takes a holder from the pool, fills in its settings and,
 * with autoPlay, calls Play, which takes the effect instance, restarts it and may schedule its
 * return. Instance marks whether an effect is held: the member Spawn does nothing while it is set,
 * and DeSpawn resets it. Play can re-enter itself through OnEnable when it activates the holder.
 * Pending routines are stopped before they are replaced, so a holder has at most one return and
 * one emission change waiting.
 */
#include "framework/runtime/particle/particle_spawner.h"

#include <cmath>

#include "framework/extension/scene_object_extension.h"
#include "framework/runtime/particle/real_time_particle.h"
#include "framework/runtime/particle/rewind_particle.h"
#include "framework/runtime/pool/pool_manager.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/lang/exceptions.h"

using Engine::Ref;
using Engine::Vector3;

namespace Veko::Particle {

namespace {
template <typename T>
Ref<T> GetOrAdd(const Ref<Engine::SceneObject>& object) {
    Ref<T> found = object->GetComponent<T>();
    return found ? found : object->AddComponent<T>();
}
}  // namespace

float ParticleDurationOf(const Ref<Engine::SceneObject>& root) {
    if (!root) return -1.0f;
    // Start delay and particle lifetime count: the effect lasts until its last particle can have died.
    return Veko::Extension::SceneObjectExtension::GetParticleDuration(root, true, false, false);
}

Veko::Pool::EntityPool& ParticleSpawner::EntityPool() { return (*Veko::Pool::PoolManager::Ins())["Effect"]; }

// Returns a holder without an instance, since the member Spawn would otherwise keep the leftover
// one and ignore the new Prefab. The cleanup passes false because the holder itself has just been
// taken for the caller.
Ref<ParticleSpawner> ParticleSpawner::GetParticleSpawner(const Ref<Engine::Transform>& transform) {
    Ref<ParticleSpawner> source = Engine::Resources::Load<ParticleSpawner>("ParticleSpawner");
    if (!source)
        throw Engine::InvalidOperationException("The resource \"ParticleSpawner\" is missing or carries no ParticleSpawner.");
    Ref<ParticleSpawner> holder = EntityPool().Spawn<ParticleSpawner>(source, transform, Vector3::Zero());
    // A holder parked by a pool-wide despawn still names its old instance.
    if (holder->Instance) holder->DeSpawn(false);
    return holder;
}

Ref<ParticleSpawner> ParticleSpawner::Spawn(const Ref<Engine::SceneObject>& particle, const Ref<Engine::Transform>& transform,
                                            const Vector3& position, bool autoPlay, bool autoDeSpawn, bool realTime) {
    return Spawn(particle, transform, position, 0.0f, autoPlay, autoDeSpawn, realTime);
}

Ref<ParticleSpawner> ParticleSpawner::Spawn(const Ref<Engine::SceneObject>& particle, const Ref<Engine::Transform>& transform,
                                            const Vector3& position, float duration, bool autoPlay, bool autoDeSpawn,
                                            bool realTime) {
    Ref<ParticleSpawner> holder = GetParticleSpawner(transform);
    holder->Prefab = particle;
    holder->AutoPlay = autoPlay;
    holder->Duration = duration;
    holder->RealTime = realTime;
    holder->AutoDeSpawn = autoDeSpawn;
    holder->AutoDeSpawnParticleSpawner = true;
    holder->Transform()->Position(position);
    if (autoPlay) holder->Play();
    return holder;
}

Ref<ParticleSpawner> ParticleSpawner::Self() { return Ref<ParticleSpawner>(this); }

void ParticleSpawner::Spawn() {
    if (Instance) return;
    Instance = EntityPool().Spawn(Prefab, Transform(), Vector3::Zero());
    Ref<Engine::Transform> t = Instance->Transform();
    t->LocalPosition(Vector3::Zero());
    t->LocalRotation(Engine::Quaternion::Identity());
    t->LocalScale(Vector3::One());

    // Must run while the instance is active: false leaves out inactive objects, and the instance
    // is switched off below.
    Particles = Instance->GetComponentsInChildren<Engine::ParticleSystem>(false);
    Renderers = Instance->GetComponentsInChildren<Engine::Renderer>(false);
    TrailRenderers = Instance->GetComponentsInChildren<Engine::TrailRenderer>(false);
    LineRenderers = Instance->GetComponentsInChildren<Engine::LineRenderer>(false);

    // A Duration of 2.5 is kept as 2.5, while 0 falls back to the measured value. A negative one
    // is kept too and turns off the timed return in Play.
    ParticleDuration = std::fabs(Duration) < 1e-6f ? ParticleDurationOf(Instance) : Duration;

    // These stay on the pooled instance for its later uses.
    if (RealTime) GetOrAdd<RealTimeParticle>(Instance)->Load(true);
    if (Rewind) GetOrAdd<RewindParticle>(Instance)->Load(true);

    if (_scaleDatas.empty())
        for (const auto& system : Particles) _scaleDatas.push_back({system->Transform(), system->Transform()->LocalScale()});

    // For an effect without particle systems AdapterScale calls Spawn again; that call returns at
    // once because Instance is already set.
    AdapterScale();
    Instance->SetActive(false);
}

void ParticleSpawner::Play() {
    if (!Prefab) return;
    Spawn();
    if (!SceneObject()->ActiveSelf()) SceneObject()->SetActive(true);
    // Play() may have run again from OnEnable and handed the instance back already.
    if (!Instance) return;
    Instance->Transform()->LocalPosition(Vector3::Zero());
    // Switching off first makes a repeated Play restart the effect even when the instance is
    // already active.
    Instance->SetActive(false);
    Instance->SetActive(true);
    if (ParticleDuration > 0.0f && AutoDeSpawn) {
        // A replay replaces the pending return, so the time counts from the latest Play. A
        // duration of 2 gives the effect back after 2.1 seconds.
        StopPending(_deSpawnCoroutine);
        _deSpawnCoroutine = StartRoutine(DelayedDeSpawn(Self(), ParticleDuration + 0.1f));
    }
}

void ParticleSpawner::StopPending(Engine::RoutineHandle& handle) {
    if (handle) StopRoutine(handle);
    handle = Engine::RoutineHandle();
}

// Takes self by value so that the coroutine frame holds its own reference across the wait. The
// flag is read after the wait, so a later change to it still counts.
Engine::Routine ParticleSpawner::DelayedDeSpawn(Ref<ParticleSpawner> self, float delay) {
    co_yield Engine::WaitForSeconds(delay);
    if (self) self->DeSpawn(self->AutoDeSpawnParticleSpawner);
}

Engine::Routine ParticleSpawner::DelayedEmission(Ref<ParticleSpawner> self, float delay, bool enabled) {
    co_yield Engine::WaitForSeconds(delay);
    if (!self) co_return;
    for (const auto& system : self->Particles)
        if (system) system->Emission().Enabled = enabled;
}

// With false the holder keeps its Prefab and can Play again; with true it loses the Prefab, and
// Play does nothing until a new one is set.
void ParticleSpawner::DeSpawn(bool deSpawnSpawaner) {
    if (Instance) {
        EntityPool().DeSpawn(Instance, false);
        Instance = nullptr;
    }
    Particles.clear();
    if (deSpawnSpawaner) {
        Prefab = nullptr;
        EntityPool().DeSpawn(SceneObject(), false);
    }
}

void ParticleSpawner::Stop() {
    StopPending(_deSpawnCoroutine);
    DeSpawn(AutoDeSpawnParticleSpawner);
}

// Clear runs before Play so that it wipes old particles, and ClearTrail after it, because the
// Spawn inside Play fills the trail and line lists.
void ParticleSpawner::OnEnable() {
    if (AutoClear) Clear();
    if (AutoPlay) Play();
    if (ClearTrailOnEnable) ClearTrail();
}

void ParticleSpawner::OnDisable() {
    if (ClearTrailOnEnable) ClearTrail();
}

void ParticleSpawner::Clear() {
    for (const auto& system : Particles)
        if (system) system->Clear();
}

void ParticleSpawner::ClearTrail() {
    for (const auto& trail : TrailRenderers)
        if (trail) trail->Clear();
    for (const auto& line : LineRenderers)
        if (line) line->PositionCount(0);
}

// The time is a wait before emission is switched on, not a gradual ramp. AutoDeSpawn stays false
// afterwards, so later Plays schedule no return until it is set again.
void ParticleSpawner::FadeIn(float time) {
    AutoDeSpawn = false;
    // A despawn scheduled by an earlier Play would end the faded-in effect anyway.
    StopPending(_deSpawnCoroutine);
    Play();
    StopPending(_fadeCoroutine);
    _fadeCoroutine = StartRoutine(DelayedEmission(Self(), time, true));
}

void ParticleSpawner::FadeOut(float time) {
    if (Particles.empty()) return;
    StopPending(_fadeCoroutine);
    _fadeCoroutine = StartRoutine(DelayedEmission(Self(), time, false));
}

// Each overload resets the other factor, so calls replace one another: SetScale(2) followed by (1,
// 3, 1) gives (1, 3, 1), not (2, 6, 2).
void ParticleSpawner::SetScale(float scale) {
    ScaleValue = scale;
    ScaleVector = Vector3::One();
    AdapterScale();
}

void ParticleSpawner::SetScale(const Vector3& scale) {
    ScaleVector = scale;
    ScaleValue = 1.0f;
    AdapterScale();
}

// Works from BeginScale, not the current scale, so repeated calls do not build up: (2, 2, 2) with
// vector (1, 3, 1) and value 0.5 gives (1, 3, 1).
void ParticleSpawner::AdapterScale() {
    if (_scaleDatas.empty()) Spawn();
    for (const ScaleData& data : _scaleDatas) {
        if (!data.Transform) continue;
        data.Transform->LocalScale(Vector3::Scale(data.BeginScale, ScaleVector) * ScaleValue);
    }
}

void ParticleSpawner::Reset() {
    ScaleVector = Vector3::One();
    ScaleValue = 1.0f;
}

}  // namespace Veko::Particle
