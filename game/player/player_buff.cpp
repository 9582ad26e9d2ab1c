/*
 * Hands the manager the player entity as buff target, then passes on the frame's delta.
 */
#include "game/player/player_buff.h"

void PlayerBuff::InitComponent() { BuffManager->Init(Self); }

void PlayerBuff::Update() {
    if (IsGaming()) BuffManager->Update(DeltaTime());
}
