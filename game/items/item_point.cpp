/*
 * Applies a gate's change to the player's score and shows it as text. Awake builds the label from
 * the authored values; OnTargetEffect works out the new score with NewPoint, hands the difference
 * to the player's state and reuses the label as the tip. NewPoint applies the addend and the
 * factor together, so a plain addition relies on MultiplyValue being 1.
 */
#include "game/items/item_point.h"

#include <algorithm>
#include <limits>

#include "game/player/player_state.h"
#include "game/ui/ui_tip.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/math.h"
#include "platform/lang/number_text.h"

using Engine::Ref;
using Engine::String;

String ItemPoint::Label(int32_t addValue, float multiplyValue) {
    if (addValue != 0) {
        // In 64 bits: the smallest integer has no 32-bit magnitude.
        const int64_t amount = addValue > 0 ? addValue : -static_cast<int64_t>(addValue);
        return String(addValue > 0 ? u"\uFF0B" : u"\uFF0D") + String(std::to_string(amount));
    }
    // A factor of exactly 1 falls through to the division sign. For 0.5 the inverse is 2, which
    // gives "÷2".
    if (multiplyValue > 1.0f) return String(u"\u00D7") + Engine::NumberText::ToString(multiplyValue);
    return String(u"\u00F7") + Engine::NumberText::ToString(1.0f / multiplyValue);
}

int32_t ItemPoint::NewPoint(int32_t addValue, float multiplyValue, int32_t point) {
    // With addend 0, factor 0.5 and 7 points this is 3.5, which becomes 3; with addend 3, factor 1
    // and 10 points it is 13.
    const float value = static_cast<float>(addValue) + multiplyValue * static_cast<float>(point);
    return Engine::Math::SaturatingToInt32(static_cast<double>(value));
}

void ItemPoint::Awake() {
    ItemBase<::Player>::Awake();
    // Built once here: a later change to AddValue or MultiplyValue alters the effect but not the
    // label or the tip.
    TextValue = Label(AddValue, MultiplyValue);
    if (Text) Text->Text(TextValue);
}

void ItemPoint::OnTargetEffect(Ref<::Player> player) {
    PlayerState& state = *player->State;
    const int32_t newPoint = NewPoint(AddValue, MultiplyValue, state.Point);
    // The difference of two 32-bit values needs 33 bits; the score never goes below 0 anyway.
    const int64_t wide = static_cast<int64_t>(newPoint) - state.Point;
    // Leaves before the tip as well, so a loss that is ignored shows nothing.
    if (wide < 0 && state.IsInvincible) return;
    const auto diff = static_cast<int32_t>(std::clamp<int64_t>(wide, std::numeric_limits<int32_t>::min(),
                                                               std::numeric_limits<int32_t>::max()));
    state.ChangePoint(diff);
    if (!ShowTip) return;
    // The score has already changed at this point, so a missing tip layer does not undo the
    // points.
    if (!UITip::Ins) throw Engine::NullReferenceException("ItemPoint: no tip layer (UITip) in the scene.");
    // A change of zero takes the bad colour. ShowTip may give no item, and then there is nothing
    // to fill in.
    if (Ref<UITipItem> tip = UITip::Ins->ShowTip(Position())) tip->Set(TextValue, wide <= 0 ? BadTipColor : GoodTipColor);
}
