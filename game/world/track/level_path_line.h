#pragma once
// A straight path between two marker transforms.
#include "game/world/track/level_path.h"

class LevelPathLine : public LevelPath {
public:
    Engine::Ref<Engine::Transform> Start;
    Engine::Ref<Engine::Transform> End;

    Engine::Vector3 StartPosition() const override { return GetPositionByFactor(0.0f); }
    using LevelPath::StartPosition;
    Engine::Vector3 EndPosition() const override { return GetPositionByFactor(1.0f); }
    using LevelPath::EndPosition;
    // Both ends face along the line (not normalised).
    Engine::Vector3 StartForward() const override { return EndPosition() - StartPosition(); }
    using LevelPath::StartForward;
    Engine::Vector3 EndForward() const override { return EndPosition() - StartPosition(); }
    using LevelPath::EndForward;

    void Init() override;
    // Unclamped; the zero vector while a marker is unset.
    Engine::Vector3 GetPositionByFactor(float factor) const override;
    // Finished from d = Length on.
    DistanceResult GetPositionByDistance(float distance) const override;

    void OnDrawGizmos() override;
};
