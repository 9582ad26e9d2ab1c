/*
 * Hands the frame's delta to UpdateImpl while the gate is open; a missing State keeps it closed.
 */
#include "game/player/player_control.h"

#include "game/player/player_state.h"

bool PlayerControl::InputAllowed() const { return IsGaming() && State && State->EnableInput; }

void PlayerControl::Update() {
    if (InputAllowed()) UpdateImpl(DeltaTime());
}
