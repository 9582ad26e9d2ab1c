// Registrations of the rendering components (names for scene files, saved fields).
#include "platform/engine/component_registry.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace {
template <typename C, typename V>
using Get = V (C::*)() const;
template <typename C, typename V>
using Set = void (C::*)(V);
}  // namespace

RTTR_REGISTRATION {
    using namespace Engine;
    RegisterComponent<Camera>("Camera")
        .property("FieldOfView", static_cast<Get<Camera, float>>(&Camera::FieldOfView),
                  static_cast<Set<Camera, float>>(&Camera::FieldOfView))
        .property("Orthographic", static_cast<Get<Camera, bool>>(&Camera::Orthographic),
                  static_cast<Set<Camera, bool>>(&Camera::Orthographic))
        .property("OrthographicSize", static_cast<Get<Camera, float>>(&Camera::OrthographicSize),
                  static_cast<Set<Camera, float>>(&Camera::OrthographicSize))
        .property("NearClipPlane", static_cast<Get<Camera, float>>(&Camera::NearClipPlane),
                  static_cast<Set<Camera, float>>(&Camera::NearClipPlane))
        .property("FarClipPlane", static_cast<Get<Camera, float>>(&Camera::FarClipPlane),
                  static_cast<Set<Camera, float>>(&Camera::FarClipPlane))
        .property("Depth", static_cast<Get<Camera, float>>(&Camera::Depth), static_cast<Set<Camera, float>>(&Camera::Depth))
        .property("BackgroundColor", static_cast<Get<Camera, Color>>(&Camera::BackgroundColor),
                  static_cast<Set<Camera, Color>>(&Camera::BackgroundColor))
        .property("CullingMask", static_cast<Get<Camera, int32_t>>(&Camera::CullingMask),
                  static_cast<Set<Camera, int32_t>>(&Camera::CullingMask));
    RegisterComponent<Renderer>("Renderer")
        .property("SortingOrder", static_cast<Get<Renderer, int32_t>>(&Renderer::SortingOrder),
                  static_cast<Set<Renderer, int32_t>>(&Renderer::SortingOrder));
    RegisterComponent<MeshFilter>("MeshFilter");
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
}
