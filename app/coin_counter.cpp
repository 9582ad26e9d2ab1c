/*
 * Keeps a UI text in step with the saved coin count. Attach finds the text in the game window and
 * puts the component on it; Awake then caches the text for LateUpdate to write.
 */
#include "app/coin_counter.h"

#include "app/game_reading.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/lang/convert.h"
#include "platform/lang/culture_info.h"
#include "platform/ui/text.h"

namespace VekoApp {

void CoinCounter::Awake() { text_ = SceneObject()->GetComponent<Engine::Text>(); }

void CoinCounter::LateUpdate() {
    const int32_t coins = GameReading::Coins();
    // shown_ starts at -1, so a first count of 0 is still written; after that an unchanged count
    // sets no text.
    if (!text_ || coins == shown_) return;
    shown_ = coins;
    text_->SetText(Engine::Convert::ToString(coins, Engine::CultureInfo::InvariantCulture()));
}

bool CoinCounter::Attach() {
    UIController* ui = GameEntity<>::UI();
    if (!ui) return false;
    const Engine::Ref<UIGame> game = ui->GetWindow<UIGame>();
    if (!game) return false;
    const Engine::Ref<Engine::Transform> counter = game->Transform()->Find("CoinText");
    if (!counter || !counter->SceneObject()->GetComponent<Engine::Text>()) return false;
    // The check keeps a repeated Attach from adding a second counter.
    if (!counter->SceneObject()->GetComponent<CoinCounter>()) counter->SceneObject()->AddComponent<CoinCounter>();
    return true;
}

}  // namespace VekoApp

RTTR_REGISTRATION { Engine::RegisterComponent<VekoApp::CoinCounter>("VekoApp.CoinCounter"); }
