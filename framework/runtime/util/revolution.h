#pragma once
// Moves RevolutionSelf on an orbit around RevolutionTarget. The radius is measured once when the
// component wakes; both transforms must be set by then (NullReferenceException otherwise).
#include "platform/engine/ref.h"
#include "platform/engine/script_component.h"
#include "platform/engine/transform.h"
#include "platform/gui/gizmos.h"

namespace Veko::Util {

class Revolution : public Engine::ScriptComponent, public Engine::IGizmoReceiver {
public:
    Engine::Ref<Engine::Transform> RevolutionTarget;
    Engine::Ref<Engine::Transform> RevolutionSelf;
    float XDeviation = 0.0f;
    float YDeviation = 0.0f;
    float ZDeviation = 0.0f;
    float XRotateSpeed = 2.0f;
    float YRotateSpeed = 2.0f;
    float ZRotateSpeed = 2.0f;
    // Degrees per second of scaled time.
    float RevolutionSpeed = 50.0f;
    bool ShowGizmos = false;

    void Awake() override;
    void Update() override;
    void OnDrawGizmos() override;

    float Radius() const noexcept { return _radius; }
    float Angle() const noexcept { return _Angle; }

    // The orbit point at an angle in radians.
    Engine::Vector3 OrbitPoint(float radians) const;

private:
    float _radius = 0.0f;
    float _Angle = 0.0f;
};

}  // namespace Veko::Util
