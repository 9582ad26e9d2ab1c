// Registrations of the interactive widgets and their editor events.
#include "platform/engine/component_registry.h"
#include "platform/lang/reflection_registration.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/rect_offset.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"
#include "platform/text/font.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "platform/ui/ui_registration.h"

// RTTR runs this block during static initialization, before main, when the code is loaded. Most
// accessors are overloaded, with getter and setter sharing one name, so Get and Set spell out the
// value type and class to select one; pairs with distinct names, such as GetText and SetText, are
// passed directly. Where a method has the same name as a nested enum, as with Slider::Direction,
// the method hides the type, so "enum" must precede it, and the aliases keep that out of the
// property lines. The strings are the names by which reflection finds types, properties and enum
// values, so renaming one changes every lookup by name.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine;
    using Engine::Reflection::AsField;
    using Engine::UiReflection::Get;
    using Engine::UiReflection::Set;

    UiReflection::RegisterEditorEvent<bool>("Engine.EditorEvent<bool>");
    UiReflection::RegisterEditorEvent<float>("Engine.EditorEvent<float>");
    UiReflection::RegisterEditorEvent<int32_t>("Engine.EditorEvent<int>");
    UiReflection::RegisterEditorEvent<String>("Engine.EditorEvent<String>");
    UiReflection::RegisterEditorEvent<Vector2>("Engine.EditorEvent<Vector2>");
    // The remaining value kinds, so that authored listeners of every animated value type load.
    UiReflection::RegisterEditorEvent<double>("Engine.EditorEvent<double>");
    UiReflection::RegisterEditorEvent<int64_t>("Engine.EditorEvent<long>");
    UiReflection::RegisterEditorEvent<Color>("Engine.EditorEvent<Color>");
    UiReflection::RegisterEditorEvent<Quaternion>("Engine.EditorEvent<Quaternion>");
    UiReflection::RegisterEditorEvent<Rect>("Engine.EditorEvent<Rect>");
    UiReflection::RegisterEditorEvent<RectOffset>("Engine.EditorEvent<RectOffset>");
    UiReflection::RegisterEditorEvent<Vector3>("Engine.EditorEvent<Vector3>");
    UiReflection::RegisterEditorEvent<Vector4>("Engine.EditorEvent<Vector4>");

    registration::enumeration<Toggle::ToggleTransition>("Engine.Toggle.ToggleTransition")(
        value("None", Toggle::ToggleTransition::None), value("Fade", Toggle::ToggleTransition::Fade));
    RegisterComponent<Toggle>("Toggle")
        .property("IsOn", Get<bool, Toggle>(&Toggle::IsOn), Set<bool, Toggle>(&Toggle::IsOn))
        .property("ToggleTransition", Get<Toggle::ToggleTransition, Toggle>(&Toggle::ToggleTransitionMode),
                  Set<Toggle::ToggleTransition, Toggle>(&Toggle::ToggleTransitionMode))
        .property("Graphic", Get<Ref<Graphic>, Toggle>(&Toggle::Graphic), Set<Ref<Graphic>, Toggle>(&Toggle::Graphic))
        .property("Group", Get<Ref<ToggleGroup>, Toggle>(&Toggle::Group), Set<Ref<ToggleGroup>, Toggle>(&Toggle::Group))
        .property("OnValueChanged", &Toggle::OnValueChangedEvent, &Toggle::SetOnValueChangedEvent);
    RegisterComponent<ToggleGroup>("ToggleGroup")
        .property("AllowSwitchOff", Get<bool, ToggleGroup>(&ToggleGroup::AllowSwitchOff), Set<bool, ToggleGroup>(&ToggleGroup::AllowSwitchOff));

    registration::enumeration<enum Slider::Direction>("Engine.Slider.Direction")(
        value("LeftToRight", Slider::Direction::LeftToRight), value("RightToLeft", Slider::Direction::RightToLeft),
        value("BottomToTop", Slider::Direction::BottomToTop), value("TopToBottom", Slider::Direction::TopToBottom));
    using SliderDirection = enum Slider::Direction;
    RegisterComponent<Slider>("Slider")
        .property("FillRect", Get<Ref<RectTransform>, Slider>(&Slider::FillRect), Set<Ref<RectTransform>, Slider>(&Slider::FillRect))
        .property("HandleRect", Get<Ref<RectTransform>, Slider>(&Slider::HandleRect), Set<Ref<RectTransform>, Slider>(&Slider::HandleRect))
        .property("Direction", Get<SliderDirection, Slider>(&Slider::Direction), Set<SliderDirection, Slider>(&Slider::Direction))
        .property("MinValue", Get<float, Slider>(&Slider::MinValue), Set<float, Slider>(&Slider::MinValue))
        .property("MaxValue", Get<float, Slider>(&Slider::MaxValue), Set<float, Slider>(&Slider::MaxValue))
        .property("WholeNumbers", Get<bool, Slider>(&Slider::WholeNumbers), Set<bool, Slider>(&Slider::WholeNumbers))
        .property("Value", Get<float, Slider>(&Slider::Value), Set<float, Slider>(&Slider::Value))
        .property("OnValueChanged", &Slider::OnValueChangedEvent, &Slider::SetOnValueChangedEvent);

    registration::enumeration<enum Scrollbar::Direction>("Engine.Scrollbar.Direction")(
        value("LeftToRight", Scrollbar::Direction::LeftToRight), value("RightToLeft", Scrollbar::Direction::RightToLeft),
        value("BottomToTop", Scrollbar::Direction::BottomToTop), value("TopToBottom", Scrollbar::Direction::TopToBottom));
    using ScrollbarDirection = enum Scrollbar::Direction;
    RegisterComponent<Scrollbar>("Scrollbar")
        .property("HandleRect", Get<Ref<RectTransform>, Scrollbar>(&Scrollbar::HandleRect),
                  Set<Ref<RectTransform>, Scrollbar>(&Scrollbar::HandleRect))
        .property("Direction", Get<ScrollbarDirection, Scrollbar>(&Scrollbar::Direction), Set<ScrollbarDirection, Scrollbar>(&Scrollbar::Direction))
        .property("Value", Get<float, Scrollbar>(&Scrollbar::Value), Set<float, Scrollbar>(&Scrollbar::Value))
        .property("Size", Get<float, Scrollbar>(&Scrollbar::Size), Set<float, Scrollbar>(&Scrollbar::Size))
        .property("NumberOfSteps", Get<int32_t, Scrollbar>(&Scrollbar::NumberOfSteps), Set<int32_t, Scrollbar>(&Scrollbar::NumberOfSteps))
        .property("OnValueChanged", &Scrollbar::OnValueChangedEvent, &Scrollbar::SetOnValueChangedEvent);

    registration::enumeration<enum ScrollRect::MovementType>("Engine.ScrollRect.MovementType")(
        value("Unrestricted", ScrollRect::MovementType::Unrestricted), value("Elastic", ScrollRect::MovementType::Elastic),
        value("Clamped", ScrollRect::MovementType::Clamped));
    using Movement = enum ScrollRect::MovementType;
    RegisterComponent<ScrollRect>("ScrollRect")
        .property("Content", Get<Ref<RectTransform>, ScrollRect>(&ScrollRect::Content), Set<Ref<RectTransform>, ScrollRect>(&ScrollRect::Content))
        .property("Viewport", Get<Ref<RectTransform>, ScrollRect>(&ScrollRect::Viewport), Set<Ref<RectTransform>, ScrollRect>(&ScrollRect::Viewport))
        .property("Horizontal", Get<bool, ScrollRect>(&ScrollRect::Horizontal), Set<bool, ScrollRect>(&ScrollRect::Horizontal))
        .property("Vertical", Get<bool, ScrollRect>(&ScrollRect::Vertical), Set<bool, ScrollRect>(&ScrollRect::Vertical))
        .property("MovementType", Get<Movement, ScrollRect>(&ScrollRect::MovementType), Set<Movement, ScrollRect>(&ScrollRect::MovementType))
        .property("Elasticity", Get<float, ScrollRect>(&ScrollRect::Elasticity), Set<float, ScrollRect>(&ScrollRect::Elasticity))
        .property("Inertia", Get<bool, ScrollRect>(&ScrollRect::Inertia), Set<bool, ScrollRect>(&ScrollRect::Inertia))
        .property("DecelerationRate", Get<float, ScrollRect>(&ScrollRect::DecelerationRate), Set<float, ScrollRect>(&ScrollRect::DecelerationRate))
        .property("ScrollSensitivity", Get<float, ScrollRect>(&ScrollRect::ScrollSensitivity), Set<float, ScrollRect>(&ScrollRect::ScrollSensitivity))
        .property("HorizontalScrollbar", Get<Ref<Scrollbar>, ScrollRect>(&ScrollRect::HorizontalScrollbar),
                  Set<Ref<Scrollbar>, ScrollRect>(&ScrollRect::HorizontalScrollbar))
        .property("VerticalScrollbar", Get<Ref<Scrollbar>, ScrollRect>(&ScrollRect::VerticalScrollbar),
                  Set<Ref<Scrollbar>, ScrollRect>(&ScrollRect::VerticalScrollbar))
        .property("OnValueChanged", &ScrollRect::OnValueChangedEvent, &ScrollRect::SetOnValueChangedEvent);

    registration::enumeration<enum InputField::ContentType>("Engine.InputField.ContentType")(
        value("Standard", InputField::ContentType::Standard), value("Autocorrected", InputField::ContentType::Autocorrected),
        value("IntegerNumber", InputField::ContentType::IntegerNumber), value("DecimalNumber", InputField::ContentType::DecimalNumber),
        value("Alphanumeric", InputField::ContentType::Alphanumeric), value("Name", InputField::ContentType::Name),
        value("EmailAddress", InputField::ContentType::EmailAddress), value("Password", InputField::ContentType::Password),
        value("Pin", InputField::ContentType::Pin), value("Custom", InputField::ContentType::Custom));
    registration::enumeration<enum InputField::LineType>("Engine.InputField.LineType")(
        value("SingleLine", InputField::LineType::SingleLine), value("MultiLineSubmit", InputField::LineType::MultiLineSubmit),
        value("MultiLineNewline", InputField::LineType::MultiLineNewline));
    using ContentType = enum InputField::ContentType;
    using LineType = enum InputField::LineType;
    RegisterComponent<InputField>("InputField")
        .property("Text", &InputField::GetText, &InputField::SetText)
        .property("CharacterLimit", Get<int32_t, InputField>(&InputField::CharacterLimit), Set<int32_t, InputField>(&InputField::CharacterLimit))
        .property("ContentType", Get<ContentType, InputField>(&InputField::ContentType), Set<ContentType, InputField>(&InputField::ContentType))
        .property("LineType", Get<LineType, InputField>(&InputField::LineType), Set<LineType, InputField>(&InputField::LineType))
        .property("TextComponent", Get<Ref<Text>, InputField>(&InputField::TextComponent), Set<Ref<Text>, InputField>(&InputField::TextComponent))
        .property("Placeholder", Get<Ref<Graphic>, InputField>(&InputField::Placeholder), Set<Ref<Graphic>, InputField>(&InputField::Placeholder))
        .property("CaretColor", Get<Color, InputField>(&InputField::CaretColor), Set<Color, InputField>(&InputField::CaretColor))
        .property("SelectionColor", Get<Color, InputField>(&InputField::SelectionColor), Set<Color, InputField>(&InputField::SelectionColor))
        .property("ReadOnly", Get<bool, InputField>(&InputField::ReadOnly), Set<bool, InputField>(&InputField::ReadOnly))
        .property("OnValueChanged", &InputField::OnValueChangedEvent, &InputField::SetOnValueChangedEvent)
        .property("OnEndEdit", &InputField::OnEndEditEvent, &InputField::SetOnEndEditEvent);

    registration::class_<Dropdown::OptionData>("Engine.Dropdown.OptionData")
        .constructor<>()(policy::ctor::as_object)
        .property("Text", &Dropdown::OptionData::Text)(AsField())
        .property("Image", &Dropdown::OptionData::Image)(AsField());
    RegisterComponent<Dropdown>("Dropdown")
        .property("Template", Get<Ref<RectTransform>, Dropdown>(&Dropdown::Template), Set<Ref<RectTransform>, Dropdown>(&Dropdown::Template))
        .property("CaptionText", Get<Ref<Text>, Dropdown>(&Dropdown::CaptionText), Set<Ref<Text>, Dropdown>(&Dropdown::CaptionText))
        .property("CaptionImage", Get<Ref<Image>, Dropdown>(&Dropdown::CaptionImage), Set<Ref<Image>, Dropdown>(&Dropdown::CaptionImage))
        .property("ItemText", Get<Ref<Text>, Dropdown>(&Dropdown::ItemText), Set<Ref<Text>, Dropdown>(&Dropdown::ItemText))
        .property("ItemImage", Get<Ref<Image>, Dropdown>(&Dropdown::ItemImage), Set<Ref<Image>, Dropdown>(&Dropdown::ItemImage))
        .property("Options", &Dropdown::GetOptionList, &Dropdown::SetOptionList)
        .property("Value", Get<int32_t, Dropdown>(&Dropdown::Value), Set<int32_t, Dropdown>(&Dropdown::Value))
        .property("OnValueChanged", &Dropdown::OnValueChangedEvent, &Dropdown::SetOnValueChangedEvent);

}
