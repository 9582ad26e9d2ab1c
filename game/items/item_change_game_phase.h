#pragma once
// Enters a game phase, with its arguments, when the user's player touches it.
#include <vector>

#include "game/core/game_phase_handler.h"
#include "game/items/item_base.h"
#include "game/player/player.h"

class ItemChangeGamePhase : public ItemBase<Player> {
public:
    GamePhaseType GamePhase = GamePhaseType::None;
    // Reach the phase as boxed strings.
    std::vector<Engine::String> Args;

    // Without a game manager, or for a phase without a handler, the effect fails (logged).
    void OnTargetEffect(Engine::Ref<::Player> player) override;
};
