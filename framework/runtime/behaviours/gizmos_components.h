/*
 * Declares the gizmo components and their default settings. Those that draw also derive from
 * IGizmoReceiver and override OnDrawGizmos; the rest have no drawing hook and offer only fields,
 * plus two helpers on DirectionIndicator that interpret its settings. GizmosCoordinate and
 * GizmosGrid share a pair of enums, so world or local can be chosen separately for the space and
 * for the direction.
 */
#pragma once
// Editor gizmo components. GizmosCube, GizmosCuboid and GizmosSphere draw their shape at the
// object's position when the editor draws gizmos; AutoGizmos, DirectionIndicator,
// GizmosCoordinate and GizmosGrid only hold settings for editor tools (they draw nothing in the
// running game).
#include <cstdint>

#include "platform/engine/script_component.h"
#include "platform/gui/gizmos.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/math/vector3_int.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"

namespace Veko::Behaviours {

// Blue at half opacity, shared by the three components that draw their own shape.
inline constexpr Engine::Color DefaultGizmoColor{0.0f, 0.0f, 1.0f, 0.5f};

class GizmosCube : public Engine::ScriptComponent, public Engine::IGizmoReceiver {
public:
    float Size = 1.0f;  // edge length
    Engine::Color Color = DefaultGizmoColor;
    bool IsWire = false;
    void OnDrawGizmos() override;
};

class GizmosCuboid : public Engine::ScriptComponent, public Engine::IGizmoReceiver {
public:
    // One edge length per axis, where GizmosCube has a single one; the default is twice as long
    // along Z.
    Engine::Vector3 Size{1.0f, 1.0f, 2.0f};
    Engine::Color Color = DefaultGizmoColor;
    bool IsWire = false;
    void OnDrawGizmos() override;
};

class GizmosSphere : public Engine::ScriptComponent, public Engine::IGizmoReceiver {
public:
    float Radius = 1.0f;
    Engine::Color Color = DefaultGizmoColor;
    bool IsWire = false;
    void OnDrawGizmos() override;
};

// The collider and camera references all start empty, so a reader has to test each one before
// using it.
class AutoGizmos : public Engine::ScriptComponent {
public:
    Engine::Color Color = Engine::Color::Green();
    bool IsWire = true;
    bool IsWireFill = true;
    float WireFillAlpha = 0.15f;
    Engine::Ref<Engine::BoxCollider> BoxCollider;
    Engine::Ref<Engine::SphereCollider> SphereCollider;
    Engine::Ref<Engine::MeshCollider> MeshCollider;
    Engine::Ref<Engine::CapsuleCollider> CapsuleCollider;
    Engine::Ref<Engine::Camera> Camera;
};

class DirectionIndicator : public Engine::ScriptComponent {
public:
    // Each value is a separate bit, so axes can be combined in one field: X and Z together are 1 |
    // 4 = 5.
    enum class Axis : int32_t { X = 1, Y = 2, Z = 4 };
    // The class does not clamp HandleSize to these bounds, so code that sets the field has to keep
    // within them itself.
    static constexpr float MinHandleSize = 0.5f;
    static constexpr float MaxHandleSize = 10.0f;

    // 7 is 1 | 2 | 4 and has no enumerator of its own, hence the cast. Comparing ShowAxis with a
    // single axis would fail for such combinations, so readers should go through Shows.
    Axis ShowAxis = static_cast<Axis>(7);  // all three
    float HandleSize = 1.0f;               // MinHandleSize..MaxHandleSize in the editor
    Engine::Color HandleColor = Engine::Color::Green();
    Engine::Color AxisXColor = Engine::Color::Red();
    Engine::Color AxisYColor = Engine::Color::Green();
    Engine::Color AxisZColor = Engine::Color::Blue();

    // One fifth of the handle size: 0.2 by default, and from 0.1 to 2 over the editor's range.
    float IndicatorSize() const { return HandleSize * 0.2f; }
    // Tests one bit of the mask. With ShowAxis at 5, Shows(Axis::Z) computes 5 & 4 = 4 and is
    // true, while Shows(Axis::Y) computes 5 & 2 = 0 and is false.
    bool Shows(Axis axis) const { return (static_cast<int32_t>(ShowAxis) & static_cast<int32_t>(axis)) != 0; }
};

enum class GizmosCoordinateSpace : int32_t { World = 0, Local = 1 };
enum class GizmosCoordinateDirection : int32_t { World = 0, Local = 1 };

class GizmosCoordinate : public Engine::ScriptComponent {
public:
    GizmosCoordinateSpace Space = GizmosCoordinateSpace::World;
    GizmosCoordinateDirection Direction = GizmosCoordinateDirection::World;
    float Length = 100.0f;
};

class GizmosGrid : public Engine::ScriptComponent {
public:
    GizmosCoordinateSpace Space = GizmosCoordinateSpace::World;
    GizmosCoordinateDirection Direction = GizmosCoordinateDirection::World;
    Engine::Vector3 CellSize{1.0f, 1.0f, 1.0f};
    Engine::Vector3Int Size{10, 10, 10};
    Engine::Color Color = Engine::Color::Green();
};

}  // namespace Veko::Behaviours
