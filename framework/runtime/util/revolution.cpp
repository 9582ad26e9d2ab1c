/*
 * Places one transform on an ellipse around another, frame by frame. Awake fixes the radius,
 * Update advances the angle, and both Update and OnDrawGizmos use OrbitPoint, so the drawn path
 * matches the motion.
 */
#include "framework/runtime/util/revolution.h"

#include <cmath>

#include "platform/engine/time.h"
#include "platform/lang/exceptions.h"
#include "platform/math/color.h"

namespace Veko::Util {

namespace {
constexpr float DegToRad = 0.017453292f;
constexpr float TwoPi = 6.2831855f;
constexpr float GizmoStep = 0.1f;
}  // namespace

void Revolution::Awake() {
    if (!RevolutionTarget || !RevolutionSelf)
        throw Engine::NullReferenceException(
            Engine::String("Revolution needs RevolutionTarget and RevolutionSelf when it is created."));
    _radius = Engine::Vector3::Distance(RevolutionTarget->Position(), RevolutionSelf->Position());
    // Only the distance is kept, not the starting direction, so the first Update moves the object
    // close to the angle-0 point.
    _Angle = 0.0f;
}

Engine::Vector3 Revolution::OrbitPoint(float radians) const {
    Engine::Vector3 centre = RevolutionTarget->Position();
    // The RotateSpeed factors stretch the orbit and do not change its pace: radius 3 with factor 2
    // reaches 6 units along x. Y and Z share the sine, which keeps the path in one plane.
    return Engine::Vector3(centre.X + XDeviation + std::cos(radians) * _radius * XRotateSpeed,
                           centre.Y + YDeviation + std::sin(radians) * _radius * YRotateSpeed,
                           centre.Z + ZDeviation + std::sin(radians) * _radius * ZRotateSpeed);
}

void Revolution::Update() {
    if (!RevolutionTarget || !RevolutionSelf) return;
    _Angle += RevolutionSpeed * Engine::Time::DeltaTime();
    // Carries the excess over: 364 becomes 4, so the motion does not jump.
    if (_Angle > 360.0f) _Angle -= 360.0f;
    RevolutionSelf->Position(OrbitPoint(_Angle * DegToRad));
}

void Revolution::OnDrawGizmos() {
    if (!ShowGizmos || !RevolutionTarget || !RevolutionSelf) return;
    Engine::Gizmos::Color(Engine::Color::Red());
    Engine::Gizmos::DrawLine(RevolutionTarget->Position(), RevolutionSelf->Position());
    Engine::Gizmos::Color(Engine::Color::Blue());
    // Float steps of 0.1 drift, so count them and end exactly at 2π.
    const int steps = static_cast<int>(std::ceil(TwoPi / GizmoStep));
    // 2π / 0.1 rounds up to 63 segments; the last, from 6.2 to 2π, is shorter and closes the loop.
    Engine::Vector3 previous = OrbitPoint(0.0f);
    for (int i = 1; i <= steps; ++i) {
        float radians = i == steps ? TwoPi : static_cast<float>(i) * GizmoStep;
        Engine::Vector3 next = OrbitPoint(radians);
        Engine::Gizmos::DrawLine(previous, next);
        previous = next;
    }
}

}  // namespace Veko::Util
