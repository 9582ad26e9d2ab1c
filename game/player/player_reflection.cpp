// Stand-in registrations of the player.
#include <rttr/registration.h>

#include "game/player/player.h"
#include "platform/engine/component_registry.h"

RTTR_REGISTRATION {
    Engine::RegisterComponent<PlayerState>("PlayerState");
    Engine::RegisterComponent<Player>("Player");
}
