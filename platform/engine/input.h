#pragma once
// Per-frame input state: touches, mouse, keys, and the named buttons and axes of the input table.
// `Update` runs once per frame in the host's input phase (hooked on first use of the input) and
// reads that frame's events from the source; "down" and "up" then hold for exactly that frame.
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/input_source.h"
#include "platform/engine/key_code.h"
#include "platform/lang/string.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Engine {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int32_t FingerId = 0;
    Vector2 Position;
    // Movement since the last frame, in screen pixels.
    Vector2 DeltaPosition;
    // Seconds since the touch last changed.
    float DeltaTime = 0.0f;
    // Quick taps near each other count up.
    int32_t TapCount = 1;
    TouchPhase Phase = TouchPhase::Began;
};

class Input {
public:
    // Two taps count as one series when they are at most this far apart in time and space.
    static constexpr float MultiTapTime = 0.5f;
    static constexpr float MultiTapDistance = 50.0f;

    static std::shared_ptr<InputSource> Source();
    // Null detaches the source: frames then bring no events.
    static void Source(std::shared_ptr<InputSource> source);
    // Reads this frame's events; `unscaledDeltaTime` drives axis smoothing and tap timing.
    static void Update(float unscaledDeltaTime);
    // Forgets every pressed key, touch, pointer position and axis value (tests, scene resets).
    static void Reset();

    static int32_t TouchCount();
    // ArgumentOutOfRangeException outside 0..TouchCount-1.
    static Touch GetTouch(int32_t index);
    static std::vector<Touch> Touches();
    static bool MultiTouchEnabled();
    static void MultiTouchEnabled(bool value);
    static bool TouchSupported();
    // A touch also drives the mouse: its first finger is mouse button 0 and the pointer.
    static bool SimulateMouseWithTouches();
    static void SimulateMouseWithTouches(bool value);

    // Screen pixels, origin at the bottom left; z is 0.
    static Vector3 MousePosition();
    static Vector2 MouseScrollDelta();
    // Buttons 0..6; ArgumentException otherwise.
    static bool GetMouseButton(int32_t button);
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By input-table name ("space", "left shift"); ArgumentException for an unknown name.
    static bool GetKey(const String& name);
    static bool GetKeyDown(const String& name);
    static bool GetKeyUp(const String& name);
    // Any key or mouse button held, or pressed in this frame.
    static bool AnyKey();
    static bool AnyKeyDown();

    // Named buttons and axes of the input table; ArgumentException for a name it does not have.
    static bool GetButton(const String& name);
    static bool GetButtonDown(const String& name);
    static bool GetButtonUp(const String& name);
    // Smoothed by sensitivity and gravity, -1..1 for buttons; dead zone applied.
    static float GetAxis(const String& name);
    // Without smoothing: -1, 0 or 1 for buttons.
    static float GetAxisRaw(const String& name);
    // Sets every axis back to 0 and every key to released.
    static void ResetInputAxes();
};

}  // namespace Engine
