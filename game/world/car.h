#pragma once
// The wheeled base of the trucks and the player's forklift: spins its wheels while driving.
#include <vector>

#include "game/core/game_entity.h"

class Car : public GameEntity<> {
public:
    float WheelSpeed = 0.0f;  // degrees per second
    std::vector<Engine::Ref<Engine::Transform>> Wheels;
    bool ActiveWheel = false;

    void Update() override;
};
