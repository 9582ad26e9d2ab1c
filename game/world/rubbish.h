#pragma once
// Stand-in: a piece of rubbish as the culling pass and the cleaner call it.
#include "game/core/game_entity.h"
#include "game/core/layer_setting.h"
#include "platform/physics/physics_types.h"

class Land;

class Rubbish : public GameEntity<> {
public:
    float Scale = 1.0f;
    Engine::Ref<::Land> Land;
    bool IsKinematic = false;
    Engine::CollisionDetectionMode CollisionDetectionMode = Engine::CollisionDetectionMode::ContinuousDynamic;
    Engine::LayerMask LayerMask;
    bool IsShow = false;

    void Show();
    void Hide();

    void SetPhysic() {
        SceneObject()->Layer(LayerIndex());
        if (!Rigidbody) return;
        if (CollisionDetectionMode == Engine::CollisionDetectionMode::ContinuousSpeculative) {
            Rigidbody->IsKinematic(IsKinematic);
            Rigidbody->CollisionDetectionMode(CollisionDetectionMode);
        } else {
            Rigidbody->CollisionDetectionMode(CollisionDetectionMode);
            Rigidbody->IsKinematic(IsKinematic);
        }
    }
    void DisablePhysics(bool isKinematic) {
        IsKinematic = isKinematic;
        LayerMask = LayerSetting::Ins ? LayerSetting::Ins->RubbishRecycle : Engine::LayerMask();
        CollisionDetectionMode = isKinematic ? Engine::CollisionDetectionMode::ContinuousSpeculative
                                             : Engine::CollisionDetectionMode::Discrete;
        SetPhysic();
    }

private:
    int32_t LayerIndex() const {
        const uint32_t mask = static_cast<uint32_t>(LayerMask.Value());
        int32_t layer = 0;
        for (int32_t i = 0; i < 32; ++i)
            if (mask & (1u << i)) layer = i;
        return layer;
    }
};
