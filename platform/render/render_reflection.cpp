// Registrations of the rendering components (names for scene files, saved fields).
#include "platform/engine/component_registry.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

RTTR_REGISTRATION {
    using namespace Engine;
    RegisterComponent<Camera>("Camera")
        .property("FieldOfView", static_cast<PropertyGetter<Camera, float>>(&Camera::FieldOfView),
                  static_cast<PropertySetter<Camera, float>>(&Camera::FieldOfView))
        .property("Orthographic", static_cast<PropertyGetter<Camera, bool>>(&Camera::Orthographic),
                  static_cast<PropertySetter<Camera, bool>>(&Camera::Orthographic))
        .property("OrthographicSize", static_cast<PropertyGetter<Camera, float>>(&Camera::OrthographicSize),
                  static_cast<PropertySetter<Camera, float>>(&Camera::OrthographicSize))
        .property("NearClipPlane", static_cast<PropertyGetter<Camera, float>>(&Camera::NearClipPlane),
                  static_cast<PropertySetter<Camera, float>>(&Camera::NearClipPlane))
        .property("FarClipPlane", static_cast<PropertyGetter<Camera, float>>(&Camera::FarClipPlane),
                  static_cast<PropertySetter<Camera, float>>(&Camera::FarClipPlane))
        .property("Depth", static_cast<PropertyGetter<Camera, float>>(&Camera::Depth), static_cast<PropertySetter<Camera, float>>(&Camera::Depth))
        .property("BackgroundColor", static_cast<PropertyGetter<Camera, Color>>(&Camera::BackgroundColor),
                  static_cast<PropertySetter<Camera, Color>>(&Camera::BackgroundColor))
        .property("CullingMask", static_cast<PropertyGetter<Camera, int32_t>>(&Camera::CullingMask),
                  static_cast<PropertySetter<Camera, int32_t>>(&Camera::CullingMask));
    RegisterComponent<Renderer>("Renderer")
        .property("SortingOrder", static_cast<PropertyGetter<Renderer, int32_t>>(&Renderer::SortingOrder),
                  static_cast<PropertySetter<Renderer, int32_t>>(&Renderer::SortingOrder));
    RegisterComponent<MeshFilter>("MeshFilter");
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
}
