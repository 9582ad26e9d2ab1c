#pragma once
// A holder that plays one visual effect: it takes an instance of its template from the pool
// "Effect", keeps it as a child, restarts it on Play, scales and fades it, and after the effect's
// duration gives the instance (and, for framework-made holders, itself) back to the pool.
// One-shot holders come from the resource "ParticleSpawner" through the static Spawn. Main thread only.
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/script_component.h"
#include "platform/fx/particle_system.h"
#include "platform/math/vector3.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/trail_renderer.h"

namespace Veko::Pool {
class EntityPool;
}

namespace Veko::Particle {

class ParticleSpawner : public Engine::ScriptComponent {
public:
    struct ScaleData {
        Engine::Ref<Engine::Transform> Transform;
        Engine::Vector3 BeginScale = Engine::Vector3::One();
    };

    // Settings (authored).
    Engine::Ref<Engine::SceneObject> Prefab;
    // Seconds; 0 takes the duration from the template's particle systems.
    float Duration = 0.0f;
    bool RealTime = false;
    bool AutoPlay = false;
    bool AutoClear = true;
    bool AutoDeSpawn = true;
    bool Rewind = false;
    Engine::Vector3 ScaleVector = Engine::Vector3::One();
    float ScaleValue = 1.0f;
    bool ClearTrailOnEnable = true;

    // State. Set by the framework for pooled one-shot holders: the holder goes back to the pool too.
    bool AutoDeSpawnParticleSpawner = false;
    Engine::Ref<Engine::SceneObject> Instance;
    std::vector<Engine::Ref<Engine::ParticleSystem>> Particles;
    std::vector<Engine::Ref<Engine::Renderer>> Renderers;
    std::vector<Engine::Ref<Engine::TrailRenderer>> TrailRenderers;
    std::vector<Engine::Ref<Engine::LineRenderer>> LineRenderers;
    float ParticleDuration = 0.0f;

    static Veko::Pool::EntityPool& EntityPool();

    static Engine::Ref<ParticleSpawner> Spawn(const Engine::Ref<Engine::SceneObject>& particle,
                                              const Engine::Ref<Engine::Transform>& transform,
                                              const Engine::Vector3& position, bool autoPlay = true,
                                              bool autoDeSpawn = true, bool realTime = false);
    static Engine::Ref<ParticleSpawner> Spawn(const Engine::Ref<Engine::SceneObject>& particle,
                                              const Engine::Ref<Engine::Transform>& transform,
                                              const Engine::Vector3& position, float duration, bool autoPlay = true,
                                              bool autoDeSpawn = true, bool realTime = false);

    // Takes the instance from the pool (once) and gathers what it plays with.
    void Spawn();
    void Play();
    void Stop();
    void DeSpawn(bool deSpawnSpawaner = true);
    void Clear();
    void ClearTrail();
    void FadeIn(float time = 0.0f);
    void FadeOut(float time = 0.0f);
    void SetScale(float scale);
    void SetScale(const Engine::Vector3& scale);
    void AdapterScale();
    // The editor's reset of the settings.
    void Reset();

    const std::vector<ScaleData>& ScaleDatas() const noexcept { return _scaleDatas; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // A holder from the resource "ParticleSpawner", live under `transform` at local zero, without
    // an instance.
    static Engine::Ref<ParticleSpawner> GetParticleSpawner(const Engine::Ref<Engine::Transform>& transform);

private:
    static Engine::Routine DelayedDeSpawn(Engine::Ref<ParticleSpawner> self, float delay);
    static Engine::Routine DelayedEmission(Engine::Ref<ParticleSpawner> self, float delay, bool enabled);
    Engine::Ref<ParticleSpawner> Self();
    void StopPending(Engine::RoutineHandle& handle);

    std::vector<ScaleData> _scaleDatas;
    Engine::RoutineHandle _fadeCoroutine;
    Engine::RoutineHandle _deSpawnCoroutine;
};

// Largest play duration (start delay and particle lifetime included) of the active particle
// systems of `root` and its descendants: emission off counts 0, looping -1; -1 when there is none.
float ParticleDurationOf(const Engine::Ref<Engine::SceneObject>& root);

}  // namespace Veko::Particle
