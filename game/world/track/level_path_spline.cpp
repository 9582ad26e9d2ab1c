/*
 * Answers points, directions and distances along a spline component. Init has to run first,
 * because the queries use the Path and Length it stores. Without a spline they fall back to fixed
 * values instead of failing.
 */
#include "game/world/track/level_path_spline.h"

using Engine::Vector3;

void LevelPathSpline::Init() {
    Path = GetComponent<Engine::Spline>();
    if (!Path) {
        Warning(Engine::String("LevelPathSpline '") + SceneObject()->Name() + Engine::String("' has no spline."));
        Length = 0.0f;
        return;
    }
    // Rebuilt before measuring, so that Length matches the current shape of the spline.
    Path->RebuildImmediate();
    Length = Path->CalculateLength(0.0, 1.0);
}

Vector3 LevelPathSpline::GetPositionByFactor(float factor) const {
    if (!Path) return Vector3::Zero();
    return Path->Evaluate(factor).Position;
}

Vector3 LevelPathSpline::GetForward(float factor) const {
    if (!Path) return Vector3::Forward();
    return Path->Evaluate(factor).Forward;
}

LevelPath::DistanceResult LevelPathSpline::GetPositionByDistance(float distance) const {
    // Without a spline Length is 0 after Init, so a positive distance finishes at once and all of
    // it is overflow.
    if (distance > Length) return {true, GetPositionByFactor(1.0f), distance - Length};
    if (!Path) return {false, Vector3::Zero(), 0.0f};
    // Travel turns a distance into a spline factor, which need not grow evenly with distance.
    return {false, GetPositionByFactor(static_cast<float>(Path->Travel(0.0, distance))), 0.0f};
}

void LevelPathSpline::OnDrawGizmos() {
    Engine::Gizmos::Color(Engine::Color::Red());
    constexpr int segments = 100;
    for (int i = 0; i < segments; ++i)
        Engine::Gizmos::DrawLine(GetPositionByFactor(static_cast<float>(i) / segments),
                                 GetPositionByFactor(static_cast<float>(i + 1) / segments));
}
