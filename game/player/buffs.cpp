/*
 * Both buffs act by writing to the target's State part: one adds an amount to the speed factor and
 * later subtracts it, the other raises and clears a flag.
 */
#include "game/player/buff_invincible.h"
#include "game/player/buff_shift.h"
#include "game/player/player.h"
#include "game/player/player_state.h"
#include "platform/lang/collections.h"

float BuffShift::SpeedChange() const { return Engine::ArrayAt(Args, 0); }
void BuffShift::StartImpl() { Target->State->SpeedMultiply += SpeedChange(); }
// Reads Args again, so they must not change while the buff runs.
void BuffShift::EndImpl() { Target->State->SpeedMultiply -= SpeedChange(); }

void BuffInvincible::StartImpl() { Target->State->IsInvincible = true; }
void BuffInvincible::EndImpl() { Target->State->IsInvincible = false; }
