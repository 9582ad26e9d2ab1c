/*
 * Turns the contact of the user's player into a phase change; other players are ignored.
 */
#include "game/items/item_change_game_phase.h"

#include "game/core/game_manager.h"
#include "game/player/player_state.h"
#include "platform/lang/exceptions.h"

void ItemChangeGamePhase::OnTargetEffect(Engine::Ref<::Player> player) {
    if (!player || !player->IsPlayer()) return;
    GameManager* game = Game();
    // The throw ends only this action; RunEffect contains it and carries on.
    if (game == nullptr) throw Engine::NullReferenceException("ItemChangeGamePhase: no game manager in the scene.");
    GameArgs args;
    args.reserve(Args.size());
    for (const Engine::String& arg : Args) args.emplace_back(arg);
    game->Enter(GamePhase, args);
}
