/*
 * Registers the shared test types with the reflection system under the names that texts and
 * name-based calls use, and defines a coroutine for routine tests. Registration runs at static
 * initialization, so linking this code in is enough.
 */
#include "engine_test_types.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/held_class.h"

// Runs in two parts: "Blink" is recorded before the yield, and "Blink2" only once the routine is
// resumed. A routine stopped in between leaves just the first entry.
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

    rttr::registration::class_<PlanStep>("PlanStep")
        .property("Target", &PlanStep::Target)
        .property("Weight", &PlanStep::Weight);
    Engine::RegisterHeldClass<PlanAction>("PlanAction").property("Order", &PlanAction::Order);
    Engine::RegisterHeldClass<MoveAction>("MoveAction")
        .property("Goal", &MoveAction::Goal)
        .property("Via", &MoveAction::Via);
    Engine::RegisterHeldClass<Plan>("Plan")
        .property("Steps", &Plan::Steps)
        .property("Actions", &Plan::Actions)
        .property("Fallback", &Plan::Fallback)
        .property("Note", &Plan::Note);
    Engine::RegisterComponent<Planner>("Planner")
        .property("Current", &Planner::Current)
        .property("Spare", &Planner::Spare);
}
