#include "game/world/track/level_path_line.h"

using Engine::Vector3;

void LevelPathLine::Init() {
    CurrentPosition = GetPositionByFactor(0.0f);
    Length = Vector3::Distance(StartPosition(), EndPosition());
}

Vector3 LevelPathLine::GetPositionByFactor(float factor) const {
    if (!Start || !End) return Vector3::Zero();
    return Vector3::LerpUnclamped(Start->Position(), End->Position(), factor);
}

LevelPath::DistanceResult LevelPathLine::GetPositionByDistance(float distance) const {
    // A line of no length is over at once (d / 0 would give a point of NaNs at d = 0).
    const float factor = Length > 0.0f ? distance / Length : 1.0f;
    if (factor >= 1.0f) return {true, EndPosition(), distance - Length};
    return {false, GetPositionByFactor(factor), 0.0f};
}

void LevelPathLine::OnDrawGizmos() {
    Engine::Gizmos::Color(Engine::Color::Red());
    Engine::Gizmos::DrawLine(GetPositionByFactor(0.0f), GetPositionByFactor(1.0f));
}
