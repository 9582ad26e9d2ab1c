#pragma once
// Where input comes from: the input reads one batch of events per frame from its source.
// `ScriptedInputSource` is the source of tests and scripted programs: events are queued into
// frames ahead of time and handed out one frame per poll.
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/engine/key_code.h"
#include "platform/math/vector2.h"

namespace Engine {

struct InputEvent {
    enum class EventKind : int32_t {
        KeyDown,          // Key (mouse buttons are Mouse0..Mouse6)
        KeyUp,            // Key
        MouseMove,        // Position: the new pointer position in screen pixels
        Scroll,           // Position: the scroll delta
        TouchBegan,       // FingerId, Position
        TouchMoved,       // FingerId, Position
        TouchEnded,       // FingerId, Position
        TouchCanceled,    // FingerId, Position
    };

    EventKind Kind = EventKind::KeyDown;
    KeyCode Key = KeyCode::None;
    int32_t FingerId = 0;
    Vector2 Position;
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events of the frame that begins, in the order they happened.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
    virtual bool TouchSupported() const { return false; }
};

// Thread-safe, so a driver thread may feed it while the main thread polls.
class ScriptedInputSource : public InputSource {
public:
    // Appends an event to the last queued frame (a first frame is opened when none is queued).
    ScriptedInputSource& Push(const InputEvent& event);
    // Queues a new, empty frame that later events go into: they arrive one poll after those
    // queued before. Each call adds one frame, so two calls in a row leave an idle frame.
    ScriptedInputSource& NextFrame();

    ScriptedInputSource& PressKey(KeyCode key);
    ScriptedInputSource& ReleaseKey(KeyCode key);
    // Mouse buttons: 0 primary, 1 secondary, 2 middle.
    ScriptedInputSource& PressMouse(int32_t button, Vector2 position);
    ScriptedInputSource& ReleaseMouse(int32_t button, Vector2 position);
    ScriptedInputSource& MoveMouse(Vector2 position);
    ScriptedInputSource& Scroll(Vector2 delta);
    ScriptedInputSource& BeginTouch(int32_t fingerId, Vector2 position);
    ScriptedInputSource& MoveTouch(int32_t fingerId, Vector2 position);
    ScriptedInputSource& EndTouch(int32_t fingerId, Vector2 position);
    ScriptedInputSource& CancelTouch(int32_t fingerId, Vector2 position);

    // Frames still queued.
    std::size_t PendingFrames() const;

    void Poll(std::vector<InputEvent>& events) override;
    bool TouchSupported() const override { return true; }

private:
    mutable std::mutex mutex_;
    std::deque<std::vector<InputEvent>> frames_;
};

}  // namespace Engine
