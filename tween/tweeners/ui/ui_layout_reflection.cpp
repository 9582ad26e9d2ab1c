// Registrations of the UI text, colour-block and rectangle-transform tweeners.
#include "tween/tweeners/tweener_registration.h"
#include "tween/tweeners/ui/ui_tweeners.h"

// Registers the text, selectable colour and rectangle tweeners at static initialization, each
// under a group and display name, together with the two enumerations their fields use. Authored
// supplies the fields common to typed tweeners; classes with settings of their own are then
// reopened under the same name to add them, so both strings must stay identical. Cached rows and
// the current factor of the location tweener are left out because PreSample and Value rebuild
// them. The location macro takes text and value from one token, so InnerLeftTop is registered as
// "InnerLeftTop" with value 6, and renaming an enumerator renames it in saved data too.
RTTR_REGISTRATION {
    using namespace Veko::Mirel;
    using namespace Veko::Mirel::Registration;
    using Engine::Reflection::AsField;

#define VEKO_MIREL_UI(Name, Display, Group) Authored<Name>("Veko.Mirel." #Name, Display, Group);
    VEKO_MIREL_UI(TweenTextColor, "Color", "Text")
    VEKO_MIREL_UI(TweenTextAlpha, "Alpha", "Text")
    VEKO_MIREL_UI(TweenTextFontSize, "Font Size", "Text")
    VEKO_MIREL_UI(TweenTextLineSpacing, "Line Spacing", "Text")
    VEKO_MIREL_UI(TweenTextContent, "Content", "Text")
    VEKO_MIREL_UI(TweenTextFormatNumber, "Format Number", "Text")
    VEKO_MIREL_UI(TweenTextTyper, "Typer", "Text")
    VEKO_MIREL_UI(TweenSelectableColorBlock, "Color Block", "Selectable")
    VEKO_MIREL_UI(TweenOffset, "Offset", "Rect Transform")
    VEKO_MIREL_UI(TweenOffsetMin, "Offset Min", "Rect Transform")
    VEKO_MIREL_UI(TweenOffsetMax, "Offset Max", "Rect Transform")
    VEKO_MIREL_UI(TweenPivot, "Pivot", "Rect Transform")
    VEKO_MIREL_UI(TweenSizeDelta, "Size Delta", "Rect Transform")
    VEKO_MIREL_UI(TweenWidth, "Width", "Rect Transform")
    VEKO_MIREL_UI(TweenHeight, "Height", "Rect Transform")
    VEKO_MIREL_UI(TweenRectTransformLocation, "Location", "Rect Transform")
#undef VEKO_MIREL_UI
    rttr::registration::class_<TweenTextFormatNumber>("Veko.Mirel.TweenTextFormatNumber")
        .property("Format", &TweenTextFormatNumber::Format)(AsField());
    // The recorded text is run-time state: not saved.
    rttr::registration::class_<TweenTextTyper>("Veko.Mirel.TweenTextTyper")
        .property("RichText", &TweenTextTyper::RichText)(AsField());

    rttr::registration::enumeration<ColorBlockPropertyType>("Veko.Mirel.ColorBlockPropertyType")(
        rttr::value("Normal", ColorBlockPropertyType::Normal), rttr::value("Highlighted", ColorBlockPropertyType::Highlighted),
        rttr::value("Pressed", ColorBlockPropertyType::Pressed), rttr::value("Selected", ColorBlockPropertyType::Selected),
        rttr::value("Disabled", ColorBlockPropertyType::Disabled));
    rttr::registration::class_<TweenSelectableColorBlock>("Veko.Mirel.TweenSelectableColorBlock")
        .property("Property", &TweenSelectableColorBlock::Property)(AsField());

    using L = RectTransformLocationType;
#define VEKO_MIREL_LOCATION(Member) rttr::value(#Member, L::Member)
    rttr::registration::enumeration<L>("Veko.Mirel.RectTransformLocationType")(
        VEKO_MIREL_LOCATION(CornerLeftAbove), VEKO_MIREL_LOCATION(OuterLeftAbove), VEKO_MIREL_LOCATION(OuterCenterAbove),
        VEKO_MIREL_LOCATION(OuterRightAbove), VEKO_MIREL_LOCATION(CornerRightAbove), VEKO_MIREL_LOCATION(OuterLeftTop),
        VEKO_MIREL_LOCATION(InnerLeftTop), VEKO_MIREL_LOCATION(InnerCenterTop), VEKO_MIREL_LOCATION(InnerRightTop),
        VEKO_MIREL_LOCATION(OuterRightTop), VEKO_MIREL_LOCATION(OuterLeftMiddle), VEKO_MIREL_LOCATION(InnerLeftMiddle),
        VEKO_MIREL_LOCATION(InnerCenterMiddle), VEKO_MIREL_LOCATION(InnerRightMiddle), VEKO_MIREL_LOCATION(OuterRightMiddle),
        VEKO_MIREL_LOCATION(OuterLeftBottom), VEKO_MIREL_LOCATION(InnerLeftBottom), VEKO_MIREL_LOCATION(InnerCenterBottom),
        VEKO_MIREL_LOCATION(InnerRightBottom), VEKO_MIREL_LOCATION(OuterRightBottom), VEKO_MIREL_LOCATION(CornerLeftUnder),
        VEKO_MIREL_LOCATION(OuterLeftUnder), VEKO_MIREL_LOCATION(OuterCenterUnder), VEKO_MIREL_LOCATION(OuterRightUnder),
        VEKO_MIREL_LOCATION(CornerRightUnder));
#undef VEKO_MIREL_LOCATION
    rttr::registration::class_<TweenRectTransformLocation>("Veko.Mirel.TweenRectTransformLocation")
        .property("Start", &TweenRectTransformLocation::Start)(AsField())
        .property("End", &TweenRectTransformLocation::End)(AsField())
        .property("AutoPosition", &TweenRectTransformLocation::AutoPosition)(AsField());
}
