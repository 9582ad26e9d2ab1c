#pragma once
// A virtual camera: a named pose that a CameraBrain copies onto the rendering camera while this
// one is the brain's active camera (the highest Priority among the live ones; on a tie the one
// that went live last). It renders nothing itself.
//
// Pose: with a Follow target the position is the target's world position plus FollowOffset
// (world axes), approached with Damping (seconds per axis; 0 snaps); without one it stays where
// its transform is. With a LookAt target it turns to face the target, else it keeps its
// transform's rotation. The pose is written to the camera's own transform. A camera that has
// just gone live snaps to its pose in its first update (there is no previous pose to damp from).
#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace Engine {
class Transform;

class VirtualCamera : public Behaviour {
public:
    int32_t Priority() const noexcept { return priority_; }
    void Priority(int32_t value) noexcept { priority_ = value; }
    Ref<Engine::Transform> Follow() const { return follow_; }
    void Follow(Ref<Engine::Transform> value) { follow_ = std::move(value); }
    Ref<Engine::Transform> LookAt() const { return lookAt_; }
    void LookAt(Ref<Engine::Transform> value) { lookAt_ = std::move(value); }
    Vector3 FollowOffset() const noexcept { return followOffset_; }
    void FollowOffset(Vector3 value) noexcept { followOffset_ = value; }
    // Seconds to close about 63% of the gap, per world axis; negative values read as 0.
    Vector3 Damping() const noexcept { return damping_; }
    void Damping(Vector3 value) noexcept;
    // Lens handed to the rendering camera while this one is active.
    float FieldOfView() const noexcept { return fieldOfView_; }
    void FieldOfView(float value) noexcept { fieldOfView_ = value; }

    // Enabled on an active object: a brain may choose it.
    bool IsLive() const noexcept { return IsActiveAndEnabled(); }
    // The pose of the last update.
    Vector3 StatePosition() const noexcept { return position_; }
    Quaternion StateRotation() const noexcept { return rotation_; }

    // Live virtual cameras in choosing order: highest priority first, later activation first on a
    // tie.
    static std::vector<Ref<VirtualCamera>> AllLive();
    // The first of AllLive, or empty.
    static Ref<VirtualCamera> HighestPriorityLive();

    // Engine access (the brain): computes this frame's pose from the targets.
    void UpdateState(float dt);

protected:
    void ComponentAwake() override;
    void ComponentEnabled() override;
    void ComponentDestroyed() override;

private:
    int32_t priority_ = 10;
    Ref<Engine::Transform> follow_;
    Ref<Engine::Transform> lookAt_;
    Vector3 followOffset_{0.0f, 0.0f, -10.0f};
    Vector3 damping_{1.0f, 1.0f, 1.0f};
    float fieldOfView_ = 60.0f;
    Vector3 position_;
    Quaternion rotation_ = Quaternion::Identity();
    uint64_t liveSince_ = 0;  // activation sequence number
    bool fresh_ = true;       // next update snaps
};
}  // namespace Engine
