/*
 * Helpers that look up the player, level and save afresh on each call instead of holding them. The
 * caller passes in its own button, text and effects. Whatever is missing among these is skipped
 * without an error, so a window can be wired and drawn before a level or a player exists.
 */
#include "game/ui/ui_buy_window.h"

#include "framework/runtime/ui/ui_event_listener.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/save_manager.h"
#include "game/player/player.h"
#include "game/player/player_state.h"
#include "game/world/level.h"
#include "platform/lang/convert.h"
#include "platform/lang/culture_info.h"

namespace BuyWindow {

void WireClick(const Engine::Ref<Engine::Button>& button, GameEntity<>& owner, std::function<void()> action) {
    if (!button) return;
    // A static, so its address is the same for every window and button wired here and stays valid
    // after the call returns.
    static const char token = 0;
    Engine::Ref<GameEntity<>> self(&owner);
    using Handler = Veko::UI::UIEventListener::UIPointerEventDelegate::Handler;
    // Belongs to the window: once it is destroyed the click calls nothing.
    Veko::UI::UIEventListener::Get(button->SceneObject())
        ->onClick.Add(Handler::FromLambda(Engine::DelegateTarget::WithLiveness(&owner, [self] { return self.Alive(); }),
                                          &token,
                                          [action = std::move(action)](const Engine::Ref<Engine::SceneObject>&,
                                                                       Engine::PointerEventData&) { action(); }));
}

// Button and text are handled apart, so either may be missing. With coin 50 and cost 100 the text
// reads "50 / 100"; canBuy is the caller's decision and is not derived from the two numbers.
void Draw(const Engine::Ref<Engine::Text>& text, const Engine::Ref<Engine::Button>& button, int32_t coin,
          int32_t cost, bool canBuy) {
    if (button) button->SceneObject()->SetActive(canBuy);
    if (text) {
        const auto& invariant = Engine::CultureInfo::InvariantCulture();
        text->SetText(Engine::Convert::ToString(coin, invariant) + Engine::String(" / ") +
                      Engine::Convert::ToString(cost, invariant));
    }
}

void SetPlayerInput(bool enabled) {
    const Engine::Ref<Player> player = GameEntity<>::Player();
    if (player && player->State) player->State->EnableInput = enabled;
}

int32_t Coin() { return GameEntity<>::Save() != nullptr ? GameEntity<>::Save()->Coin() : 0; }

void SpawnEffects(GameEntity<>& window, const Engine::Ref<Engine::SceneObject>& itemFx,
                  const Engine::Ref<Engine::SceneObject>& playerFx) {
    // The two effects are independent: without a level only the item effect is skipped.
    const Engine::Ref<Level> level = GameEntity<>::CurrentLevel();
    if (level) window.SpawnFx(itemFx, level->Trans, window.Position());
    const Engine::Ref<Player> player = GameEntity<>::Player();
    if (player) window.SpawnFx(playerFx, player->Trans);
}

}  // namespace BuyWindow
