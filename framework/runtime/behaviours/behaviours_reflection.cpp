// The scene behaviours and gizmo components by name, for templates and scene files.
#include "framework/runtime/behaviours/camera_follow.h"
#include "framework/runtime/behaviours/camera_projection_change.h"
#include "framework/runtime/behaviours/face_to_camera.h"
#include "framework/runtime/behaviours/gizmos_components.h"
#include "framework/runtime/behaviours/real_time_animation.h"
#include "framework/runtime/behaviours/static_batch.h"
#include "platform/engine/component_registry.h"
#include "platform/lang/reflection_registration.h"

// RTTR runs this block during static initialisation, so no code has to call it. The strings are
// the names that templates and scene files use: a C++ member can be renamed if its string stays,
// but changing a string cuts off data stored under it. Each enumeration is registered ahead of the
// component whose fields use it. CameraProjectionChange's Camera and RealTimeAnimation's Animation
// are left out because their Awake fills them, while FaceToCamera's Camera is listed because it
// may be set beforehand. UpdateInternal and Play are registered as methods so that they can be
// invoked by name.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Veko::Behaviours;
    using Engine::Reflection::AsField;
    using CF = CameraFollow;
    registration::enumeration<CF::UpdateType>("Veko.Behaviours.CameraFollow.UpdateType")(
        value("Frame", CF::UpdateType::Frame), value("LateFrame", CF::UpdateType::LateFrame),
        value("PhysicsStep", CF::UpdateType::PhysicsStep));
    registration::enumeration<CF::InterpolationType>("Veko.Behaviours.CameraFollow.InterpolationType")(
        value("Lerp", CF::InterpolationType::Lerp), value("MoveTowards", CF::InterpolationType::MoveTowards));
    registration::enumeration<CF::RotateType>("Veko.Behaviours.CameraFollow.RotateType")(
        value("Normal", CF::RotateType::Normal), value("LookAtTarget", CF::RotateType::LookAtTarget),
        value("KeepTargetForward", CF::RotateType::KeepTargetForward));
    Engine::RegisterComponent<CF>("Veko.Behaviours.CameraFollow")
        .property("Target", &CF::Target)(AsField())
        .property("UpdateMode", &CF::UpdateMode)(AsField())
        .property("Position", &CF::Position)(AsField())
        .property("MoveInterpolationMode", &CF::MoveInterpolationMode)(AsField())
        .property("EnablePosX", &CF::EnablePosX)(AsField())
        .property("EnablePosY", &CF::EnablePosY)(AsField())
        .property("EnablePosZ", &CF::EnablePosZ)(AsField())
        .property("MoveSpeed", &CF::MoveSpeed)(AsField())
        .property("Rotation", &CF::Rotation)(AsField())
        .property("RotateMode", &CF::RotateMode)(AsField())
        .property("RotateInterpolationMode", &CF::RotateInterpolationMode)(AsField())
        .property("EnableRotX", &CF::EnableRotX)(AsField())
        .property("EnableRotY", &CF::EnableRotY)(AsField())
        .property("EnableRotZ", &CF::EnableRotZ)(AsField())
        .property("RotateSpeed", &CF::RotateSpeed)(AsField())
        .method("UpdateInternal", &CF::UpdateInternal);

    registration::enumeration<FaceToMode>("Veko.Behaviours.FaceToMode")(value("CameraForward", FaceToMode::CameraForward),
                                                                        value("SelfForward", FaceToMode::SelfForward));
    Engine::RegisterComponent<FaceToCamera>("Veko.Behaviours.FaceToCamera")
        .property("Camera", &FaceToCamera::Camera)(AsField())
        .property("Mode", &FaceToCamera::Mode)(AsField());
    Engine::RegisterComponent<RealTimeAnimation>("Veko.Behaviours.RealTimeAnimation").method("Play", &RealTimeAnimation::Play);
    Engine::RegisterComponent<StaticBatch>("Veko.Behaviours.StaticBatch");
    Engine::RegisterComponent<CameraProjectionChange>("Veko.Behaviours.CameraProjectionChange")
        .property("ProjectionChangeTime", &CameraProjectionChange::ProjectionChangeTime)(AsField())
        .property("ChangeProjection", &CameraProjectionChange::ChangeProjection)(AsField());

    Engine::RegisterComponent<GizmosCube>("Veko.Behaviours.GizmosCube")
        .property("Size", &GizmosCube::Size)(AsField())
        .property("Color", &GizmosCube::Color)(AsField())
        .property("IsWire", &GizmosCube::IsWire)(AsField());
    Engine::RegisterComponent<GizmosCuboid>("Veko.Behaviours.GizmosCuboid")
        .property("Size", &GizmosCuboid::Size)(AsField())
        .property("Color", &GizmosCuboid::Color)(AsField())
        .property("IsWire", &GizmosCuboid::IsWire)(AsField());
    Engine::RegisterComponent<GizmosSphere>("Veko.Behaviours.GizmosSphere")
        .property("Radius", &GizmosSphere::Radius)(AsField())
        .property("Color", &GizmosSphere::Color)(AsField())
        .property("IsWire", &GizmosSphere::IsWire)(AsField());
    Engine::RegisterComponent<AutoGizmos>("Veko.Behaviours.AutoGizmos")
        .property("Color", &AutoGizmos::Color)(AsField())
        .property("IsWire", &AutoGizmos::IsWire)(AsField())
        .property("IsWireFill", &AutoGizmos::IsWireFill)(AsField())
        .property("WireFillAlpha", &AutoGizmos::WireFillAlpha)(AsField())
        .property("BoxCollider", &AutoGizmos::BoxCollider)(AsField())
        .property("SphereCollider", &AutoGizmos::SphereCollider)(AsField())
        .property("MeshCollider", &AutoGizmos::MeshCollider)(AsField())
        .property("CapsuleCollider", &AutoGizmos::CapsuleCollider)(AsField())
        .property("Camera", &AutoGizmos::Camera)(AsField());
    registration::enumeration<DirectionIndicator::Axis>("Veko.Behaviours.DirectionIndicator.Axis")(
        value("X", DirectionIndicator::Axis::X), value("Y", DirectionIndicator::Axis::Y), value("Z", DirectionIndicator::Axis::Z));
    Engine::RegisterComponent<DirectionIndicator>("Veko.Behaviours.DirectionIndicator")
        .property("ShowAxis", &DirectionIndicator::ShowAxis)(AsField())
        .property("HandleSize", &DirectionIndicator::HandleSize)(AsField())
        .property("HandleColor", &DirectionIndicator::HandleColor)(AsField())
        .property("AxisXColor", &DirectionIndicator::AxisXColor)(AsField())
        .property("AxisYColor", &DirectionIndicator::AxisYColor)(AsField())
        .property("AxisZColor", &DirectionIndicator::AxisZColor)(AsField());
    registration::enumeration<GizmosCoordinateSpace>("Veko.Behaviours.GizmosCoordinateSpace")(
        value("World", GizmosCoordinateSpace::World), value("Local", GizmosCoordinateSpace::Local));
    registration::enumeration<GizmosCoordinateDirection>("Veko.Behaviours.GizmosCoordinateDirection")(
        value("World", GizmosCoordinateDirection::World), value("Local", GizmosCoordinateDirection::Local));
    Engine::RegisterComponent<GizmosCoordinate>("Veko.Behaviours.GizmosCoordinate")
        .property("Space", &GizmosCoordinate::Space)(AsField())
        .property("Direction", &GizmosCoordinate::Direction)(AsField())
        .property("Length", &GizmosCoordinate::Length)(AsField());
    Engine::RegisterComponent<GizmosGrid>("Veko.Behaviours.GizmosGrid")
        .property("Space", &GizmosGrid::Space)(AsField())
        .property("Direction", &GizmosGrid::Direction)(AsField())
        .property("CellSize", &GizmosGrid::CellSize)(AsField())
        .property("Size", &GizmosGrid::Size)(AsField())
        .property("Color", &GizmosGrid::Color)(AsField());
}
