#pragma once
// A path along the spline component of its own object.
#include "game/world/track/level_path.h"
#include "platform/spline/spline.h"

class LevelPathSpline : public LevelPath {
public:
    // Found on the same object by Init.
    Engine::Ref<Engine::Spline> Path;

    Engine::Vector3 StartPosition() const override { return GetPositionByFactor(0.0f); }
    using LevelPath::StartPosition;
    Engine::Vector3 EndPosition() const override { return GetPositionByFactor(1.0f); }
    using LevelPath::EndPosition;
    Engine::Vector3 StartForward() const override { return GetForward(0.0f); }
    using LevelPath::StartForward;
    Engine::Vector3 EndForward() const override { return GetForward(1.0f); }
    using LevelPath::EndForward;

    // Takes the spline, rebuilds its samples and measures it; CurrentPosition stays as it is.
    void Init() override;
    // The zero vector without a spline.
    Engine::Vector3 GetPositionByFactor(float factor) const override;
    // Finished only past Length: at d = Length the point is the end, not yet finished.
    DistanceResult GetPositionByDistance(float distance) const override;
    // The unit forward vector without a spline.
    virtual Engine::Vector3 GetForward(float factor) const;

    void OnDrawGizmos() override;
};
