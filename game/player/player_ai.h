#pragma once
#include "game/player/player_base.h"

// The part an AI player would drive; it has nothing of its own.
class PlayerAi : public PlayerBase {};
