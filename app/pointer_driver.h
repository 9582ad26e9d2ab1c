#pragma once
// The one scripted pointer the program plays with. It stands in for a finger on the vehicle's
// drag control: pressed at an anchor and held a fixed distance towards where the vehicle should
// go (screen right is world +X, screen up is world +Z). The pilot and the terminal's keys both
// steer through it; clicks on windows' buttons go through the same pointer, so the UI event
// system sees them as a user's.
//
// Events are queued into the input source's frames: a press and the move that follows it land in
// consecutive frames, so the drag control reads the press position as its anchor.
#include <memory>

#include "platform/engine/input_source.h"
#include "platform/math/vector2.h"

namespace VekoApp {

class PointerDriver {
public:
    // Less than the drag control's trailing distance (100 px), so the anchor stays put.
    static constexpr float DragDistance = 80.0f;

    explicit PointerDriver(std::shared_ptr<Engine::ScriptedInputSource> source);

    const std::shared_ptr<Engine::ScriptedInputSource>& Source() const { return source_; }

    // Where a drag presses, in screen pixels. A new anchor takes effect at the next press.
    Engine::Vector2 Anchor() const { return anchor_; }
    void Anchor(Engine::Vector2 value) { anchor_ = value; }

    // Presses at the anchor when not held, then holds the pointer DragDistance towards `direction`
    // (screen pixels, +y up). A zero direction holds the pointer at the anchor: held, not moving.
    void Drag(Engine::Vector2 direction);
    // Lifts the pointer where it is; nothing when not held.
    void Release();
    // Lifts a held pointer, then presses and releases at `point` on the following frames.
    void Click(Engine::Vector2 point);

    bool Held() const { return held_; }
    // Where the pointer is (the last queued position).
    Engine::Vector2 Position() const { return position_; }
    // The direction of the current drag (normalised), zero when not dragging.
    Engine::Vector2 Direction() const { return direction_; }

private:
    void MoveTo(Engine::Vector2 position);

    std::shared_ptr<Engine::ScriptedInputSource> source_;
    Engine::Vector2 anchor_;
    Engine::Vector2 position_;
    Engine::Vector2 direction_;
    bool held_ = false;
};

}  // namespace VekoApp
