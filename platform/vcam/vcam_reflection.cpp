// Registration of the virtual cameras and the brain (saved fields).
#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/vcam/camera_brain.h"
#include "platform/vcam/virtual_camera.h"

// The block runs during static initialisation, before main. Getter and setter share one name, so
// each static_cast picks the overload by its signature. Values written through these properties
// pass the setters, which turn a negative damping component or blend time into 0. Pose, activation
// number and blend progress are left out because they are runtime state: waking, enabling and
// updating set them again. The strings are the property names, so renaming one breaks the match
// with data stored under the old name.
RTTR_REGISTRATION {
    using namespace Engine;
    using V = VirtualCamera;
    RegisterComponent<VirtualCamera>("VirtualCamera")
        .property("Priority", static_cast<PropertyGetter<V, int32_t>>(&V::Priority), static_cast<PropertySetter<V, int32_t>>(&V::Priority))
        .property("Follow", static_cast<PropertyGetter<V, Ref<Transform>>>(&V::Follow), static_cast<PropertySetter<V, Ref<Transform>>>(&V::Follow))
        .property("LookAt", static_cast<PropertyGetter<V, Ref<Transform>>>(&V::LookAt), static_cast<PropertySetter<V, Ref<Transform>>>(&V::LookAt))
        .property("FollowOffset", static_cast<PropertyGetter<V, Vector3>>(&V::FollowOffset),
                  static_cast<PropertySetter<V, Vector3>>(&V::FollowOffset))
        .property("Damping", static_cast<PropertyGetter<V, Vector3>>(&V::Damping), static_cast<PropertySetter<V, Vector3>>(&V::Damping))
        .property("FieldOfView", static_cast<PropertyGetter<V, float>>(&V::FieldOfView), static_cast<PropertySetter<V, float>>(&V::FieldOfView));
    using B = CameraBrain;
    RegisterComponent<CameraBrain>("CameraBrain")
        .property("DefaultBlendTime", static_cast<PropertyGetter<B, float>>(&B::DefaultBlendTime),
                  static_cast<PropertySetter<B, float>>(&B::DefaultBlendTime))
        .property("IgnoreTimeScale", static_cast<PropertyGetter<B, bool>>(&B::IgnoreTimeScale),
                  static_cast<PropertySetter<B, bool>>(&B::IgnoreTimeScale));
}
