#pragma once
// A row of stripes that flash one after another: each flash tweens a float material property of
// one stripe from its rest value to its flash value and back, through a property block, so the
// stripes' materials stay shared and untouched.
#include <cstdint>
#include <vector>

#include "game/core/game_entity.h"
#include "game/world/track/rainbow_data.h"
#include "platform/math/vector2.h"
#include "platform/ui/editor_event.h"

class EndlessRainbow : public GameEntity<> {
public:
    Engine::Ref<Engine::Transform> StartPos;
    Engine::Ref<Engine::Transform> FollowDummy;
    Engine::Ref<Engine::Transform> RendererTrans;
    int32_t MaterialIndex = 0;
    // A float property of the stripes' material.
    Engine::String MaterialProperty;
    // x the rest value, y the flash value.
    Engine::Vector2 MaterialValue;
    // Seconds of one flash, there and back.
    float Duration = 0.0f;
    float StartValue = 1.0f;
    float IntervalValue = 0.2f;
    std::vector<RainbowData> RainbowList;
    Engine::EditorEvent<RainbowData> OnRainbow;

    // The base creation step, then every stripe's Index is its list position.
    void Awake() override;
    // Authoring step: the list rebuilt from the renderers under RendererTrans, in hierarchy
    // order, entry i valued StartValue + IntervalValue * i.
    void Cache();
    // Flashes the stripe at index (clamped to the list) and raises OnRainbow with it.
    // ArgumentOutOfRangeException when the list is empty.
    void Animation(int32_t index);
};
