/*
 * Records gizmo drawing into one function-local State holding the current colour, the current
 * matrix and the list of calls. The Draw methods fill in the fields their shape uses and hand the
 * record to Add, which stamps the current colour and matrix on it, so both must be set before the
 * draw they are meant for. The list grows until ClearCalls; DrawGizmosOf adds to it without
 * clearing it first.
 */
#include "platform/gui/gizmos.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/script_component.h"

namespace Engine {
namespace {
struct State {
    Engine::Color color{1, 1, 1, 1};
    Matrix4x4 matrix = Matrix4x4::Identity();
    std::vector<GizmoCall> calls;
};
State& S() {
    static State state;
    return state;
}
// Overwrites Color and Matrix with copies of the current ones, so changing either later leaves
// calls already recorded as they were.
void Add(GizmoCall call) {
    call.Color = S().color;
    call.Matrix = S().matrix;
    S().calls.push_back(std::move(call));
}
}  // namespace

Color Gizmos::Color() { return S().color; }
void Gizmos::Color(Engine::Color value) { S().color = value; }
Matrix4x4 Gizmos::Matrix() { return S().matrix; }
void Gizmos::Matrix(const Matrix4x4& value) { S().matrix = value; }

void Gizmos::DrawLine(Vector3 from, Vector3 to) { Add({.Shape = GizmoShape::Line, .From = from, .To = to}); }
void Gizmos::DrawRay(Vector3 from, Vector3 direction) { Add({.Shape = GizmoShape::Ray, .From = from, .To = direction}); }
void Gizmos::DrawRay(const Ray& ray) { DrawRay(ray.Origin(), ray.Direction()); }
void Gizmos::DrawWireCube(Vector3 center, Vector3 size) { Add({.Shape = GizmoShape::WireCube, .From = center, .To = size}); }
void Gizmos::DrawCube(Vector3 center, Vector3 size) { Add({.Shape = GizmoShape::Cube, .From = center, .To = size}); }
void Gizmos::DrawWireSphere(Vector3 center, float radius) {
    Add({.Shape = GizmoShape::WireSphere, .From = center, .Radius = radius});
}
void Gizmos::DrawSphere(Vector3 center, float radius) { Add({.Shape = GizmoShape::Sphere, .From = center, .Radius = radius}); }
void Gizmos::DrawIcon(Vector3 center, const String& name, bool allowScaling) {
    Add({.Shape = GizmoShape::Icon, .From = center, .Icon = name, .AllowScaling = allowScaling});
}

const std::vector<GizmoCall>& Gizmos::Calls() { return S().calls; }
void Gizmos::ClearCalls() { S().calls.clear(); }

void Gizmos::DrawGizmosOf(const SceneObject& object, bool selected) {
    object.ForEachReceiver<IGizmoReceiver>([selected](IGizmoReceiver& r) {
        S().color = Engine::Color(1, 1, 1, 1);
        S().matrix = Matrix4x4::Identity();
        r.OnDrawGizmos();
        if (selected) {
            // Set again because OnDrawGizmos may have changed the colour or matrix, which would
            // otherwise carry over into the selected drawing.
            S().color = Engine::Color(1, 1, 1, 1);
            S().matrix = Matrix4x4::Identity();
            r.OnDrawGizmosSelected();
        }
    });
    // Leaves the defaults in place, so draws made after this call do not inherit the last
    // receiver's settings.
    S().color = Engine::Color(1, 1, 1, 1);
    S().matrix = Matrix4x4::Identity();
}
}  // namespace Engine
