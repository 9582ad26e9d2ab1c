#pragma once
// Rubbish pieces for the bin tests: spawned from "Rubbish" and listed on their land, as a truck
// dump leaves them.
#include "game/world/land.h"
#include "game/world/rubbish.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace ItemsTest {

class RubbishPieces {
public:
    Engine::Ref<Rubbish> Spawn(const Engine::Ref<Land>& land) {
        if (!template_) {
            template_ = Engine::SceneObject::Create("PieceTemplate");
            template_->SetActive(false);
            template_->AddComponent<Engine::BoxCollider>();
            template_->AddComponent<Engine::Rigidbody>();
            template_->AddComponent<Rubbish>();
        }
        auto piece = GameEntity<>::RubbishPool().Spawn<Rubbish>(template_);
        piece->Land = land;
        land->RubbishList.push_back(piece);
        return piece;
    }

private:
    Engine::Ref<Engine::SceneObject> template_;
};

}  // namespace ItemsTest
