#include "game/player/player_base.h"

#include "game/player/player_state.h"

void PlayerBase::CacheComponent() {
    ComponentBase<PlayerBase>::CacheComponent();
    State = SceneObject()->GetComponent<PlayerState>();
}
