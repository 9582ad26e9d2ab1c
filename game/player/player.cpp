#include "game/player/player.h"

#include "game/core/settings.h"

void Player::Init() {
    Position(GeneralSetting::Ins()->PlayerSpawnPos);
    Forward(Engine::Vector3(-1.0f, 0.0f, 0.0f));
}
