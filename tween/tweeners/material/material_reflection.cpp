// Registrations of the material tweeners. Kept apart from the other tweeners so that neither
// translation unit grows too large to compile.
#include "tween/tweeners/material/material_tweeners.h"
#include "tween/tweeners/tweener_registration.h"

RTTR_REGISTRATION {
    using namespace Veko::Mirel;
    using namespace Veko::Mirel::Registration;
    using Engine::Reflection::AsField;

    rttr::registration::enumeration<TweenMaterialMode>("Veko.Mirel.TweenMaterialMode")(
        rttr::value("Property", TweenMaterialMode::Property), rttr::value("Instance", TweenMaterialMode::Instance),
        rttr::value("Shared", TweenMaterialMode::Shared));
    CodeOnly<TweenMaterialAlpha>("Veko.Mirel.TweenMaterialAlpha");
    CodeOnly<TweenMaterialColor>("Veko.Mirel.TweenMaterialColor");
    CodeOnly<TweenMaterialFloat>("Veko.Mirel.TweenMaterialFloat");
    CodeOnly<TweenMaterialOffset>("Veko.Mirel.TweenMaterialOffset");
    CodeOnly<TweenMaterialTilling>("Veko.Mirel.TweenMaterialTilling");
    CodeOnly<TweenMaterialVector4>("Veko.Mirel.TweenMaterialVector4");
    CodeOnly<TweenMaterial>("Veko.Mirel.TweenMaterial");
#define VEKO_MIREL_MATERIAL(Name, Display) Authored<Name>("Veko.Mirel." #Name, Display, "Material");
    VEKO_MIREL_MATERIAL(TweenMaterialPropertyAlpha, "Alpha")
    VEKO_MIREL_MATERIAL(TweenMaterialPropertyColor, "Color")
    VEKO_MIREL_MATERIAL(TweenMaterialPropertyFloat, "Float")
    VEKO_MIREL_MATERIAL(TweenMaterialPropertyTexture, "Texture")
    VEKO_MIREL_MATERIAL(TweenMaterialPropertyVector4, "Vector4")
    VEKO_MIREL_MATERIAL(TweenMaterialProperties, "Properties")
#undef VEKO_MIREL_MATERIAL
    rttr::registration::class_<TweenMaterialProperties>("Veko.Mirel.TweenMaterialProperties")
        .property("MaterialIndex", &TweenMaterialProperties::MaterialIndex)(AsField())
        .property("Start", &TweenMaterialProperties::Start)(AsField())
        .property("End", &TweenMaterialProperties::End)(AsField());
}
