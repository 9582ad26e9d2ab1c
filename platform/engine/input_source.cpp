/*
 * Queues scripted input as a list of frames and hands out the oldest one per poll. The named
 * helpers build an event and pass it to `Push`, which adds it to the newest frame, while
 * `NextFrame` opens another. Pressing a key, calling `NextFrame` and releasing the key therefore
 * takes two polls to play back. A mutex guards the queue in each method that touches it directly.
 */
#include "platform/engine/input_source.h"

#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

InputEvent Event(InputEvent::EventKind kind, KeyCode key = KeyCode::None, int32_t finger = 0, Vector2 position = {}) {
    InputEvent e;
    e.Kind = kind;
    e.Key = key;
    e.FingerId = finger;
    e.Position = position;
    return e;
}

// Depends on the mouse key codes being consecutive.
KeyCode MouseKey(int32_t button) {
    if (button < 0 || button > 6) throw ArgumentOutOfRangeException("button", "Mouse buttons are 0 to 6.");
    return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Mouse0) + button);
}

}  // namespace

ScriptedInputSource& ScriptedInputSource::Push(const InputEvent& event) {
    std::scoped_lock lock(mutex_);
    // Also applies after `Poll` has taken the last frame: later events open a fresh one.
    if (frames_.empty()) frames_.emplace_back();
    frames_.back().push_back(event);
    return *this;
}

ScriptedInputSource& ScriptedInputSource::NextFrame() {
    std::scoped_lock lock(mutex_);
    frames_.emplace_back();
    return *this;
}

ScriptedInputSource& ScriptedInputSource::PressKey(KeyCode key) { return Push(Event(InputEvent::EventKind::KeyDown, key)); }
ScriptedInputSource& ScriptedInputSource::ReleaseKey(KeyCode key) { return Push(Event(InputEvent::EventKind::KeyUp, key)); }

ScriptedInputSource& ScriptedInputSource::PressMouse(int32_t button, Vector2 position) {
    // Checked before anything is queued, so a bad index throws without leaving a stray move
    // behind.
    KeyCode key = MouseKey(button);
    MoveMouse(position);
    return Push(Event(InputEvent::EventKind::KeyDown, key));
}

ScriptedInputSource& ScriptedInputSource::ReleaseMouse(int32_t button, Vector2 position) {
    KeyCode key = MouseKey(button);
    // Queued ahead of the release, so the pointer is at the final position when the button goes
    // up.
    MoveMouse(position);
    return Push(Event(InputEvent::EventKind::KeyUp, key));
}

ScriptedInputSource& ScriptedInputSource::MoveMouse(Vector2 position) {
    return Push(Event(InputEvent::EventKind::MouseMove, KeyCode::None, 0, position));
}
ScriptedInputSource& ScriptedInputSource::Scroll(Vector2 delta) {
    return Push(Event(InputEvent::EventKind::Scroll, KeyCode::None, 0, delta));
}
ScriptedInputSource& ScriptedInputSource::BeginTouch(int32_t fingerId, Vector2 position) {
    return Push(Event(InputEvent::EventKind::TouchBegan, KeyCode::None, fingerId, position));
}
ScriptedInputSource& ScriptedInputSource::MoveTouch(int32_t fingerId, Vector2 position) {
    return Push(Event(InputEvent::EventKind::TouchMoved, KeyCode::None, fingerId, position));
}
ScriptedInputSource& ScriptedInputSource::EndTouch(int32_t fingerId, Vector2 position) {
    return Push(Event(InputEvent::EventKind::TouchEnded, KeyCode::None, fingerId, position));
}
ScriptedInputSource& ScriptedInputSource::CancelTouch(int32_t fingerId, Vector2 position) {
    return Push(Event(InputEvent::EventKind::TouchCanceled, KeyCode::None, fingerId, position));
}

std::size_t ScriptedInputSource::PendingFrames() const {
    std::scoped_lock lock(mutex_);
    return frames_.size();
}

void ScriptedInputSource::Poll(std::vector<InputEvent>& events) {
    std::vector<InputEvent> frame;
    {
        std::scoped_lock lock(mutex_);
        // With nothing queued, `events` stays as it was and the frame is idle.
        if (frames_.empty()) return;
        // Moved out under the lock and appended after it is released, so a thread that is pushing
        // waits only briefly.
        frame = std::move(frames_.front());
        frames_.pop_front();
    }
    events.insert(events.end(), frame.begin(), frame.end());
}

}  // namespace Engine
