// Registration of the virtual cameras and the brain (saved fields).
#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/vcam/camera_brain.h"
#include "platform/vcam/virtual_camera.h"

namespace {
template <typename C, typename V>
using Get = V (C::*)() const;
template <typename C, typename V>
using Set = void (C::*)(V);
}  // namespace

RTTR_REGISTRATION {
    using namespace Engine;
    using V = VirtualCamera;
    RegisterComponent<VirtualCamera>("VirtualCamera")
        .property("Priority", static_cast<Get<V, int32_t>>(&V::Priority), static_cast<Set<V, int32_t>>(&V::Priority))
        .property("Follow", static_cast<Get<V, Ref<Transform>>>(&V::Follow), static_cast<Set<V, Ref<Transform>>>(&V::Follow))
        .property("LookAt", static_cast<Get<V, Ref<Transform>>>(&V::LookAt), static_cast<Set<V, Ref<Transform>>>(&V::LookAt))
        .property("FollowOffset", static_cast<Get<V, Vector3>>(&V::FollowOffset),
                  static_cast<Set<V, Vector3>>(&V::FollowOffset))
        .property("Damping", static_cast<Get<V, Vector3>>(&V::Damping), static_cast<Set<V, Vector3>>(&V::Damping))
        .property("FieldOfView", static_cast<Get<V, float>>(&V::FieldOfView), static_cast<Set<V, float>>(&V::FieldOfView));
    using B = CameraBrain;
    RegisterComponent<CameraBrain>("CameraBrain")
        .property("DefaultBlendTime", static_cast<Get<B, float>>(&B::DefaultBlendTime),
                  static_cast<Set<B, float>>(&B::DefaultBlendTime))
        .property("IgnoreTimeScale", static_cast<Get<B, bool>>(&B::IgnoreTimeScale),
                  static_cast<Set<B, bool>>(&B::IgnoreTimeScale));
}
