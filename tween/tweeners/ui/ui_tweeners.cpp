/*
 * Implements the UI tweeners whose work goes beyond forwarding one widget property. The
 * colour-block tweener picks one colour of a selectable by its Property and writes it back through
 * a copy of the whole block. The location tweener turns a factor into anchors and pivot: PreSample
 * resolves Start and End to table rows, and Value blends between those rows, so PreSample has to
 * run before the first write.
 */
#include "tween/tweeners/ui/ui_tweeners.h"

#include "platform/lang/exceptions.h"

namespace Veko::Mirel {

// Explicit instantiation compiles the text templates' members for Engine::Text in this unit; the
// TextAccess specialization they rely on must already be visible, which the header above ensures.
template class Detail::TextContent<Engine::Text>;
template class Detail::TextFormatNumber<Engine::Text>;
template class Detail::TextTyper<Engine::Text>;

// Property is consulted on each call, so changing it between samples moves the tween to another
// colour.
Engine::Color TweenSelectableColorBlock::Value() {
    switch (Property) {
        case ColorBlockPropertyType::Highlighted: return Highlighted();
        case ColorBlockPropertyType::Pressed: return Pressed();
        case ColorBlockPropertyType::Selected: return Selected();
        case ColorBlockPropertyType::Disabled: return Disabled();
        default: return Normal();
    }
}

// Normal needs its own case here, unlike in the getter: falling into default must leave the block
// alone, so a value of 4 cannot overwrite the normal colour.
void TweenSelectableColorBlock::Value(Engine::Color value) {
    switch (Property) {
        case ColorBlockPropertyType::Normal: Normal(value); break;
        case ColorBlockPropertyType::Highlighted: Highlighted(value); break;
        case ColorBlockPropertyType::Pressed: Pressed(value); break;
        case ColorBlockPropertyType::Selected: Selected(value); break;
        case ColorBlockPropertyType::Disabled: Disabled(value); break;
        default: break;
    }
}

// The member pointer selects the field, which lets the five colour setters share one
// read-modify-write. It can be const because only the target changes, not the tweener.
void TweenSelectableColorBlock::Write(Engine::Color Engine::ColorBlock::* colour, Engine::Color value) const {
    Engine::ColorBlock block = Target->Colors();
    block.*colour = value;
    Target->Colors(block);
}

namespace {
using L = RectTransformLocationType;
}  // namespace

// Columns are the type, minimum anchor x and y, maximum anchor x and y, then pivot x and y. Row
// order must follow the enum values, since lookup goes by position and does not compare Type. The
// pivot decides the side: OuterLeftMiddle and InnerLeftMiddle share the anchor (0, 0.5), but pivot
// x 1 puts the element's right edge on the parent's left edge, and pivot x 0 puts its left edge
// there.
const std::vector<RectTransformLocationData> TweenRectTransformLocation::DataList = {
    {L::CornerLeftAbove, 0, 1, 0, 1, 1, 0},        {L::OuterLeftAbove, 0, 1, 0, 1, 0, 0},
    {L::OuterCenterAbove, 0.5f, 1, 0.5f, 1, 0.5f, 0}, {L::OuterRightAbove, 1, 1, 1, 1, 1, 0},
    {L::CornerRightAbove, 1, 1, 1, 1, 0, 0},       {L::OuterLeftTop, 0, 1, 0, 1, 1, 1},
    {L::InnerLeftTop, 0, 1, 0, 1, 0, 1},           {L::InnerCenterTop, 0.5f, 1, 0.5f, 1, 0.5f, 1},
    {L::InnerRightTop, 1, 1, 1, 1, 1, 1},          {L::OuterRightTop, 1, 1, 1, 1, 0, 1},
    {L::OuterLeftMiddle, 0, 0.5f, 0, 0.5f, 1, 0.5f}, {L::InnerLeftMiddle, 0, 0.5f, 0, 0.5f, 0, 0.5f},
    {L::InnerCenterMiddle, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
    {L::InnerRightMiddle, 1, 0.5f, 1, 0.5f, 1, 0.5f}, {L::OuterRightMiddle, 1, 0.5f, 1, 0.5f, 0, 0.5f},
    {L::OuterLeftBottom, 0, 0, 0, 0, 1, 0},        {L::InnerLeftBottom, 0, 0, 0, 0, 0, 0},
    {L::InnerCenterBottom, 0.5f, 0, 0.5f, 0, 0.5f, 0}, {L::InnerRightBottom, 1, 0, 1, 0, 1, 0},
    {L::OuterRightBottom, 1, 0, 1, 0, 0, 0},       {L::CornerLeftUnder, 0, 0, 0, 0, 1, 1},
    {L::OuterLeftUnder, 0, 0, 0, 0, 0, 1},         {L::OuterCenterUnder, 0.5f, 0, 0.5f, 0, 0.5f, 1},
    {L::OuterRightUnder, 1, 0, 1, 0, 1, 1},        {L::CornerRightUnder, 1, 0, 1, 0, 0, 1},
};

namespace {
// Returns a reference into the constant table, so callers may keep its address. The name only
// labels the exception with the offending field.
const RectTransformLocationData& Row(RectTransformLocationType type, const char* name) {
    const auto index = static_cast<int32_t>(type);
    // The signed index lets negative enum values be caught too; with 25 rows, 24 is the last one
    // accepted.
    if (index < 0 || index >= static_cast<int32_t>(TweenRectTransformLocation::DataList.size()))
        throw Engine::ArgumentOutOfRangeException(Engine::String(name));
    return TweenRectTransformLocation::DataList[static_cast<std::size_t>(index)];
}
}  // namespace

// Rows are cached here, so a later change to Start or End affects writes only after the next
// pre-sample.
void TweenRectTransformLocation::PreSample() {
    TweenValueFloat<Engine::RectTransform>::PreSample();
    startData_ = &Row(Start, "Start");
    endData_ = &Row(End, "End");
}

// The defaults describe a slide from just outside the parent's left edge to its centre.
void TweenRectTransformLocation::Reset() {
    TweenValueFloat<Engine::RectTransform>::Reset();
    Start = RectTransformLocationType::OuterLeftMiddle;
    End = RectTransformLocationType::InnerCenterMiddle;
    AutoPosition = true;
    value_ = 0.0f;
}

// Halfway from OuterLeftMiddle to InnerCenterMiddle, a value of 0.5 gives anchors (0.25, 0.5) and
// pivot (0.75, 0.5).
void TweenRectTransformLocation::Value(float value) {
    // Stored before clamping, so an overshoot to 1.2 reads back as 1.2 while the element stays at
    // the end location.
    value_ = value;
    if (!startData_ || !endData_) throw Engine::NullReferenceException();
    const float t = Detail::Clamp01(value);
    Target->AnchorMin(Engine::Vector2::LerpUnclamped(startData_->AnchorMin, endData_->AnchorMin, t));
    Target->AnchorMax(Engine::Vector2::LerpUnclamped(startData_->AnchorMax, endData_->AnchorMax, t));
    Target->Pivot(Engine::Vector2::LerpUnclamped(startData_->Pivot, endData_->Pivot, t));
    // A zero offset places the pivot exactly on the blended anchor point. With AutoPosition off,
    // the anchored position is not written here.
    if (AutoPosition) Target->AnchoredPosition(Engine::Vector2(0.0f, 0.0f));
}

}  // namespace Veko::Mirel
