#pragma once
// The enumerations shared across the tween library, with their stored values.
#include <cstdint>

namespace Veko::Mirel {

enum class PlayState : int32_t { None = 0, Playing = 1, Paused = 2, Stopped = 3, Completed = 4 };
enum class PlayMode : int32_t { Once = 0, Loop = 1, PingPong = 2 };
// Normal: scaled frame time; UnScaled: unscaled frame time; Smooth: smoothed frame time.
enum class TimeMode : int32_t { Normal = 0, UnScaled = 1, Smooth = 2 };
enum class UpdateMode : int32_t { Frame = 0, LateFrame = 1, PhysicsStep = 2, AfterPhysicsStep = 3, EndOfFrame = 4 };
enum class PreSampleMode : int32_t { None = 0, Created = 1, Enabled = 2, Started = 3 };
enum class AutoPlayMode : int32_t { None = 0, Created = 1, Enabled = 2, Started = 3, Trigger = 4 };
// TweenManager: pooled data, given back when it stops; Component: owned by a host component;
// SubComponent: treated like TweenManager.
enum class TweenControlMode : int32_t { TweenManager = 0, Component = 1, SubComponent = 2 };
// Authoring selection of one lifecycle event; nothing at run time reads it.
enum class EventType : int32_t {
    OnPlay = 0,
    OnStart = 1,
    OnUpdate = 2,
    OnLoopStart = 3,
    OnLoopEnd = 4,
    OnPause = 5,
    OnResume = 6,
    OnStop = 7,
    OnComplete = 8,
};
enum class SpaceMode : int32_t { World = 0, Local = 1 };
// Authoring display of a tweener's window: as duration and delay, or as from and to times.
enum class DurationMode : int32_t { DurationDelay = 0, FromTo = 1 };

}  // namespace Veko::Mirel

namespace Veko::Mirel {

// Per-component mask of the typed tweeners. Bit 0 is never used: the first component is X (2).
enum class AxisConstraint : int32_t { None = 0, X = 2, Y = 4, Z = 8, W = 16, All = 30 };
constexpr AxisConstraint operator|(AxisConstraint a, AxisConstraint b) {
    return static_cast<AxisConstraint>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr AxisConstraint operator&(AxisConstraint a, AxisConstraint b) {
    return static_cast<AxisConstraint>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr AxisConstraint operator~(AxisConstraint a) { return static_cast<AxisConstraint>(~static_cast<int32_t>(a)); }
constexpr bool HasAxis(AxisConstraint set, AxisConstraint axis) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(axis)) != 0;
}

// How a colour tweener takes its value: between From and To, or from its gradient.
enum class ColorMode : int32_t { FromTo = 0, Gradient = 1 };

}  // namespace Veko::Mirel
