#pragma once
// One point of a land's truck route; held by at most one truck.
#include "game/core/game_entity.h"

class Truck;

class TruckPoint : public GameEntity<> {
public:
    Engine::Ref<::Truck> Truck;
    bool IsEmpty() const { return !Truck; }
};
