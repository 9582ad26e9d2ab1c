#pragma once
// A piece of rubbish: a pooled physics body that belongs to one land and, while shown, carries one
// pooled model. Only pieces near the player are shown; a hidden piece is inactive and has no
// model but still belongs to its land. Main thread only.
#include <cstdint>

#include "game/core/game_entity.h"
#include "platform/math/layer_mask.h"
#include "platform/physics/physics_types.h"

class Land;

class Rubbish : public GameEntity<> {
public:
    float Scale = 1.0f;
    Engine::Ref<::Land> Land;
    int32_t TemplateIndex = 0;
    Engine::Ref<Engine::SceneObject> RenderInstance;
    bool IsKinematic = false;
    Engine::CollisionDetectionMode CollisionDetectionMode = Engine::CollisionDetectionMode::ContinuousDynamic;
    Engine::LayerMask LayerMask;
    bool IsShow = false;

    // Prepares a freshly spawned piece: rubbish layer, a random model, shown.
    void Init();
    void Show();
    void Hide();
    void SetPhysic();
    // Lying on its land: rubbish layer, dynamic, discrete, at rest.
    void EnablePhysics();
    // Taken by the player or a bin: recycle layer.
    void DisablePhysics(bool isKinematic);
    // Drops the model reference without returning the model: used when the piece goes back to
    // its pool after a level start has already parked every model (it may serve another piece).
    void ForgetRender();
};
