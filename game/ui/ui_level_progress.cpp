/*
 * Polls the save and the player each frame and redraws the texts, the bar and its indicator. The
 * level numbers need only the save; the points and the bar wait for a player. The bar's own fill
 * amount is the state carried between frames.
 */
#include "game/ui/ui_level_progress.h"

#include <type_traits>

#include "framework/extension/rect_transform_extension.h"
#include "game/core/game_manager.h"
#include "game/core/save_manager.h"
#include "game/player/player.h"
#include "game/player/player_move.h"
#include "game/player/player_state.h"
#include "platform/engine/time.h"
#include "platform/lang/convert.h"
#include "platform/lang/culture_info.h"
#include "platform/math/mathf.h"

namespace {

Engine::String Decimal(int32_t value) {
    return Engine::Convert::ToString(value, Engine::CultureInfo::InvariantCulture());
}

// The player's data row when one was assigned; nothing assigns it in the game, so the text keeps
// its own colour then.
template <typename D>
const PlayerData* AssignedData(const D& data) {
    // The branch is picked at compile time: a row held by value counts as not assigned, while a
    // pointer-like handle is tested and unwrapped.
    if constexpr (std::is_same_v<D, PlayerData>) {
        (void)data;
        return nullptr;
    } else {
        return data ? &*data : nullptr;
    }
}

}  // namespace

void UILevelProgress::Awake() {
    GameEntity<>::Awake();
    // An image that is not set leaves its rect null, and Update then leaves the indicator alone.
    _barRect = Progress ? Progress->RectTransform() : Engine::Ref<Engine::RectTransform>();
    _indicatorRect = ProgressIndicator ? ProgressIndicator->RectTransform() : Engine::Ref<Engine::RectTransform>();
}

void UILevelProgress::OnEnable() {
    GameEntity<>::OnEnable();
    // Each time the bar is enabled it starts empty and eases up again.
    if (Progress) Progress->FillAmount(0.0f);
}

void UILevelProgress::Update() {
    const int32_t levelIndex = Save()->LevelIndex.Value();
    if (TextCurrent) TextCurrent->SetText(Decimal(levelIndex));
    if (TextNext) TextNext->SetText(Decimal(levelIndex + 1));
    const Engine::Ref<::Player> player = Player();
    if (!player) return;  // no level loaded yet
    if (TextPoint) {
        TextPoint->SetText(Decimal(player->State->Point));
        if (const PlayerData* data = AssignedData(player->Data)) TextPoint->Color(data->Color);
    }
    if (!Progress) return;
    // Closes a share of the remaining gap each frame: with a frame time of 0.02 the share is 0.04,
    // so a fill of 0.5 heading for 1 becomes 0.52.
    const float fill = Engine::Mathf::Lerp(Progress->FillAmount(), player->Move->PathFollower->Factor,
                                           2.0f * Engine::Time::DeltaTime());
    Progress->FillAmount(fill);
    if (_indicatorRect && _barRect) {
        const float width = Veko::Extension::RectTransformExtension::GetSize(_barRect).X;
        Engine::Vector2 at = _indicatorRect->AnchoredPosition();
        // The offset is measured from the bar's middle: at width 400 a fill of 0 gives -200, and
        // 0.75 gives 100.
        at.X = width * (Progress->FillAmount() - 0.5f);
        _indicatorRect->AnchoredPosition(at);
    }
}
