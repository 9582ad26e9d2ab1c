// Registrations of the UI components, the textures, sprites, atlases and fonts, and the
// editor events with their persistent calls, for scene files, Instantiate, binders and tweens
// by member name.
#include "platform/engine/component_registry.h"
#include "platform/engine/data_asset_registry.h"
#include "platform/lang/reflection_registration.h"
#include "platform/render/camera.h"
#include "platform/render/texture2d.h"
#include "platform/text/font.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/mask.h"
#include "platform/ui/outline.h"
#include "platform/ui/pointer_input_module.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/sprite.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_registration.h"
#include "platform/ui/vertical_layout_group.h"

namespace Engine::Detail {
// Referenced from canvas_update_registry.cpp so that this file is linked with the UI.
void UiTypesRegistered() {}
}  // namespace Engine::Detail

// RTTR runs this block during static initialization, before main. The strings are the lookup keys,
// so renaming one breaks the data and code that use it, even if the C++ member keeps its name.
// Getter and setter usually share one overloaded name; Get and Set take the value and class types
// to pick the right overload, while differently named pairs such as GetText and SetText are passed
// directly. Where a method hides an enum of the same name, as with Image::Type, the enum keyword
// or an alias is needed to name the type. A new enum value needs its own entry here.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine;
    using Engine::Reflection::AsField;
    using Engine::UiReflection::Get;
    using Engine::UiReflection::Set;

    registration::enumeration<PersistentListenerMode>("Engine.PersistentListenerMode")(
        value("EventDefined", PersistentListenerMode::EventDefined), value("Void", PersistentListenerMode::Void),
        value("Object", PersistentListenerMode::Object), value("Int", PersistentListenerMode::Int),
        value("Float", PersistentListenerMode::Float), value("String", PersistentListenerMode::String),
        value("Bool", PersistentListenerMode::Bool));
    registration::enumeration<EditorEventCallState>("Engine.EditorEventCallState")(
        value("Off", EditorEventCallState::Off), value("EditorAndRuntime", EditorEventCallState::EditorAndRuntime),
        value("RuntimeOnly", EditorEventCallState::RuntimeOnly));
    registration::class_<PersistentCall>("Engine.PersistentCall")
        .constructor<>()(policy::ctor::as_object)
        .property("Target", &PersistentCall::Target)(AsField())
        .property("Component", &PersistentCall::Component)(AsField())
        .property("Method", &PersistentCall::Method)(AsField())
        .property("Mode", &PersistentCall::Mode)(AsField())
        .property("CallState", &PersistentCall::CallState)(AsField())
        .property("IntArgument", &PersistentCall::IntArgument)(AsField())
        .property("FloatArgument", &PersistentCall::FloatArgument)(AsField())
        .property("StringArgument", &PersistentCall::StringArgument)(AsField())
        .property("BoolArgument", &PersistentCall::BoolArgument)(AsField());
    UiReflection::RegisterEditorEvent<>("Engine.EditorEvent");

    // Called by persistent calls that target a scene object itself.
    registration::class_<SceneObject>("SceneObject").method("SetActive", &SceneObject::SetActive);

    registration::enumeration<RenderMode>("Engine.RenderMode")(value("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay),
                                                               value("ScreenSpaceCamera", RenderMode::ScreenSpaceCamera),
                                                               value("WorldSpace", RenderMode::WorldSpace));
    RegisterComponent<UIBehaviour>("UIBehaviour");
    RegisterComponent<Canvas>("Canvas")
        .property("RenderMode", Get<RenderMode, Canvas>(&Canvas::RenderMode), Set<RenderMode, Canvas>(&Canvas::RenderMode))
        .property("WorldCamera", Get<Ref<Camera>, Canvas>(&Canvas::WorldCamera), Set<Ref<Camera>, Canvas>(&Canvas::WorldCamera))
        .property("PlaneDistance", Get<float, Canvas>(&Canvas::PlaneDistance), Set<float, Canvas>(&Canvas::PlaneDistance))
        .property("SortingOrder", Get<int32_t, Canvas>(&Canvas::SortingOrder), Set<int32_t, Canvas>(&Canvas::SortingOrder))
        .property("OverrideSorting", Get<bool, Canvas>(&Canvas::OverrideSorting), Set<bool, Canvas>(&Canvas::OverrideSorting))
        .property("ScaleFactor", Get<float, Canvas>(&Canvas::ScaleFactor), Set<float, Canvas>(&Canvas::ScaleFactor))
        .property("ReferencePixelsPerUnit", Get<float, Canvas>(&Canvas::ReferencePixelsPerUnit),
                  Set<float, Canvas>(&Canvas::ReferencePixelsPerUnit))
        .property("PixelPerfect", Get<bool, Canvas>(&Canvas::PixelPerfect), Set<bool, Canvas>(&Canvas::PixelPerfect));

    registration::enumeration<CanvasScaler::ScaleMode>("Engine.CanvasScaler.ScaleMode")(
        value("ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize),
        value("ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize),
        value("ConstantPhysicalSize", CanvasScaler::ScaleMode::ConstantPhysicalSize));
    registration::enumeration<enum CanvasScaler::ScreenMatchMode>("Engine.CanvasScaler.ScreenMatchMode")(
        value("MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight),
        value("Expand", CanvasScaler::ScreenMatchMode::Expand), value("Shrink", CanvasScaler::ScreenMatchMode::Shrink));
    registration::enumeration<CanvasScaler::Unit>("Engine.CanvasScaler.Unit")(
        value("Centimeters", CanvasScaler::Unit::Centimeters), value("Millimeters", CanvasScaler::Unit::Millimeters),
        value("Inches", CanvasScaler::Unit::Inches), value("Points", CanvasScaler::Unit::Points),
        value("Picas", CanvasScaler::Unit::Picas));
    using MatchMode = enum CanvasScaler::ScreenMatchMode;
    RegisterComponent<CanvasScaler>("CanvasScaler")
        .property("UiScaleMode", Get<CanvasScaler::ScaleMode, CanvasScaler>(&CanvasScaler::UiScaleMode),
                  Set<CanvasScaler::ScaleMode, CanvasScaler>(&CanvasScaler::UiScaleMode))
        .property("ScaleFactor", Get<float, CanvasScaler>(&CanvasScaler::ScaleFactor), Set<float, CanvasScaler>(&CanvasScaler::ScaleFactor))
        .property("ReferencePixelsPerUnit", Get<float, CanvasScaler>(&CanvasScaler::ReferencePixelsPerUnit),
                  Set<float, CanvasScaler>(&CanvasScaler::ReferencePixelsPerUnit))
        .property("ReferenceResolution", Get<Vector2, CanvasScaler>(&CanvasScaler::ReferenceResolution),
                  Set<Vector2, CanvasScaler>(&CanvasScaler::ReferenceResolution))
        .property("ScreenMatchMode", Get<MatchMode, CanvasScaler>(&CanvasScaler::ScreenMatchMode),
                  Set<MatchMode, CanvasScaler>(&CanvasScaler::ScreenMatchMode))
        .property("MatchWidthOrHeight", Get<float, CanvasScaler>(&CanvasScaler::MatchWidthOrHeight),
                  Set<float, CanvasScaler>(&CanvasScaler::MatchWidthOrHeight))
        .property("PhysicalUnit", Get<CanvasScaler::Unit, CanvasScaler>(&CanvasScaler::PhysicalUnit),
                  Set<CanvasScaler::Unit, CanvasScaler>(&CanvasScaler::PhysicalUnit))
        .property("FallbackScreenDPI", Get<float, CanvasScaler>(&CanvasScaler::FallbackScreenDPI),
                  Set<float, CanvasScaler>(&CanvasScaler::FallbackScreenDPI))
        .property("DefaultSpriteDPI", Get<float, CanvasScaler>(&CanvasScaler::DefaultSpriteDPI),
                  Set<float, CanvasScaler>(&CanvasScaler::DefaultSpriteDPI))
        .property("DynamicPixelsPerUnit", Get<float, CanvasScaler>(&CanvasScaler::DynamicPixelsPerUnit),
                  Set<float, CanvasScaler>(&CanvasScaler::DynamicPixelsPerUnit));
    RegisterComponent<CanvasGroup>("CanvasGroup")
        .property("Alpha", Get<float, CanvasGroup>(&CanvasGroup::Alpha), Set<float, CanvasGroup>(&CanvasGroup::Alpha))
        .property("Interactable", Get<bool, CanvasGroup>(&CanvasGroup::Interactable), Set<bool, CanvasGroup>(&CanvasGroup::Interactable))
        .property("BlocksRaycasts", Get<bool, CanvasGroup>(&CanvasGroup::BlocksRaycasts),
                  Set<bool, CanvasGroup>(&CanvasGroup::BlocksRaycasts))
        .property("IgnoreParentGroups", Get<bool, CanvasGroup>(&CanvasGroup::IgnoreParentGroups),
                  Set<bool, CanvasGroup>(&CanvasGroup::IgnoreParentGroups));

    RegisterComponent<BaseRaycaster>("BaseRaycaster");
    RegisterComponent<GraphicRaycaster>("GraphicRaycaster")
        .property("IgnoreReversedGraphics", Get<bool, GraphicRaycaster>(&GraphicRaycaster::IgnoreReversedGraphics),
                  Set<bool, GraphicRaycaster>(&GraphicRaycaster::IgnoreReversedGraphics));
    RegisterComponent<EventSystem>("EventSystem")
        .property("FirstSelectedSceneObject", Get<Ref<SceneObject>, EventSystem>(&EventSystem::FirstSelectedSceneObject),
                  Set<Ref<SceneObject>, EventSystem>(&EventSystem::FirstSelectedSceneObject))
        .property("SendNavigationEvents", Get<bool, EventSystem>(&EventSystem::SendNavigationEvents),
                  Set<bool, EventSystem>(&EventSystem::SendNavigationEvents))
        .property("PixelDragThreshold", Get<int32_t, EventSystem>(&EventSystem::PixelDragThreshold),
                  Set<int32_t, EventSystem>(&EventSystem::PixelDragThreshold));
    RegisterComponent<BaseInputModule>("BaseInputModule");
    RegisterComponent<PointerInputModule>("PointerInputModule")
        .property("HorizontalAxis", Get<String, PointerInputModule>(&PointerInputModule::HorizontalAxis),
                  Set<String, PointerInputModule>(&PointerInputModule::HorizontalAxis))
        .property("VerticalAxis", Get<String, PointerInputModule>(&PointerInputModule::VerticalAxis),
                  Set<String, PointerInputModule>(&PointerInputModule::VerticalAxis))
        .property("SubmitButton", Get<String, PointerInputModule>(&PointerInputModule::SubmitButton),
                  Set<String, PointerInputModule>(&PointerInputModule::SubmitButton))
        .property("CancelButton", Get<String, PointerInputModule>(&PointerInputModule::CancelButton),
                  Set<String, PointerInputModule>(&PointerInputModule::CancelButton))
        .property("InputActionsPerSecond", Get<float, PointerInputModule>(&PointerInputModule::InputActionsPerSecond),
                  Set<float, PointerInputModule>(&PointerInputModule::InputActionsPerSecond))
        .property("RepeatDelay", Get<float, PointerInputModule>(&PointerInputModule::RepeatDelay),
                  Set<float, PointerInputModule>(&PointerInputModule::RepeatDelay));

    RegisterComponent<Graphic>("Graphic")
        .property("Color", Get<Color, Graphic>(&Graphic::Color), Set<Color, Graphic>(&Graphic::Color))
        .property("RaycastTarget", Get<bool, Graphic>(&Graphic::RaycastTarget), Set<bool, Graphic>(&Graphic::RaycastTarget))
        .property("RaycastPadding", Get<Vector4, Graphic>(&Graphic::RaycastPadding), Set<Vector4, Graphic>(&Graphic::RaycastPadding));
    RegisterComponent<MaskableGraphic>("MaskableGraphic")
        .property("Maskable", Get<bool, MaskableGraphic>(&MaskableGraphic::Maskable), Set<bool, MaskableGraphic>(&MaskableGraphic::Maskable));

    registration::enumeration<enum Image::Type>("Engine.Image.Type")(
        value("Simple", Image::Type::Simple), value("Sliced", Image::Type::Sliced), value("Tiled", Image::Type::Tiled),
        value("Filled", Image::Type::Filled));
    registration::enumeration<enum Image::FillMethod>("Engine.Image.FillMethod")(
        value("Horizontal", Image::FillMethod::Horizontal), value("Vertical", Image::FillMethod::Vertical),
        value("Radial90", Image::FillMethod::Radial90), value("Radial180", Image::FillMethod::Radial180),
        value("Radial360", Image::FillMethod::Radial360));
    using ImageType = enum Image::Type;
    using FillMethod = enum Image::FillMethod;
    RegisterComponent<Image>("Image")
        .property("Sprite", Get<Ref<Sprite>, Image>(&Image::Sprite), Set<Ref<Sprite>, Image>(&Image::Sprite))
        .property("Type", Get<ImageType, Image>(&Image::Type), Set<ImageType, Image>(&Image::Type))
        .property("PreserveAspect", Get<bool, Image>(&Image::PreserveAspect), Set<bool, Image>(&Image::PreserveAspect))
        .property("FillCenter", Get<bool, Image>(&Image::FillCenter), Set<bool, Image>(&Image::FillCenter))
        .property("FillMethod", Get<FillMethod, Image>(&Image::FillMethod), Set<FillMethod, Image>(&Image::FillMethod))
        .property("FillAmount", Get<float, Image>(&Image::FillAmount), Set<float, Image>(&Image::FillAmount))
        .property("FillClockwise", Get<bool, Image>(&Image::FillClockwise), Set<bool, Image>(&Image::FillClockwise))
        .property("FillOrigin", Get<int32_t, Image>(&Image::FillOrigin), Set<int32_t, Image>(&Image::FillOrigin))
        .property("PixelsPerUnitMultiplier", Get<float, Image>(&Image::PixelsPerUnitMultiplier),
                  Set<float, Image>(&Image::PixelsPerUnitMultiplier))
        .property("AlphaHitTestMinimumThreshold", Get<float, Image>(&Image::AlphaHitTestMinimumThreshold),
                  Set<float, Image>(&Image::AlphaHitTestMinimumThreshold));
    RegisterComponent<RawImage>("RawImage")
        .property("Texture", Get<Ref<Texture2D>, RawImage>(&RawImage::Texture), Set<Ref<Texture2D>, RawImage>(&RawImage::Texture))
        .property("UvRect", Get<Rect, RawImage>(&RawImage::UvRect), Set<Rect, RawImage>(&RawImage::UvRect));

    registration::enumeration<FontStyle>("Engine.FontStyle")(value("Normal", FontStyle::Normal), value("Bold", FontStyle::Bold),
                                                             value("Italic", FontStyle::Italic),
                                                             value("BoldAndItalic", FontStyle::BoldAndItalic));
    registration::enumeration<TextAnchor>("Engine.TextAnchor")(
        value("UpperLeft", TextAnchor::UpperLeft), value("UpperCenter", TextAnchor::UpperCenter),
        value("UpperRight", TextAnchor::UpperRight), value("MiddleLeft", TextAnchor::MiddleLeft),
        value("MiddleCenter", TextAnchor::MiddleCenter), value("MiddleRight", TextAnchor::MiddleRight),
        value("LowerLeft", TextAnchor::LowerLeft), value("LowerCenter", TextAnchor::LowerCenter),
        value("LowerRight", TextAnchor::LowerRight));
    registration::enumeration<HorizontalWrapMode>("Engine.HorizontalWrapMode")(value("Wrap", HorizontalWrapMode::Wrap),
                                                                               value("Overflow", HorizontalWrapMode::Overflow));
    registration::enumeration<VerticalWrapMode>("Engine.VerticalWrapMode")(value("Truncate", VerticalWrapMode::Truncate),
                                                                           value("Overflow", VerticalWrapMode::Overflow));
    RegisterComponent<Text>("Text")
        .property("Text", &Text::GetText, &Text::SetText)
        .property("Font", Get<Ref<Font>, Text>(&Text::Font), Set<Ref<Font>, Text>(&Text::Font))
        .property("FontSize", Get<int32_t, Text>(&Text::FontSize), Set<int32_t, Text>(&Text::FontSize))
        .property("FontStyle", Get<FontStyle, Text>(&Text::FontStyle), Set<FontStyle, Text>(&Text::FontStyle))
        .property("Alignment", Get<TextAnchor, Text>(&Text::Alignment), Set<TextAnchor, Text>(&Text::Alignment))
        .property("LineSpacing", Get<float, Text>(&Text::LineSpacing), Set<float, Text>(&Text::LineSpacing))
        .property("SupportRichText", Get<bool, Text>(&Text::SupportRichText), Set<bool, Text>(&Text::SupportRichText))
        .property("ResizeTextForBestFit", Get<bool, Text>(&Text::ResizeTextForBestFit), Set<bool, Text>(&Text::ResizeTextForBestFit))
        .property("ResizeTextMinSize", Get<int32_t, Text>(&Text::ResizeTextMinSize), Set<int32_t, Text>(&Text::ResizeTextMinSize))
        .property("ResizeTextMaxSize", Get<int32_t, Text>(&Text::ResizeTextMaxSize), Set<int32_t, Text>(&Text::ResizeTextMaxSize))
        .property("HorizontalOverflow", Get<HorizontalWrapMode, Text>(&Text::HorizontalOverflow),
                  Set<HorizontalWrapMode, Text>(&Text::HorizontalOverflow))
        .property("VerticalOverflow", Get<VerticalWrapMode, Text>(&Text::VerticalOverflow),
                  Set<VerticalWrapMode, Text>(&Text::VerticalOverflow));

    RegisterComponent<Mask>("Mask").property("ShowMaskGraphic", Get<bool, Mask>(&Mask::ShowMaskGraphic),
                                             Set<bool, Mask>(&Mask::ShowMaskGraphic));
    RegisterComponent<RectMask2D>("RectMask2D")
        .property("Padding", Get<Vector4, RectMask2D>(&RectMask2D::Padding), Set<Vector4, RectMask2D>(&RectMask2D::Padding))
        .property("Softness", Get<Vector2Int, RectMask2D>(&RectMask2D::Softness), Set<Vector2Int, RectMask2D>(&RectMask2D::Softness));
    RegisterComponent<BaseMeshEffect>("BaseMeshEffect");
    RegisterComponent<Shadow>("Shadow")
        .property("EffectColor", Get<Color, Shadow>(&Shadow::EffectColor), Set<Color, Shadow>(&Shadow::EffectColor))
        .property("EffectDistance", Get<Vector2, Shadow>(&Shadow::EffectDistance), Set<Vector2, Shadow>(&Shadow::EffectDistance))
        .property("UseGraphicAlpha", Get<bool, Shadow>(&Shadow::UseGraphicAlpha), Set<bool, Shadow>(&Shadow::UseGraphicAlpha));
    RegisterComponent<Outline>("Outline");

    registration::enumeration<enum Selectable::Transition>("Engine.Selectable.Transition")(
        value("None", Selectable::Transition::None), value("ColorTint", Selectable::Transition::ColorTint),
        value("SpriteSwap", Selectable::Transition::SpriteSwap), value("Animation", Selectable::Transition::Animation));
    registration::class_<ColorBlock>("Engine.ColorBlock")
        .constructor<>()(policy::ctor::as_object)
        .property("NormalColor", &ColorBlock::NormalColor)(AsField())
        .property("HighlightedColor", &ColorBlock::HighlightedColor)(AsField())
        .property("PressedColor", &ColorBlock::PressedColor)(AsField())
        .property("SelectedColor", &ColorBlock::SelectedColor)(AsField())
        .property("DisabledColor", &ColorBlock::DisabledColor)(AsField())
        .property("ColorMultiplier", &ColorBlock::ColorMultiplier)(AsField())
        .property("FadeDuration", &ColorBlock::FadeDuration)(AsField());
    registration::class_<SpriteState>("Engine.SpriteState")
        .constructor<>()(policy::ctor::as_object)
        .property("HighlightedSprite", &SpriteState::HighlightedSprite)(AsField())
        .property("PressedSprite", &SpriteState::PressedSprite)(AsField())
        .property("SelectedSprite", &SpriteState::SelectedSprite)(AsField())
        .property("DisabledSprite", &SpriteState::DisabledSprite)(AsField());
    using Transition = enum Selectable::Transition;
    RegisterComponent<Selectable>("Selectable")
        .property("Interactable", Get<bool, Selectable>(&Selectable::Interactable), Set<bool, Selectable>(&Selectable::Interactable))
        .property("Transition", Get<Transition, Selectable>(&Selectable::Transition), Set<Transition, Selectable>(&Selectable::Transition))
        .property("Colors", Get<ColorBlock, Selectable>(&Selectable::Colors), Set<ColorBlock, Selectable>(&Selectable::Colors))
        .property("SpriteState", Get<SpriteState, Selectable>(&Selectable::SpriteState),
                  Set<SpriteState, Selectable>(&Selectable::SpriteState))
        .property("TargetGraphic", Get<Ref<Graphic>, Selectable>(&Selectable::TargetGraphic),
                  Set<Ref<Graphic>, Selectable>(&Selectable::TargetGraphic));
    RegisterComponent<Button>("Button").property("OnClick", &Button::OnClickEvent, &Button::SetOnClickEvent);

    RegisterComponent<LayoutElement>("LayoutElement")
        .property("IgnoreLayout", Get<bool, LayoutElement>(&LayoutElement::IgnoreLayout), Set<bool, LayoutElement>(&LayoutElement::IgnoreLayout))
        .property("MinWidth", Get<float, LayoutElement>(&LayoutElement::MinWidth), Set<float, LayoutElement>(&LayoutElement::MinWidth))
        .property("MinHeight", Get<float, LayoutElement>(&LayoutElement::MinHeight), Set<float, LayoutElement>(&LayoutElement::MinHeight))
        .property("PreferredWidth", Get<float, LayoutElement>(&LayoutElement::PreferredWidth),
                  Set<float, LayoutElement>(&LayoutElement::PreferredWidth))
        .property("PreferredHeight", Get<float, LayoutElement>(&LayoutElement::PreferredHeight),
                  Set<float, LayoutElement>(&LayoutElement::PreferredHeight))
        .property("FlexibleWidth", Get<float, LayoutElement>(&LayoutElement::FlexibleWidth),
                  Set<float, LayoutElement>(&LayoutElement::FlexibleWidth))
        .property("FlexibleHeight", Get<float, LayoutElement>(&LayoutElement::FlexibleHeight),
                  Set<float, LayoutElement>(&LayoutElement::FlexibleHeight))
        .property("LayoutPriority", Get<int32_t, LayoutElement>(&LayoutElement::LayoutPriority),
                  Set<int32_t, LayoutElement>(&LayoutElement::LayoutPriority));
    RegisterComponent<LayoutGroup>("LayoutGroup")
        .property("Padding", Get<RectOffset, LayoutGroup>(&LayoutGroup::Padding), Set<RectOffset, LayoutGroup>(&LayoutGroup::Padding))
        .property("ChildAlignment", Get<TextAnchor, LayoutGroup>(&LayoutGroup::ChildAlignment),
                  Set<TextAnchor, LayoutGroup>(&LayoutGroup::ChildAlignment));
    using HV = HorizontalOrVerticalLayoutGroup;
    RegisterComponent<HV>("HorizontalOrVerticalLayoutGroup")
        .property("Spacing", Get<float, HV>(&HV::Spacing), Set<float, HV>(&HV::Spacing))
        .property("ChildForceExpandWidth", Get<bool, HV>(&HV::ChildForceExpandWidth), Set<bool, HV>(&HV::ChildForceExpandWidth))
        .property("ChildForceExpandHeight", Get<bool, HV>(&HV::ChildForceExpandHeight), Set<bool, HV>(&HV::ChildForceExpandHeight))
        .property("ChildControlWidth", Get<bool, HV>(&HV::ChildControlWidth), Set<bool, HV>(&HV::ChildControlWidth))
        .property("ChildControlHeight", Get<bool, HV>(&HV::ChildControlHeight), Set<bool, HV>(&HV::ChildControlHeight))
        .property("ChildScaleWidth", Get<bool, HV>(&HV::ChildScaleWidth), Set<bool, HV>(&HV::ChildScaleWidth))
        .property("ChildScaleHeight", Get<bool, HV>(&HV::ChildScaleHeight), Set<bool, HV>(&HV::ChildScaleHeight))
        .property("ReverseArrangement", Get<bool, HV>(&HV::ReverseArrangement), Set<bool, HV>(&HV::ReverseArrangement));
    RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    registration::enumeration<GridLayoutGroup::Corner>("Engine.GridLayoutGroup.Corner")(
        value("UpperLeft", GridLayoutGroup::Corner::UpperLeft), value("UpperRight", GridLayoutGroup::Corner::UpperRight),
        value("LowerLeft", GridLayoutGroup::Corner::LowerLeft), value("LowerRight", GridLayoutGroup::Corner::LowerRight));
    registration::enumeration<GridLayoutGroup::Axis>("Engine.GridLayoutGroup.Axis")(
        value("Horizontal", GridLayoutGroup::Axis::Horizontal), value("Vertical", GridLayoutGroup::Axis::Vertical));
    registration::enumeration<enum GridLayoutGroup::Constraint>("Engine.GridLayoutGroup.Constraint")(
        value("Flexible", GridLayoutGroup::Constraint::Flexible), value("FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount),
        value("FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount));
    using Grid = GridLayoutGroup;
    using GridConstraint = enum GridLayoutGroup::Constraint;
    RegisterComponent<Grid>("GridLayoutGroup")
        .property("StartCorner", Get<Grid::Corner, Grid>(&Grid::StartCorner), Set<Grid::Corner, Grid>(&Grid::StartCorner))
        .property("StartAxis", Get<Grid::Axis, Grid>(&Grid::StartAxis), Set<Grid::Axis, Grid>(&Grid::StartAxis))
        .property("CellSize", Get<Vector2, Grid>(&Grid::CellSize), Set<Vector2, Grid>(&Grid::CellSize))
        .property("Spacing", Get<Vector2, Grid>(&Grid::Spacing), Set<Vector2, Grid>(&Grid::Spacing))
        .property("Constraint", Get<GridConstraint, Grid>(&Grid::Constraint), Set<GridConstraint, Grid>(&Grid::Constraint))
        .property("ConstraintCount", Get<int32_t, Grid>(&Grid::ConstraintCount), Set<int32_t, Grid>(&Grid::ConstraintCount));
    registration::enumeration<ContentSizeFitter::FitMode>("Engine.ContentSizeFitter.FitMode")(
        value("Unconstrained", ContentSizeFitter::FitMode::Unconstrained), value("MinSize", ContentSizeFitter::FitMode::MinSize),
        value("PreferredSize", ContentSizeFitter::FitMode::PreferredSize));
    using Fit = ContentSizeFitter::FitMode;
    RegisterComponent<ContentSizeFitter>("ContentSizeFitter")
        .property("HorizontalFit", Get<Fit, ContentSizeFitter>(&ContentSizeFitter::HorizontalFit),
                  Set<Fit, ContentSizeFitter>(&ContentSizeFitter::HorizontalFit))
        .property("VerticalFit", Get<Fit, ContentSizeFitter>(&ContentSizeFitter::VerticalFit),
                  Set<Fit, ContentSizeFitter>(&ContentSizeFitter::VerticalFit));

    registration::enumeration<FilterMode>("Engine.FilterMode")(value("Point", FilterMode::Point), value("Bilinear", FilterMode::Bilinear),
                                                               value("Trilinear", FilterMode::Trilinear));
    registration::enumeration<TextureWrapMode>("Engine.TextureWrapMode")(
        value("Repeat", TextureWrapMode::Repeat), value("Clamp", TextureWrapMode::Clamp), value("Mirror", TextureWrapMode::Mirror),
        value("MirrorOnce", TextureWrapMode::MirrorOnce));
    registration::class_<Texture2D>("Texture2D")
        .property("Image", Get<String, Texture2D>(&Texture2D::Image), Set<String, Texture2D>(&Texture2D::Image))
        .property("FilterMode", Get<FilterMode, Texture2D>(&Texture2D::FilterMode), Set<FilterMode, Texture2D>(&Texture2D::FilterMode))
        .property("WrapMode", Get<TextureWrapMode, Texture2D>(&Texture2D::WrapMode), Set<TextureWrapMode, Texture2D>(&Texture2D::WrapMode));
    RegisterDataAsset<Texture2D>("Texture2D");
    registration::class_<Sprite>("Sprite")
        .property("Texture", Get<Ref<Texture2D>, Sprite>(&Sprite::Texture), Set<Ref<Texture2D>, Sprite>(&Sprite::Texture))
        .property("Rect", Get<Rect, Sprite>(&Sprite::Rect), Set<Rect, Sprite>(&Sprite::Rect))
        .property("NormalizedPivot", Get<Vector2, Sprite>(&Sprite::NormalizedPivot), Set<Vector2, Sprite>(&Sprite::NormalizedPivot))
        .property("Border", Get<Vector4, Sprite>(&Sprite::Border), Set<Vector4, Sprite>(&Sprite::Border))
        .property("PixelsPerUnit", Get<float, Sprite>(&Sprite::PixelsPerUnit), Set<float, Sprite>(&Sprite::PixelsPerUnit));
    RegisterDataAsset<Sprite>("Sprite");
    registration::class_<SpriteAtlas>("SpriteAtlas")
        .property("Tag", Get<String, SpriteAtlas>(&SpriteAtlas::Tag), Set<String, SpriteAtlas>(&SpriteAtlas::Tag))
        .property("Sprites", &SpriteAtlas::GetSpriteList, &SpriteAtlas::SetSpriteList);
    RegisterDataAsset<SpriteAtlas>("SpriteAtlas");
    registration::class_<Font>("Font")
        .property("Ascent", Get<float, Font>(&Font::Ascent), Set<float, Font>(&Font::Ascent))
        .property("Descent", Get<float, Font>(&Font::Descent), Set<float, Font>(&Font::Descent))
        .property("LineGap", Get<float, Font>(&Font::LineGap), Set<float, Font>(&Font::LineGap))
        .property("ItalicShear", Get<float, Font>(&Font::ItalicShear), Set<float, Font>(&Font::ItalicShear))
        .property("BoldFactor", Get<float, Font>(&Font::BoldFactor), Set<float, Font>(&Font::BoldFactor))
        .property("FontSize", Get<int32_t, Font>(&Font::FontSize), Set<int32_t, Font>(&Font::FontSize));
    RegisterDataAsset<Font>("Font");
}
