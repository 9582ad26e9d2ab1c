#pragma once
// A truck that brings rubbish to a land: spawned at the first route point, it drives from point to
// point as each next one becomes free, turns at the last, waits for room, tips its load while
// real pieces appear on the land, lowers the load, drives off along -X and returns to its pool.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/world/car.h"
#include "platform/engine/routine.h"
#include "tween/engine/swoop_animation.h"

class Land;
class TruckPoint;

class Truck : public Car {
public:
    Engine::Ref<Veko::Mirel::SwoopAnimation> DumpAnimation;
    Engine::Ref<Engine::Transform> RubbishTrans;
    int32_t ShowRubbishCount = 0;
    float ShowRubbishScale = 1.0f;
    int32_t RubbishCount = 0;
    float DumpDuration = 0.0f;
    float MoveSpeed = 0.0f;
    float ExitDistance = 0.0f;
    Engine::Ref<Engine::SceneObject> DumpFx;
    Engine::Ref<::Land> Land;
    int32_t PointIndex = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> ShowRubbishList;

    void Update() override { Car::Update(); }
    void OnDisable() override;

    Engine::Vector3 RubbishSpawnSize() const;
    bool FinishMove() const;
    Engine::Ref<TruckPoint> CurrentPoint() const;
    Engine::Ref<TruckPoint> NextPoint() const;

    void Init();
    void DumpRubbish();
    void SpawnShowRubbish();
    Engine::Vector3 GetSpawnRubbishPosition() const;

    // Pieces per frame (n) and frames (k) of one dump; n below 1 is taken as 1.
    struct DumpBatches {
        int32_t PerFrame = 0;
        int32_t Frames = 0;
        bool Mended = false;
    };
    static DumpBatches GetDumpBatches(float dumpDuration, int32_t rubbishCount);

private:
    Engine::Routine Route();
    Engine::Routine Unload();
    Engine::Routine Create();
};
