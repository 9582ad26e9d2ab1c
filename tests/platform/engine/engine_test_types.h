#pragma once
// Component classes registered for reflection in engine_test_reflection.cpp.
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

}  // namespace EngineTest
