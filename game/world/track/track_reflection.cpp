// The track's blocks and paths under plain names, for level and block templates.
#include <rttr/registration.h>

#include "game/world/track/level_block.h"
#include "game/world/track/level_path_line.h"
#include "game/world/track/level_path_spline.h"
#include "game/world/track/path_follower.h"
#include "platform/engine/component_registry.h"

RTTR_REGISTRATION {
    Engine::RegisterComponent<LevelPath>("LevelPath").property("Width", &LevelPath::Width);
    Engine::RegisterComponent<LevelPathLine>("LevelPathLine")
        .property("Start", &LevelPathLine::Start)
        .property("End", &LevelPathLine::End);
    Engine::RegisterComponent<LevelPathSpline>("LevelPathSpline");
    Engine::RegisterComponent<LevelBlock>("LevelBlock").property("PathList", &LevelBlock::PathList);
    Engine::RegisterComponent<PathFollower>("PathFollower");
}
