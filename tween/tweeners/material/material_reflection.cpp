// Registrations of the material tweeners. Kept apart from the other tweeners so that neither
// translation unit grows too large to compile.
#include "tween/tweeners/material/material_tweeners.h"
#include "tween/tweeners/tweener_registration.h"

// Many classes are opened twice: a helper registers the type first, then a second class_ under the
// same name adds its properties. The names are built from the class name by #Name, so a new
// tweener has to be added to both lists. MaterialData is registered as a getter and setter pair
// because the member is a const pointer: loading copies the settings into the tweener's own
// object. TweenMaterialProperties is not in the slot list, since it has no MaterialData and
// exposes its own MaterialIndex with the two blend materials.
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
    Engine::RegisterHeldClass<TweenMaterialData>("Veko.Mirel.TweenMaterialData")
        .property("Mode", &TweenMaterialData::Mode)(AsField())
        .property("Index", &TweenMaterialData::Index)(AsField())
        .property("Property", &TweenMaterialData::Property)(AsField());
#define VEKO_MIREL_MATERIAL(Name, Display) Authored<Name>("Veko.Mirel." #Name, Display, "Material");
    VEKO_MIREL_MATERIAL(TweenMaterialPropertyAlpha, "Alpha")
    VEKO_MIREL_MATERIAL(TweenMaterialPropertyColor, "Color")
    VEKO_MIREL_MATERIAL(TweenMaterialPropertyFloat, "Float")
    VEKO_MIREL_MATERIAL(TweenMaterialPropertyTexture, "Texture")
    VEKO_MIREL_MATERIAL(TweenMaterialPropertyVector4, "Vector4")
    VEKO_MIREL_MATERIAL(TweenMaterialProperties, "Properties")
#undef VEKO_MIREL_MATERIAL
#define VEKO_MIREL_SLOT(Name)                                                                       \
    rttr::registration::class_<Name>("Veko.Mirel." #Name)                                           \
        .property("MaterialData", &Name::GetMaterialData, &Name::LoadMaterialData)(AsField());
    VEKO_MIREL_SLOT(TweenMaterialPropertyAlpha)
    VEKO_MIREL_SLOT(TweenMaterialPropertyColor)
    VEKO_MIREL_SLOT(TweenMaterialPropertyFloat)
    VEKO_MIREL_SLOT(TweenMaterialPropertyTexture)
    VEKO_MIREL_SLOT(TweenMaterialPropertyVector4)
#undef VEKO_MIREL_SLOT
#define VEKO_MIREL_NAMED(Name) \
    rttr::registration::class_<Name>("Veko.Mirel." #Name).property("Property", &Name::Property)(AsField());
    VEKO_MIREL_NAMED(TweenMaterialAlpha)
    VEKO_MIREL_NAMED(TweenMaterialColor)
    VEKO_MIREL_NAMED(TweenMaterialFloat)
    VEKO_MIREL_NAMED(TweenMaterialOffset)
    VEKO_MIREL_NAMED(TweenMaterialTilling)
    VEKO_MIREL_NAMED(TweenMaterialVector4)
#undef VEKO_MIREL_NAMED
    rttr::registration::class_<TweenMaterial>("Veko.Mirel.TweenMaterial")
        .property("Start", &TweenMaterial::Start)(AsField())
        .property("End", &TweenMaterial::End)(AsField());
    rttr::registration::class_<TweenMaterialProperties>("Veko.Mirel.TweenMaterialProperties")
        .property("MaterialIndex", &TweenMaterialProperties::MaterialIndex)(AsField())
        .property("Start", &TweenMaterialProperties::Start)(AsField())
        .property("End", &TweenMaterialProperties::End)(AsField());
}
