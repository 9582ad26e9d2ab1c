// Stand-in registrations of the level, land and rubbish.
#include <rttr/registration.h>

#include "game/world/land.h"
#include "game/world/level.h"
#include "game/world/rubbish.h"
#include "platform/engine/component_registry.h"

RTTR_REGISTRATION {
    Engine::RegisterComponent<Level>("Level");
    Engine::RegisterComponent<Land>("Land");
    Engine::RegisterComponent<Rubbish>("Rubbish");
}
