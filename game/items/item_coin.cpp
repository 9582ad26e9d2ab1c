/*
 * Starts a coin flight for the user's player and leaves the saving to each coin's arrival.
 */
#include "game/items/item_coin.h"

#include "game/core/save_manager.h"
#include "game/player/player_state.h"
#include "game/ui/ui_fly_coin.h"
#include "game/ui/ui_game.h"
#include "platform/lang/exceptions.h"

void ItemCoin::OnTargetEffect(Engine::Ref<::Player> player) {
    if (!player || !player->IsPlayer()) return;
    if (!UIFlyCoin::Ins) throw Engine::NullReferenceException("ItemCoin: no coin flight (UIFlyCoin) in the scene.");
    if (!UIGame::Ins || !UIGame::Ins->FlyCoinStart)
        throw Engine::NullReferenceException("ItemCoin: the game window has no coin start (FlyCoinStart).");
    const Engine::Vector3 start = UIGame::Ins->FlyCoinStart->Position();
    UIFlyCoin::Ins->Fly(UIFlyCoin::Coin, start, Value, [] {
        // Runs once per arriving coin, so Value 5 adds 5 in total. The save is looked up at that
        // moment, and a coin landing without one adds nothing.
        if (SaveManager* save = Save(); save != nullptr && save->Data) save->Data->Coin += 1;
    }, nullptr);
}
