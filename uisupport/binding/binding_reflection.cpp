// Registrations of the binding library: the annotation classes (found by their base), the
// updater and the type binder with its rows, which scenes place and Instantiate clones.
#include "platform/engine/component_registry.h"
#include "platform/lang/reflection_registration.h"
#include "uisupport/binding/bind_attribute.h"
#include "uisupport/binding/bind_updater.h"
#include "uisupport/binding/type_binder.h"
#include "uisupport/binding/widget_binders.h"

namespace {
// A widget binder component with its settings and its editor menu path.
template <typename T>
void RegisterWidgetBinder(const char* name, const char* menu) {
    using namespace Veko::DataBinding;
    using Engine::Reflection::AsField;
    // When a field is declared in a base such as DataBinder<>, &T::Context by itself is a pointer
    // to a member of that base. Assigning it to a T::* variable converts it to a member of T, so
    // the property is registered against the concrete binder. The other pointers below are
    // declared for the same reason.
    Engine::String T::*context = &T::Context;
    Engine::String T::*key = &T::Key;
    DataDirection T::*direction = &T::Direction;
    // The first UpdateType is the enum, found through the using-directive, and T::UpdateType is
    // the field. Inside the binder classes the field hides the enum of the same name; in this free
    // function it does not.
    UpdateType T::*updateType = &T::UpdateType;
    // The target's type differs between binders, so it is taken from T itself. A class passed to
    // this helper must have an accessible Target, its own or inherited from DataBinder<TTarget,
    // TData>, or the helper does not compile. TypeBinder is registered by hand below, with
    // Assembly, Type and Map and without Target or UpdateType.
    decltype(T::Target) T::*target = &T::Target;
    // The first call names the component, the second attaches the menu path as metadata, and the
    // chain adds the fields. Property names are string literals, so renaming a C++ field leaves
    // the registered name unchanged, while editing a literal changes what a lookup by name finds.
    // Fields of a single binder, such as Text or Property, are added by a second class_ block
    // after the helper call, under the same name string.
    Engine::RegisterComponent<T>(name)(Engine::Reflection::Attributes(AddComponentMenuAttribute{Engine::String(menu)}))
        .property("Context", context)(AsField())
        .property("Key", key)(AsField())
        .property("Direction", direction)(AsField())
        .property("UpdateType", updateType)(AsField())
        .property("Target", target)(AsField());
}
}  // namespace

// RTTR runs this block during static initialization, so it must not depend on state that main sets
// up. The enumeration numbers matter to ZeroOf, which looks for the member numbered 0: a zero
// UpdateType is Frame, not None (-1), and a zero DataDirection is Source, although a new binder
// starts as Target. TypeBindMap needs as_object because RTTR's default constructor policy yields a
// shared_ptr, and ZeroOf accepts a created value only if its type equals the requested one.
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

    RegisterWidgetBinder<CanvasGroupBinder>("Veko.DataBinding.CanvasGroupBinder", "Data Binding/CanvasGroup Binder");
    RegisterWidgetBinder<ColorBinder>("Veko.DataBinding.ColorBinder", "Data Binding/Color Binder");
    RegisterWidgetBinder<DropdownBinder>("Veko.DataBinding.DropdownBinder", "Data Binding/Dropdown Binder");
    RegisterWidgetBinder<DropdownListBinder>("Veko.DataBinding.DropdownListBinder", "Data Binding/Dropdown List Binder");
    RegisterWidgetBinder<ImageBinder>("Veko.DataBinding.ImageBinder", "Data Binding/Image Binder");
    RegisterWidgetBinder<ImageFillAmountBinder>("Veko.DataBinding.ImageFillAmountBinder",
                                                "Data Binding/Image FillAmount Binder");
    RegisterWidgetBinder<InputFieldBinder>("Veko.DataBinding.InputFieldBinder", "Data Binding/InputField Binder");
    RegisterWidgetBinder<RawImageBinder>("Veko.DataBinding.RawImageBinder", "Data Binding/RawImage Binder");
    RegisterWidgetBinder<ScrollbarBinder>("Veko.DataBinding.ScrollbarBinder", "Data Binding/Scrollbar Binder");
    RegisterWidgetBinder<SliderBinder>("Veko.DataBinding.SliderBinder", "Data Binding/Slider Binder");
    RegisterWidgetBinder<TextBinder>("Veko.DataBinding.TextBinder", "Data Binding/Text Binder");
    RegisterWidgetBinder<TextFontSizeBinder>("Veko.DataBinding.TextFontSizeBinder", "Data Binding/Text FontSize Binder");
    RegisterWidgetBinder<TextFormatValueBinder>("Veko.DataBinding.TextFormatValueBinder",
                                                "Data Binding/Text Format Value Binder");
    registration::class_<TextFormatValueBinder>("Veko.DataBinding.TextFormatValueBinder")
        .property("Text", &TextFormatValueBinder::Text)(AsField());
    RegisterWidgetBinder<ToggleBinder>("Veko.DataBinding.ToggleBinder", "Data Binding/Toggle Binder");
    RegisterWidgetBinder<PropertyBinder>("Veko.DataBinding.PropertyBinder", "Data Binding/Property Binder");
    registration::class_<PropertyBinder>("Veko.DataBinding.PropertyBinder")
        .property("Property", &PropertyBinder::Property)(AsField());
    RegisterWidgetBinder<TMPTextBinder>("Veko.DataBinding.TMPTextBinder", "Data Binding/TMP Text Binder");
    RegisterWidgetBinder<TMPTextFormatValueBinder>("Veko.DataBinding.TMPTextFormatValueBinder",
                                                   "Data Binding/TMP Text Format Value Binder");
    registration::class_<TMPTextFormatValueBinder>("Veko.DataBinding.TMPTextFormatValueBinder")
        .property("Text", &TMPTextFormatValueBinder::Text)(AsField());
}
