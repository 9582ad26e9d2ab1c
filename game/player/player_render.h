#pragma once
// The vehicle's look: spawns the model, binds the cleaner trigger under the box anchor and pulls
// every piece of rubbish it touches into the carried stack.
#include <cstdint>

#include "framework/runtime/physics/collider_listener.h"
#include "game/player/player_base.h"

class Forklift;
class Rubbish;
class StackList;

class PlayerRender : public PlayerBase {
public:
    Engine::Ref<Engine::Transform> RenderTrans;
    Engine::Ref<Engine::SceneObject> DefaultTemplate;
    Engine::Ref<::Forklift> Forklift;
    Engine::Ref<Engine::SceneObject> RenderInstance;
    Engine::Ref<Veko::Physics::ColliderListener> CleanerListener;
    Engine::Ref<::StackList> StackList;

    bool HasCleaner() const { return CleanerListener && StackList; }

    void InitComponent() override;
    void RefreshRender(const Engine::Ref<Engine::SceneObject>& renderTemplate);
    // Point looks: none in this game.
    void RefreshRender(int32_t point) { (void)point; }
    void DeSpawnRenderer();
    void CacheCleaner();
    void OnRubbishEnter(Engine::Ref<Rubbish> rubbish);
};
