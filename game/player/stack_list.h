#pragma once
// The pile carried on the vehicle's box: entries laid out in a grid of slots, layer above layer,
// swaying with the stack's recent travel (the higher an entry, the further it leans, sinks and
// tilts, as the curves say). No capacity limit.
#include <cstdint>
#include <deque>
#include <vector>

#include "game/core/game_entity.h"
#include "platform/math/animation_curve.h"
#include "platform/math/vector2_int.h"

class StackList : public GameEntity<> {
public:
    Engine::Ref<GameEntity<>> Template;
    Engine::Vector3 Size;
    Engine::Vector2Int Grid{1, 1};
    float Scale = 1.0f;
    bool EnableInertia = false;
    Engine::AnimationCurve OffsetCurve;
    float MaxOffset = 0.0f;
    Engine::AnimationCurve HeightCurve;
    float MaxHeight = 0.0f;
    Engine::AnimationCurve RotateCurve;
    float MaxRotate = 0.0f;
    // Smoothed travel at which the sway is full; at 0 or below there is no sway.
    float MaxDistance = 0.0f;
    int32_t EffectFrame = 0;
    float EffectSpeed = 0.0f;
    float SpreadForce = 0.0f;

    // Bottom first.
    std::vector<Engine::Ref<GameEntity<>>> List;
    bool Active = false;

    int32_t Count() const { return static_cast<int32_t>(List.size()); }

    // Hands every entry to the "Game" pool (which ignores what it did not spawn) and empties the list.
    void Init();
    // A child of the stack at Scale, kinematic; the next physics step places it.
    void Add(const Engine::Ref<GameEntity<>>& instance);
    void Add(int32_t count);
    void Remove(int32_t count);
    void Remove(const Engine::Ref<GameEntity<>>& instance);
    // The local slot of entry index.
    Engine::Vector3 GetMoneyPosition(int32_t index) const;
    // Stops the sway and blows the entries apart.
    void Spread();

    void FixedUpdate() override;
    // One sway step (what the physics step runs while Active).
    void Sway();

    Engine::Vector3 CurrentDirection() const { return _currentDirection; }

private:
    std::deque<Engine::Vector3> _positionList;
    Engine::Vector3 _currentDirection;
    bool warnedDistance_ = false;
};
