#pragma once
// Editor gizmos. Nothing is drawn: each call is recorded with the colour and matrix in force, so
// gizmo code can be tested. DrawGizmosOf runs an object's gizmo receivers the way the editor does
// (colour white and matrix identity before each call).
#include <vector>

#include "platform/lang/string.h"
#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/ray.h"
#include "platform/math/vector3.h"

namespace Engine {
class SceneObject;

class IGizmoReceiver {
public:
    virtual ~IGizmoReceiver() = default;
    virtual void OnDrawGizmos() {}
    virtual void OnDrawGizmosSelected() {}
};

enum class GizmoShape { Line, Ray, WireCube, Cube, WireSphere, Sphere, Icon };

struct GizmoCall {
    GizmoShape Shape = GizmoShape::Line;
    Engine::Color Color{1, 1, 1, 1};
    Matrix4x4 Matrix = Matrix4x4::Identity();
    Vector3 From = Vector3();  // line start, ray origin, centre
    Vector3 To = Vector3();    // line end, ray direction, box size
    float Radius = 0.0f;
    String Icon = String("");
    bool AllowScaling = true;
};

class Gizmos {
public:
    Gizmos() = delete;
    static Engine::Color Color();
    static void Color(Engine::Color value);
    static Matrix4x4 Matrix();
    static void Matrix(const Matrix4x4& value);

    static void DrawLine(Vector3 from, Vector3 to);
    static void DrawRay(Vector3 from, Vector3 direction);
    static void DrawRay(const Ray& ray);
    static void DrawWireCube(Vector3 center, Vector3 size);
    static void DrawCube(Vector3 center, Vector3 size);
    static void DrawWireSphere(Vector3 center, float radius);
    static void DrawSphere(Vector3 center, float radius);
    static void DrawIcon(Vector3 center, const String& name, bool allowScaling = true);

    // The calls recorded since the last ClearCalls.
    static const std::vector<GizmoCall>& Calls();
    static void ClearCalls();
    // OnDrawGizmos (and OnDrawGizmosSelected when selected) of the object's receivers.
    static void DrawGizmosOf(const SceneObject& object, bool selected = false);
};
}  // namespace Engine
