#pragma once
// The vehicle model: wheels, and the box of the current box level on the box anchor.
#include "game/world/car.h"

class Forklift : public Car {
public:
    // Where the box sits; the cleaner trigger and the stack live under it, beside the box.
    Engine::Ref<Engine::Transform> BoxTrans;
    bool SpawnBox = false;
    Engine::Ref<Engine::SceneObject> BoxInstance;

    // The box of the saved box level (ArgumentOutOfRangeException outside GeneralSetting.BoxList);
    // also run on every UpgradeBox event.
    void RefreshBox();
};
