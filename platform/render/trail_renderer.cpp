/*
 * Keeps the recent path of a moving object as a list of timed points. Each awake trail joins a
 * shared registry whose pre-render callback runs PrepareFrame, which expires old points, may
 * destroy the object, and then adds at most one new point. The bounds and position reads work on
 * that same list.
 */
#include "platform/engine/phase_registry.h"
#include "platform/render/trail_renderer.h"

#include <string>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/lang/exceptions.h"

namespace Engine {
namespace {
// Trails sample every frame, with or without a camera drawing; a second PrepareFrame in the same
// frame (from a camera) finds nothing new to record.
PhaseRegistry<TrailRenderer>& Trails() {
    static PhaseRegistry<TrailRenderer> trails(HostPhase::PreRender, [](TrailRenderer& t) { t.PrepareFrame(); });
    return trails;
}
}  // namespace

void TrailRenderer::ComponentAwake() {
    Trails().Add(*this);
}

Vector3 TrailRenderer::GetPosition(int32_t index) const {
    if (index < 0 || index >= PositionCount())
        throw ArgumentOutOfRangeException("index", String("Index out of bounds: the trail has " + std::to_string(PositionCount()) + " positions."));
    return points_[static_cast<size_t>(index)].Position;
}

void TrailRenderer::AddPosition(Vector3 position) { points_.push_back({position, Engine::Time::TimeAsDouble()}); }

void TrailRenderer::PrepareFrame() {
    if (!IsActiveAndEnabled()) return;
    const double now = Engine::Time::TimeAsDouble();
    const bool had = !points_.empty();
    std::erase_if(points_, [&](const Point& p) { return now - p.Born >= time_; });
    // had limits this to a trail that just lost its last point; one that has recorded nothing yet
    // keeps its object.
    if (autodestruct_ && had && points_.empty()) {
        Object::Destroy(SceneObject());
        return;
    }
    if (emitting_) {
        const Vector3 here = Owner().TransformRef().Position();
        // Distance counts from the last kept point, so slow movement adds up: with a minimum of
        // 0.1, steps of 0.06 record at 0.12.
        if (points_.empty() || Vector3::Distance(points_.back().Position, here) >= minVertexDistance_) AddPosition(here);
    }
}

Engine::Bounds TrailRenderer::LocalBounds() const {
    if (points_.empty()) return Engine::Bounds();
    const Engine::Transform& t = Owner().TransformRef();
    // Starts at a real point so the local origin is not pulled into the box.
    Engine::Bounds b(t.InverseTransformPoint(points_.front().Position), Vector3::Zero());
    for (const Point& p : points_) b.Encapsulate(t.InverseTransformPoint(p.Position));
    return b;
}
}  // namespace Engine
