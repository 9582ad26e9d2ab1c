#include "engine_test_types.h"
#include "platform/engine/component_registry.h"

Engine::Routine EngineTest::Pawn::Blink() {
    Heard.push_back("Blink");
    co_yield nullptr;
    Heard.push_back("Blink2");
}

RTTR_REGISTRATION {
    using namespace EngineTest;
    Engine::RegisterComponent<Pawn>("Pawn")
        .property("Health", &Pawn::Health)
        .property("Title", &Pawn::Title)
        .property("Weapon", &Pawn::Weapon)
        .property("Home", &Pawn::Home)
        .property("Buddy", &Pawn::Buddy)
        .property("Path", &Pawn::Path)
        .method("OnHit", &Pawn::OnHit)
        .method("Ping", &Pawn::Ping);
    Engine::RegisterRoutine("Blink", &Pawn::Blink);
    Engine::RegisterComponent<Hero>("Hero");
}
