#pragma once
// The factory groups of the UI, animator, audio, camera, render-setting and special tweeners,
// produced like those of swoop_catalogue.h (whose shapes they reuse).
#include <cstdint>
#include <memory>
#include <utility>

#include "tween/facade/swoop_catalogue.h"
#include "tween/tweeners/ui/ui_tweeners.h"

namespace Veko::Mirel::Swoop {

// name, target type, tweener, shape
#define VEKO_MIREL_SWOOP_COMPONENT_GROUPS(X)                                             \
    X(Alpha, Engine::Graphic, TweenGraphicAlpha, AB)                                     \
    X(Color, Engine::Graphic, TweenGraphicColor, ABE)                                    \
    X(Alpha, Engine::Image, TweenImageAlpha, AB)                                         \
    X(Color, Engine::Image, TweenImageColor, ABE)                                        \
    X(FillAmount, Engine::Image, TweenImageFillAmount, AB)                               \
    X(Alpha, Engine::Text, TweenTextAlpha, AB)                                           \
    X(Color, Engine::Text, TweenTextColor, ABE)                                          \
    X(FontSize, Engine::Text, TweenTextFontSize, AB)                                     \
    X(LineSpacing, Engine::Text, TweenTextLineSpacing, AB)                               \
    X(Alpha, Engine::CanvasGroup, TweenCanvasGroupAlpha, AB)                             \
    X(CaretColor, Engine::InputField, TweenInputFieldCaretColor, ABE)                    \
    X(SelectionColor, Engine::InputField, TweenInputFieldSelectionColor, ABE)            \
    X(MinSize, Engine::LayoutElement, TweenLayoutElementMinSize, AB)                     \
    X(PreferredSize, Engine::LayoutElement, TweenLayoutElementPreferredSize, AB)         \
    X(FlexibleSize, Engine::LayoutElement, TweenLayoutElementFlexibleSize, AB)           \
    X(CellSize, Engine::GridLayoutGroup, TweenGridLayoutGroupCellSize, AB)               \
    X(Spacing, Engine::GridLayoutGroup, TweenGridLayoutGroupSpacing, AB)                 \
    X(Spacing, Engine::HorizontalLayoutGroup, TweenHorizontalLayoutGroupSpacing, AB)     \
    X(Spacing, Engine::VerticalLayoutGroup, TweenVerticalLayoutGroupSpacing, AB)         \
    X(Horizontal, Engine::ScrollRect, TweenScrollRectHorizontal, AB)                     \
    X(Vertical, Engine::ScrollRect, TweenScrollRectVertical, AB)                         \
    X(NormalizedPosition, Engine::ScrollRect, TweenScrollRectPosition, AB)               \
    X(Value, Engine::Scrollbar, TweenScrollbar, AB)                                      \
    X(Value, Engine::Slider, TweenSlider, AB)                                            \
    X(Value, Engine::Toggle, TweenToggle, AB)                                            \
    X(Alpha, Engine::Outline, TweenOutlineAlpha, AB)                                     \
    X(Color, Engine::Outline, TweenOutlineColor, ABE)                                    \
    X(Distance, Engine::Outline, TweenOutlineDistance, AB)                               \
    X(Alpha, Engine::Shadow, TweenShadowAlpha, AB)                                       \
    X(Color, Engine::Shadow, TweenShadowColor, ABE)                                      \
    X(Distance, Engine::Shadow, TweenShadowDistance, AB)                                 \
    X(Offset, Engine::RectTransform, TweenOffset, AB)                                    \
    X(OffsetMin, Engine::RectTransform, TweenOffsetMin, AB)                              \
    X(OffsetMax, Engine::RectTransform, TweenOffsetMax, AB)                              \
    X(Pivot, Engine::RectTransform, TweenPivot, AB)                                      \
    X(SizeDelta, Engine::RectTransform, TweenSizeDelta, AB)                              \
    X(Width, Engine::RectTransform, TweenWidth, AB)                                      \
    X(Height, Engine::RectTransform, TweenHeight, AB)                                    \
    X(TextContent, Engine::Text, TweenTextContent, RICH)                                 \
    X(TextTyper, Engine::Text, TweenTextTyper, RICH)                                     \
    X(FormatNumber, Engine::Text, TweenTextFormatNumber, FORMAT)                         \
    X(ColorBlock, Engine::Selectable, TweenSelectableColorBlock, COLORBLOCK)             \
    X(Location, Engine::RectTransform, TweenRectTransformLocation, K)

// Shapes C and D with the rich-text flag last (the text groups).
#define VEKO_MIREL_SHAPE_RICH(Name, TargetT, T)                                                                     \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), Detail::ValueArg<T> to, float duration,              \
                                   bool richText = true) {                                                          \
        return Detail::SettingsTo<T>(target, to, duration, [=](auto& t) { t.SetRichText(richText); });              \
    }                                                                                                               \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), Detail::ValueArg<T> from, Detail::ValueArg<T> to,    \
                                   float duration, bool richText = true) {                                          \
        return Detail::SettingsFromTo<T>(target, from, to, duration, [=](auto& t) { t.SetRichText(richText); });    \
    }
#define VEKO_MIREL_SHAPE_FORMAT(Name, TargetT, T)                                \
    VEKO_MIREL_SETTINGS_CD(Name, TargetT, T, (const Engine::String& format), \
                           [=](auto& t) { t.SetFormat(format); })
#define VEKO_MIREL_SHAPE_COLORBLOCK(Name, TargetT, T)                                   \
    VEKO_MIREL_SETTINGS_CD(Name, TargetT, T, (ColorBlockPropertyType propertyType), \
                           [=](auto& t) { t.SetColorBlock(propertyType); })
// Shape K: from 0 to 1, then the locations, then the start read back from the stored factor.
#define VEKO_MIREL_SHAPE_K(Name, TargetT, T)                                                                  \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), RectTransformLocationType startLocationType,   \
                                   RectTransformLocationType endLocationType, float duration,                 \
                                   bool autoPosition = true) {                                                \
        auto tweener = Play<T>(target, 0.0f, 1.0f, duration);                                                 \
        tweener->SetStartLocationType(startLocationType).SetEndLocationType(endLocationType).SetAutoPosition( \
            autoPosition);                                                                                    \
        tweener->SetCurrent2From();                                                                           \
        return tweener;                                                                                       \
    }

#define VEKO_MIREL_GROUP(Name, TargetT, T, Shape) VEKO_MIREL_SHAPE_##Shape(Name, TargetT, T)
VEKO_MIREL_SWOOP_COMPONENT_GROUPS(VEKO_MIREL_GROUP)
#undef VEKO_MIREL_GROUP

}  // namespace Veko::Mirel::Swoop
