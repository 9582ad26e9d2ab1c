#pragma once
// What the two buy windows share: the click wiring of the buy button, the coins-against-cost
// line, and the player's input switched off while a buy window is open.
#include <cstdint>
#include <functional>

#include "game/core/game_entity.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace BuyWindow {

// Adds the action to the click callbacks of the button's object.
void WireClick(const Engine::Ref<Engine::Button>& button, GameEntity<>& owner, std::function<void()> action);
// The button is shown exactly when the purchase is possible; the text reads "coin / cost".
void Draw(const Engine::Ref<Engine::Text>& text, const Engine::Ref<Engine::Button>& button, int32_t coin,
          int32_t cost, bool canBuy);
// The current player's input flag; nothing while no player exists.
void SetPlayerInput(bool enabled);
// The saved coins (0 without a record).
int32_t Coin();
// Spawns the item effect at the window's position under the level, then the effect on the player.
void SpawnEffects(GameEntity<>& window, const Engine::Ref<Engine::SceneObject>& itemFx,
                  const Engine::Ref<Engine::SceneObject>& playerFx);

}  // namespace BuyWindow
