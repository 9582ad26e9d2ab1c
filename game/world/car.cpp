/*
 * Turns the wheels about their own X axis at a frame-independent rate: 360 degrees per second over
 * 0.02 s gives 7.2 degrees.
 */
#include "game/world/car.h"

void Car::Update() {
    if (!ActiveWheel) return;
    const float angle = WheelSpeed * DeltaTime();
    for (const auto& wheel : Wheels) wheel->Rotate(Engine::Vector3(angle, 0.0f, 0.0f), Engine::Space::Self);
}
