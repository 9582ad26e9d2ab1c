/*
 * Keeps one process-wide list of virtual cameras and computes their poses. Waking adds a camera to
 * the list, enabling gives it a growing number and marks it fresh, and destruction removes it.
 * AllLive filters and sorts the list for the brain, which then calls UpdateState on the entries.
 */
#include "platform/vcam/virtual_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Engine {
namespace {
std::vector<Ref<VirtualCamera>>& Registry() {
    static std::vector<Ref<VirtualCamera>> all;
    return all;
}
uint64_t NextActivation() {
    static uint64_t counter = 0;
    return ++counter;
}
// Exponential step, independent of the frame rate for a fixed goal: from 0 to 10 with damping 1, a
// dt of 0.5 gives 3.93 and a second one 6.32, the same as a single dt of 1. Zero damping is tested
// first, so it snaps even when dt is 0.
float Approach(float from, float to, float damping, float dt) {
    if (damping <= 0.0f) return to;
    if (dt <= 0.0f) return from;
    return from + (to - from) * (1.0f - std::exp(-dt / damping));
}
}  // namespace

void VirtualCamera::Damping(Vector3 value) noexcept {
    damping_ = Vector3(std::max(0.0f, value.X), std::max(0.0f, value.Y), std::max(0.0f, value.Z));
}

void VirtualCamera::ComponentAwake() {
    Registry().push_back(Ref<VirtualCamera>(this));
    const Engine::Transform& t = Owner().TransformRef();
    position_ = t.Position();
    rotation_ = t.Rotation();
}

void VirtualCamera::ComponentEnabled() {
    // Enabling again draws a new number, which puts the camera ahead of others with equal
    // priority.
    liveSince_ = NextActivation();
    fresh_ = true;
}

void VirtualCamera::ComponentDestroyed() {
    std::erase_if(Registry(), [this](const Ref<VirtualCamera>& c) { return !c || c.Get() == this; });
}

std::vector<Ref<VirtualCamera>> VirtualCamera::AllLive() {
    auto& all = Registry();
    std::erase_if(all, [](const Ref<VirtualCamera>& c) { return !c; });
    // A separate list, so callbacks during the updates can change the registry without disturbing
    // the caller's loop.
    std::vector<Ref<VirtualCamera>> live;
    for (const Ref<VirtualCamera>& c : all)
        if (c->IsLive()) live.push_back(c);
    // Priorities 10, 20, 10 with activation numbers 1, 2, 3 come out as second, third, first.
    std::stable_sort(live.begin(), live.end(), [](const Ref<VirtualCamera>& a, const Ref<VirtualCamera>& b) {
        if (a->priority_ != b->priority_) return a->priority_ > b->priority_;
        return a->liveSince_ > b->liveSince_;
    });
    return live;
}

Ref<VirtualCamera> VirtualCamera::HighestPriorityLive() {
    std::vector<Ref<VirtualCamera>> live = AllLive();
    return live.empty() ? Ref<VirtualCamera>() : live.front();
}

void VirtualCamera::UpdateState(float dt) {
    Engine::Transform& t = Owner().TransformRef();
    if (!fresh_) {  // someone may have moved the camera by hand since the last update
        position_ = t.Position();
        rotation_ = t.Rotation();
    }
    if (Engine::Transform* f = follow_.Get()) {
        const Vector3 goal = f->Position() + followOffset_;
        if (fresh_) {
            position_ = goal;
        } else {
            position_ = Vector3(Approach(position_.X, goal.X, damping_.X, dt), Approach(position_.Y, goal.Y, damping_.Y, dt),
                                Approach(position_.Z, goal.Z, damping_.Z, dt));
        }
    } else {
        position_ = t.Position();
    }
    if (Engine::Transform* l = lookAt_.Get()) {
        // Uses the position just computed, so the follow step must come first.
        const Vector3 dir = l->Position() - position_;
        // A target within about a millionth of a unit gives no usable direction; the rotation
        // stays as it was.
        if (dir.SqrMagnitude() > 1e-12f) rotation_ = Quaternion::LookRotation(dir);
    } else {
        rotation_ = t.Rotation();
    }
    // The damped pose written here is where the next update starts.
    t.Position(position_);
    t.Rotation(rotation_);
    fresh_ = false;
}
}  // namespace Engine
