#pragma once
// Tweeners of the canvas UI: one widget property each, the colour block of selectable widgets,
// the number formatter and typer of UI text, and the move of an element between 25 named anchor
// locations of its parent.
#include <rttr/rttr_enable.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/rect_transform.h"
#include "platform/math/vector2.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/outline.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/selectable.h"
#include "platform/ui/shadow.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/vertical_layout_group.h"
#include "tween/engine/tween_value.h"
#include "tween/tweeners/member_tweeners.h"
#include "tween/tweeners/value/text_tweeners.h"

namespace Veko::Mirel {

VEKO_MIREL_MEMBER_TWEENER(TweenGraphicColor, TweenValueColor, Engine::Graphic, Color)
VEKO_MIREL_PART_TWEENER(TweenGraphicAlpha, Engine::Graphic, Color, A)
VEKO_MIREL_MEMBER_TWEENER(TweenImageColor, TweenValueColor, Engine::Image, Color)
VEKO_MIREL_PART_TWEENER(TweenImageAlpha, Engine::Image, Color, A)
VEKO_MIREL_MEMBER_TWEENER(TweenImageFillAmount, TweenValueFloat, Engine::Image, FillAmount)
VEKO_MIREL_MEMBER_TWEENER(TweenTextColor, TweenValueColor, Engine::Text, Color)
VEKO_MIREL_PART_TWEENER(TweenTextAlpha, Engine::Text, Color, A)
VEKO_MIREL_MEMBER_TWEENER(TweenTextFontSize, TweenValueInteger, Engine::Text, FontSize)
VEKO_MIREL_MEMBER_TWEENER(TweenTextLineSpacing, TweenValueFloat, Engine::Text, LineSpacing)
VEKO_MIREL_MEMBER_TWEENER(TweenCanvasGroupAlpha, TweenValueFloat, Engine::CanvasGroup, Alpha)
VEKO_MIREL_MEMBER_TWEENER(TweenInputFieldCaretColor, TweenValueColor, Engine::InputField, CaretColor)
VEKO_MIREL_MEMBER_TWEENER(TweenInputFieldSelectionColor, TweenValueColor, Engine::InputField, SelectionColor)
VEKO_MIREL_PAIR_TWEENER(TweenLayoutElementMinSize, Engine::LayoutElement, MinWidth, MinHeight)
VEKO_MIREL_PAIR_TWEENER(TweenLayoutElementPreferredSize, Engine::LayoutElement, PreferredWidth, PreferredHeight)
VEKO_MIREL_PAIR_TWEENER(TweenLayoutElementFlexibleSize, Engine::LayoutElement, FlexibleWidth, FlexibleHeight)
VEKO_MIREL_MEMBER_TWEENER(TweenGridLayoutGroupCellSize, TweenValueVector2, Engine::GridLayoutGroup, CellSize)
VEKO_MIREL_MEMBER_TWEENER(TweenGridLayoutGroupSpacing, TweenValueVector2, Engine::GridLayoutGroup, Spacing)
VEKO_MIREL_MEMBER_TWEENER(TweenHorizontalLayoutGroupSpacing, TweenValueFloat, Engine::HorizontalLayoutGroup, Spacing)
VEKO_MIREL_MEMBER_TWEENER(TweenVerticalLayoutGroupSpacing, TweenValueFloat, Engine::VerticalLayoutGroup, Spacing)
VEKO_MIREL_MEMBER_TWEENER(TweenScrollRectHorizontal, TweenValueFloat, Engine::ScrollRect, HorizontalNormalizedPosition)
VEKO_MIREL_MEMBER_TWEENER(TweenScrollRectVertical, TweenValueFloat, Engine::ScrollRect, VerticalNormalizedPosition)
VEKO_MIREL_MEMBER_TWEENER(TweenScrollRectPosition, TweenValueVector2, Engine::ScrollRect, NormalizedPosition)
VEKO_MIREL_MEMBER_TWEENER(TweenScrollbar, TweenValueFloat, Engine::Scrollbar, Value)
VEKO_MIREL_MEMBER_TWEENER(TweenSlider, TweenValueFloat, Engine::Slider, Value)
// The toggle's interactable flag, not its on state.
VEKO_MIREL_MEMBER_TWEENER(TweenToggle, TweenValueBoolean, Engine::Toggle, Interactable)

// Effect colour and distance of the two mesh effects; the resets give a half-black shadow one
// unit to the lower right.
template <class TEffect>
class TweenEffectColor : public TweenValueColor<TEffect> {
public:
    Engine::Color Value() override { return this->Target->EffectColor(); }
    void Value(Engine::Color value) override { this->Target->EffectColor(value); }
    void Reset() override {
        TweenValueColor<TEffect>::Reset();
        this->From = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
        this->To = Engine::Color(0.0f, 0.0f, 0.0f, 0.5f);
    }
    RTTR_ENABLE(TweenValueColor<TEffect>)
};
template <class TEffect>
class TweenEffectDistance : public TweenValueVector2<TEffect> {
public:
    Engine::Vector2 Value() override { return this->Target->EffectDistance(); }
    void Value(Engine::Vector2 value) override { this->Target->EffectDistance(value); }
    void Reset() override {
        TweenValueVector2<TEffect>::Reset();
        this->From = Engine::Vector2(0.0f, 0.0f);
        this->To = Engine::Vector2(1.0f, -1.0f);
    }
    RTTR_ENABLE(TweenValueVector2<TEffect>)
};
class TweenOutlineColor : public TweenEffectColor<Engine::Outline> {
    RTTR_ENABLE(TweenEffectColor<Engine::Outline>)
};
VEKO_MIREL_PART_TWEENER(TweenOutlineAlpha, Engine::Outline, EffectColor, A)
class TweenOutlineDistance : public TweenEffectDistance<Engine::Outline> {
    RTTR_ENABLE(TweenEffectDistance<Engine::Outline>)
};
class TweenShadowColor : public TweenEffectColor<Engine::Shadow> {
    RTTR_ENABLE(TweenEffectColor<Engine::Shadow>)
};
VEKO_MIREL_PART_TWEENER(TweenShadowAlpha, Engine::Shadow, EffectColor, A)
class TweenShadowDistance : public TweenEffectDistance<Engine::Shadow> {
    RTTR_ENABLE(TweenEffectDistance<Engine::Shadow>)
};

// UI rectangle transforms.
VEKO_MIREL_CORNERS_TWEENER(TweenOffset, Engine::RectTransform, OffsetMin, OffsetMax)
VEKO_MIREL_MEMBER_TWEENER(TweenOffsetMin, TweenValueVector2, Engine::RectTransform, OffsetMin)
VEKO_MIREL_MEMBER_TWEENER(TweenOffsetMax, TweenValueVector2, Engine::RectTransform, OffsetMax)
VEKO_MIREL_MEMBER_TWEENER(TweenPivot, TweenValueVector2, Engine::RectTransform, Pivot)
VEKO_MIREL_MEMBER_TWEENER(TweenSizeDelta, TweenValueVector2, Engine::RectTransform, SizeDelta)
VEKO_MIREL_PART_TWEENER(TweenWidth, Engine::RectTransform, SizeDelta, X)
VEKO_MIREL_PART_TWEENER(TweenHeight, Engine::RectTransform, SizeDelta, Y)

// UI text.
namespace Detail {
template <>
struct TextAccess<Engine::Text> {
    static Engine::String Get(const Engine::Text& text) { return text.GetText(); }
    static void Set(Engine::Text& text, Engine::String value) { text.SetText(std::move(value)); }
    static bool RichText(const Engine::Text& text) { return text.SupportRichText(); }
};
}  // namespace Detail

class TweenTextContent : public Detail::TextContent<Engine::Text> {
    RTTR_ENABLE(Detail::TextContent<Engine::Text>)
};
class TweenTextFormatNumber : public Detail::TextFormatNumber<Engine::Text> {
    RTTR_ENABLE(Detail::TextFormatNumber<Engine::Text>)
};
class TweenTextTyper : public Detail::TextTyper<Engine::Text> {
    RTTR_ENABLE(Detail::TextTyper<Engine::Text>)
};

// The colours of a selectable widget's colour block (no member has the value 4).
enum class ColorBlockPropertyType : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 5 };

class TweenSelectableColorBlock : public TweenValueColor<Engine::Selectable> {
public:
    // Which colour is animated; left alone by Reset.
    ColorBlockPropertyType Property = ColorBlockPropertyType::Normal;

    TweenSelectableColorBlock& SetColorBlock(ColorBlockPropertyType colorBlockPropertyType) {
        Property = colorBlockPropertyType;
        return *this;
    }
    // Each colour writes the whole block back with only its own colour replaced.
    Engine::Color Normal() const { return Target->Colors().NormalColor; }
    void Normal(Engine::Color value) { Write(&Engine::ColorBlock::NormalColor, value); }
    Engine::Color Highlighted() const { return Target->Colors().HighlightedColor; }
    void Highlighted(Engine::Color value) { Write(&Engine::ColorBlock::HighlightedColor, value); }
    Engine::Color Pressed() const { return Target->Colors().PressedColor; }
    void Pressed(Engine::Color value) { Write(&Engine::ColorBlock::PressedColor, value); }
    Engine::Color Selected() const { return Target->Colors().SelectedColor; }
    void Selected(Engine::Color value) { Write(&Engine::ColorBlock::SelectedColor, value); }
    Engine::Color Disabled() const { return Target->Colors().DisabledColor; }
    void Disabled(Engine::Color value) { Write(&Engine::ColorBlock::DisabledColor, value); }

    // Any value without a member reads the normal colour and writes nothing.
    Engine::Color Value() override;
    void Value(Engine::Color value) override;
    RTTR_ENABLE(TweenValueColor<Engine::Selectable>)

private:
    void Write(Engine::Color Engine::ColorBlock::* colour, Engine::Color value) const;
};

// The 25 anchor locations: a placement word, a horizontal word and a vertical word. Inner rows keep
// the element inside its parent, Outer rows put it just outside the named side, Corner rows
// diagonally outside a corner.
enum class RectTransformLocationType : int32_t {
    CornerLeftAbove = 0,
    OuterLeftAbove = 1,
    OuterCenterAbove = 2,
    OuterRightAbove = 3,
    CornerRightAbove = 4,
    OuterLeftTop = 5,
    InnerLeftTop = 6,
    InnerCenterTop = 7,
    InnerRightTop = 8,
    OuterRightTop = 9,
    OuterLeftMiddle = 10,
    InnerLeftMiddle = 11,
    InnerCenterMiddle = 12,
    InnerRightMiddle = 13,
    OuterRightMiddle = 14,
    OuterLeftBottom = 15,
    InnerLeftBottom = 16,
    InnerCenterBottom = 17,
    InnerRightBottom = 18,
    OuterRightBottom = 19,
    CornerLeftUnder = 20,
    OuterLeftUnder = 21,
    OuterCenterUnder = 22,
    OuterRightUnder = 23,
    CornerRightUnder = 24,
};

// One location: equal minimum and maximum anchors (fractions of the parent), and the pivot.
struct RectTransformLocationData {
    RectTransformLocationType Type = RectTransformLocationType::CornerLeftAbove;
    Engine::Vector2 AnchorMin;
    Engine::Vector2 AnchorMax;
    Engine::Vector2 Pivot;

    RectTransformLocationData() = default;
    RectTransformLocationData(RectTransformLocationType type, float anchorMinX, float anchorMinY, float anchorMaxX,
                              float anchorMaxY, float pivotX, float pivotY)
        : Type(type), AnchorMin(anchorMinX, anchorMinY), AnchorMax(anchorMaxX, anchorMaxY), Pivot(pivotX, pivotY) {}
};

// Value is a factor between the start and end locations (clamped when written).
class TweenRectTransformLocation : public TweenValueFloat<Engine::RectTransform> {
public:
    // Indexed by the location's value.
    static const std::vector<RectTransformLocationData> DataList;

    RectTransformLocationType Start = RectTransformLocationType::OuterLeftMiddle;
    RectTransformLocationType End = RectTransformLocationType::InnerCenterMiddle;
    // Puts the anchored position at (0, 0) on every write.
    bool AutoPosition = true;

    // The rows of Start and End, looked up at each pre-sample; null before the first.
    const RectTransformLocationData* StartData() const noexcept { return startData_; }
    const RectTransformLocationData* EndData() const noexcept { return endData_; }

    TweenRectTransformLocation& SetStartLocationType(RectTransformLocationType fromLocationType) {
        Start = fromLocationType;
        return *this;
    }
    TweenRectTransformLocation& SetEndLocationType(RectTransformLocationType toLocationType) {
        End = toLocationType;
        return *this;
    }
    TweenRectTransformLocation& SetAutoPosition(bool autoPosition) {
        AutoPosition = autoPosition;
        return *this;
    }
    // ArgumentOutOfRangeException for a Start or End outside the table.
    void PreSample() override;
    // The stored factor goes back to 0 as well, so a reused tweener starts at its start location.
    void Reset() override;
    float Value() override { return value_; }
    // NullReferenceException before the first pre-sample.
    void Value(float value) override;
    RTTR_ENABLE(TweenValueFloat<Engine::RectTransform>)

private:
    float value_ = 0.0f;
    const RectTransformLocationData* startData_ = nullptr;
    const RectTransformLocationData* endData_ = nullptr;
};

}  // namespace Veko::Mirel
