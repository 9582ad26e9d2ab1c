// Registrations of the rendering components (names for scene files, saved fields).
#include "platform/engine/asset_type_registry.h"
#include "platform/engine/component_registry.h"
#include "platform/lang/reflection_registration.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"

// RTTR runs this block during static initialisation, so nothing needs to call it. Getter and
// setter share one overloaded name, and each static_cast picks the overload by its signature;
// without it the member pointer would be ambiguous. Material has no default constructor, so its
// asset type gets a factory that passes the Standard shader; the lookup sits inside the lambda and
// happens when the factory runs, not at registration. MeshFilter registers its Primitive number
// rather than a mesh, and -1 sets nothing. MeshRenderer and SkinnedMeshRenderer add no properties
// of their own here.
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
    // Material files ("$type": "Material", the standard shader): colour and render queue.
    rttr::registration::class_<Material>("Engine.Material")
        .property("Color", static_cast<PropertyGetter<Material, Color>>(&Material::Color),
                  static_cast<PropertySetter<Material, Color>>(&Material::Color))
        .property("RenderQueue", static_cast<PropertyGetter<Material, int32_t>>(&Material::RenderQueue),
                  static_cast<void (Material::*)(int32_t) noexcept>(&Material::RenderQueue));
    RegisterAssetType<Material>("Material", [] { return Object::Create<Material>(Shader::Find("Standard")); });
    RegisterComponent<Renderer>("Renderer")
        .property("SharedMaterials", static_cast<std::vector<Ref<Material>> (Renderer::*)() const>(&Renderer::MaterialList),
                  static_cast<void (Renderer::*)(std::vector<Ref<Material>>)>(&Renderer::MaterialList))
        .property("SortingOrder", static_cast<PropertyGetter<Renderer, int32_t>>(&Renderer::SortingOrder),
                  static_cast<PropertySetter<Renderer, int32_t>>(&Renderer::SortingOrder));
    RegisterComponent<MeshFilter>("MeshFilter")
        .property("Primitive", static_cast<PropertyGetter<MeshFilter, int32_t>>(&MeshFilter::Primitive),
                  static_cast<PropertySetter<MeshFilter, int32_t>>(&MeshFilter::Primitive));
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
}
