/*
 * Draws the cube, cuboid and sphere gizmos, solid or as wire, centred on the object's position.
 * Only the position is read from the transform; the dimensions come from the component's own
 * fields, so the object's rotation and scale are not applied here.
 */
#include "framework/runtime/behaviours/gizmos_components.h"

#include "platform/engine/transform.h"

namespace Veko::Behaviours {

using Engine::Gizmos;
using Engine::Vector3;

namespace {
void DrawBox(Vector3 center, Vector3 size, Engine::Color color, bool wire) {
    // The colour is drawing state set apart from the shape, so this has to come before the draw
    // call.
    Gizmos::Color(color);
    if (wire) Gizmos::DrawWireCube(center, size);
    else Gizmos::DrawCube(center, size);
}
}  // namespace

void GizmosCube::OnDrawGizmos() { DrawBox(Transform()->Position(), Vector3::One() * Size, Color, IsWire); }

void GizmosCuboid::OnDrawGizmos() { DrawBox(Transform()->Position(), Size, Color, IsWire); }

void GizmosSphere::OnDrawGizmos() {
    Gizmos::Color(Color);
    if (IsWire) Gizmos::DrawWireSphere(Transform()->Position(), Radius);
    else Gizmos::DrawSphere(Transform()->Position(), Radius);
}

}  // namespace Veko::Behaviours
