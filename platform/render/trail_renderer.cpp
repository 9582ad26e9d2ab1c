#include "platform/render/trail_renderer.h"

#include <string>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/lang/exceptions.h"

namespace Engine {
namespace {
std::vector<Ref<TrailRenderer>>& Trails() {
    static std::vector<Ref<TrailRenderer>> all;
    return all;
}
// Trails sample every frame, with or without a camera drawing; a second PrepareFrame in the same
// frame (from a camera) finds nothing new to record.
void EnsureHook() {
    static const bool installed = [] {
        Host::AddHook(HostPhase::Render, [] {
            auto& all = Trails();
            std::erase_if(all, [](const Ref<TrailRenderer>& t) { return !t; });
            for (const Ref<TrailRenderer>& t : std::vector<Ref<TrailRenderer>>(all))
                if (TrailRenderer* p = t.Get()) p->PrepareFrame();
        });
        return true;
    }();
    (void)installed;
}
}  // namespace

void TrailRenderer::ComponentAwake() {
    EnsureHook();
    Trails().push_back(Ref<TrailRenderer>(this));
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
    if (autodestruct_ && had && points_.empty()) {
        Object::Destroy(SceneObject());
        return;
    }
    if (emitting_) {
        const Vector3 here = Owner().TransformRef().Position();
        if (points_.empty() || Vector3::Distance(points_.back().Position, here) >= minVertexDistance_) AddPosition(here);
    }
}

Engine::Bounds TrailRenderer::LocalBounds() const {
    if (points_.empty()) return Engine::Bounds();
    const Engine::Transform& t = Owner().TransformRef();
    Engine::Bounds b(t.InverseTransformPoint(points_.front().Position), Vector3::Zero());
    for (const Point& p : points_) b.Encapsulate(t.InverseTransformPoint(p.Position));
    return b;
}
}  // namespace Engine
