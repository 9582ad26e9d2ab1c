// Registrations of the binding library: the annotation classes (found by their base), the
// updater and the type binder with its rows, which scenes place and Instantiate clones.
#include "platform/engine/component_registry.h"
#include "platform/lang/reflection_registration.h"
#include "uisupport/binding/bind_attribute.h"
#include "uisupport/binding/bind_updater.h"
#include "uisupport/binding/type_binder.h"

RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Veko::DataBinding;
    using Engine::Reflection::AsField;
    using Engine::Reflection::Attributes;

    registration::enumeration<DataDirection>("Veko.DataBinding.DataDirection")(
        value("Source", DataDirection::Source), value("Target", DataDirection::Target),
        value("Both", DataDirection::Both));
    registration::enumeration<UpdateType>("Veko.DataBinding.UpdateType")(
        value("None", UpdateType::None), value("Frame", UpdateType::Frame), value("LateFrame", UpdateType::LateFrame),
        value("PhysicsStep", UpdateType::PhysicsStep));

    registration::class_<BindAttribute>("Veko.DataBinding.BindAttribute");
    registration::class_<BindValueAttribute>("Veko.DataBinding.BindValueAttribute");
    registration::class_<BindTypeAttribute>("Veko.DataBinding.BindTypeAttribute");
    registration::class_<BindValueSourceAttribute>("Veko.DataBinding.BindValueSourceAttribute");
    registration::class_<BindValueTargetAttribute>("Veko.DataBinding.BindValueTargetAttribute");
    registration::class_<BindValueBothAttribute>("Veko.DataBinding.BindValueBothAttribute");
    registration::class_<BindTypeSourceAttribute>("Veko.DataBinding.BindTypeSourceAttribute");
    registration::class_<BindTypeTargetAttribute>("Veko.DataBinding.BindTypeTargetAttribute");
    registration::class_<BindTypeBothAttribute>("Veko.DataBinding.BindTypeBothAttribute");
    registration::class_<AddComponentMenuAttribute>("Veko.DataBinding.AddComponentMenuAttribute")
        .property("Path", &AddComponentMenuAttribute::Path)(AsField());

    Engine::RegisterComponent<BindUpdater>("Veko.DataBinding.BindUpdater");

    registration::class_<TypeBindMap>("Veko.DataBinding.TypeBindMap")
        .constructor<>()(policy::ctor::as_object)
        .property("Property", &TypeBindMap::Property)(AsField())
        .property("Target", &TypeBindMap::Target)(AsField())
        .property("TargetProperty", &TypeBindMap::TargetProperty)(AsField());
    Engine::RegisterComponent<TypeBinder>("Veko.DataBinding.TypeBinder")(
        Attributes(AddComponentMenuAttribute{Engine::String("Data Binding/Type Binder")}))
        .property("Context", &TypeBinder::Context)(AsField())
        .property("Key", &TypeBinder::Key)(AsField())
        .property("Direction", &TypeBinder::Direction)(AsField())
        .property("Assembly", &TypeBinder::Assembly)(AsField())
        .property("Type", &TypeBinder::Type)(AsField())
        .property("Map", &TypeBinder::Map)(AsField());
}
