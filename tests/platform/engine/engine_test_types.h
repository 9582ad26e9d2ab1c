#pragma once
// Component classes registered for reflection in engine_test_reflection.cpp.
#include <rttr/rttr_enable.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/lang/string.h"

namespace EngineTest {

class Pawn : public Engine::ScriptComponent {
public:
    int32_t Health = 10;
    Engine::String Title = "pawn";
    Engine::Ref<Engine::Transform> Weapon;         // inside the tree: remapped
    Engine::Ref<Engine::SceneObject> Home;         // outside the tree: kept
    Engine::Ref<Pawn> Buddy;                       // a component of the tree
    std::vector<Engine::Ref<Engine::Transform>> Path;
    int32_t Unsaved = 0;                           // not registered: not copied
    std::vector<std::string> Heard;
    void OnHit(int32_t damage) {
        Health -= damage;
        Heard.push_back("OnHit");
    }
    void Ping() { Heard.push_back("Ping"); }
    Engine::Routine Blink();
};

// Found as a Pawn by polymorphic lookups.
class Hero : public Pawn {};

// Held data for deep clones: a plan holds a list of step records and polymorphic actions.
struct PlanStep {
    Engine::Ref<Engine::Transform> Target;
    float Weight = 0.0f;
};

struct PlanAction {
    virtual ~PlanAction() = default;
    int32_t Order = 0;
    RTTR_ENABLE()
};

struct MoveAction : PlanAction {
    Engine::Ref<Engine::SceneObject> Goal;
    std::vector<PlanStep> Via;
    RTTR_ENABLE(PlanAction)
};

struct Plan {
    std::vector<PlanStep> Steps;
    std::vector<std::shared_ptr<PlanAction>> Actions;
    std::shared_ptr<Plan> Fallback;
    std::shared_ptr<std::string> Note;  // not a held class: stays shared
};

class Planner : public Engine::Component {
public:
    std::shared_ptr<Plan> Current;
    std::shared_ptr<Plan> Spare;  // null stays null
};

}  // namespace EngineTest
