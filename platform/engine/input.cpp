/*
 * Folds the events polled from an input source into one shared state that the rest of the engine
 * queries. Once per frame `Update` clears the one-frame data, ages the touches, applies the new
 * events in order and then smooths the key-driven axes; that sequence makes "down", "up" and the
 * deltas describe a single frame. Queries read the state and leave events alone, so they give the
 * same answer throughout a frame unless a reset or a setter intervenes. Named buttons and axes go
 * through a table resolved from the project settings, which is rebuilt when the settings
 * generation changes. Touches may also drive the pointer and mouse button 0 through the same paths
 * as real mouse events.
 */
#include "platform/engine/input.h"

#include <bitset>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/lang/log.h"
#include "platform/engine/host.h"
#include "platform/engine/project_settings.h"
#include "platform/engine/time.h"
#include "platform/lang/exceptions.h"

namespace Engine {

namespace Detail {
// Defined in input_reflection.cpp; referenced so that its registrations are linked.
void InputTypesRegistered();
}  // namespace Detail

namespace {

// Key codes index the bitsets directly, so a code of 512 or more cannot be tracked.
constexpr int kKeySlots = 512;

// One row of the input table with its key names already parsed. `value` is the smoothed position
// of a key-driven axis, kept from frame to frame before dead zone and inversion are applied.
struct AxisRow {
    InputAxisSetting setting;
    KeyCode negative = KeyCode::None, positive = KeyCode::None;
    KeyCode altNegative = KeyCode::None, altPositive = KeyCode::None;
    float value = 0.0f;
};

struct TouchState {
    Touch touch;
    bool endPending = false;  // began and ended within one frame: the end shows next frame
    TouchPhase pendingPhase = TouchPhase::Ended;
    // In units of `State::time`; the touch's DeltaTime is measured from here.
    float lastChange = 0.0f;
};

struct State {
    std::shared_ptr<InputSource> source;
    // `held` lasts until release, while `down` and `up` record this frame's transitions. A key
    // pressed and released in one frame ends up with `held` clear and both others set.
    std::bitset<kKeySlots> held, down, up;
    Vector2 mouse, mouseDelta, scroll;
    std::vector<TouchState> touches;
    bool multiTouch = true;
    bool simulateMouse = true;
    // The finger that currently acts as the mouse, or -1 when none does.
    int32_t mouseFinger = -1;
    float time = 0.0f;
    // Minus infinity makes the elapsed time infinite, so the first touch can't continue a tap
    // series.
    float lastTapTime = -std::numeric_limits<float>::infinity();
    Vector2 lastTapPosition;
    int32_t lastTapCount = 0;
    std::vector<AxisRow> axes;
    // Several rows may share a name, so each name maps to a list of indices into `axes`.
    std::unordered_map<String, std::vector<std::size_t>> axesByName;
    // The largest value serves as "not built yet" and makes the first EnsureAxes build the table.
    uint64_t axesGeneration = std::numeric_limits<uint64_t>::max();
    std::vector<InputEvent> events;
};

// Built on first call, which avoids depending on initialisation order between source files. The
// hook is a static of its own, so replacing the state in `Reset` neither drops it nor adds a
// second one.
State& S() {
    static State state;
    Detail::InputTypesRegistered();
    // The host's input phase reads each frame's events; hooked once, on first use of the input.
    static const int32_t hook =
        Host::AddHook(HostPhase::Input, [] { Input::Update(Engine::Time::UnscaledDeltaTime()); });
    (void)hook;
    return state;
}

// Returns -1 for codes outside 1..511. Callers must check for it, because `bitset::test` throws on
// a position out of range.
int Slot(KeyCode key) {
    const auto v = static_cast<int32_t>(key);
    return v > 0 && v < kKeySlots ? v : -1;
}

// Relies on Mouse0 to Mouse6 having consecutive codes: button 2 becomes Mouse0 + 2.
KeyCode MouseKey(int32_t button) {
    if (button < 0 || button > 6) throw ArgumentException("Invalid mouse button index; mouse buttons are 0 to 6.", "button");
    return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Mouse0) + button);
}

// An empty name means that no key is assigned and passes silently. An unknown name is logged
// instead of thrown, so one bad field does not stop the rest of the table from loading.
KeyCode ButtonKey(const InputAxisSetting& row, const String& name, const char* field) {
    if (String::IsNullOrEmpty(name)) return KeyCode::None;
    KeyCode key = KeyCode::None;
    if (!KeyNames::TryParse(name, key))
        Log::Error("Input table: axis \"" + row.Name + "\", field \"" + String(field) + "\": unknown key name \"" +
                               name + "\"; the button is left out.");
    return key;
}

// Cheap when the generation is unchanged. A rebuild replaces the rows, so smoothed values start
// again from 0.
void EnsureAxes() {
    auto& s = S();
    const uint64_t generation = ProjectSettings::Generation();
    if (s.axesGeneration == generation) return;
    const auto& table = ProjectSettings::Current().InputAxes;
    s.axes.clear();
    s.axesByName.clear();
    for (const auto& setting : table) {
        AxisRow row;
        row.setting = setting;
        row.negative = ButtonKey(setting, setting.NegativeButton, "NegativeButton");
        row.positive = ButtonKey(setting, setting.PositiveButton, "PositiveButton");
        row.altNegative = ButtonKey(setting, setting.AltNegativeButton, "AltNegativeButton");
        row.altPositive = ButtonKey(setting, setting.AltPositiveButton, "AltPositiveButton");
        // The size before the push is the index the row is about to get. Two rows named alike at
        // positions 0 and 4 yield the list {0, 4}.
        s.axesByName[setting.Name].push_back(s.axes.size());
        s.axes.push_back(std::move(row));
    }
    // Stored last, so a build cut short by an exception is tried again on the next call.
    s.axesGeneration = generation;
}

// The returned reference points into the map and holds until the table is rebuilt or the state is
// reset.
const std::vector<std::size_t>& Rows(const String& name, const char* what) {
    EnsureAxes();
    auto& s = S();
    auto it = s.axesByName.find(name);
    if (it == s.axesByName.end())
        throw ArgumentException(String(what) + " \"" + name + "\" is not set up in the input table.", "name");
    return it->second;
}

bool Test(const std::bitset<kKeySlots>& bits, KeyCode key) {
    const int slot = Slot(key);
    return slot >= 0 && bits.test(slot);
}

// Opposite directions cancel to 0, and holding both the main and the alternative key still counts
// once, so the result is -1, 0 or 1.
float Target(const AxisRow& row) {
    const auto& held = S().held;
    float t = 0.0f;
    if (Test(held, row.positive) || Test(held, row.altPositive)) t += 1.0f;
    if (Test(held, row.negative) || Test(held, row.altNegative)) t -= 1.0f;
    return t;
}

// Steps by at most `maxDelta` without overshooting: from 0.2 towards 1 with 0.05 gives 0.25, while
// from 0.9 with 0.3 gives exactly 1.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float RowValue(const AxisRow& row, bool raw) {
    const auto& s = S();
    float v = 0.0f;
    switch (row.setting.Type) {
        case InputAxisType::KeyOrMouseButton:
            v = raw ? Target(row) : row.value;
            break;
        case InputAxisType::MouseMovement: {
            // Axis 0 is horizontal movement, 1 is vertical, and any other number reads the scroll
            // wheel. The delta already covers the whole frame, so it is scaled by sensitivity but
            // not by time, for raw reads too.
            const float delta = row.setting.Axis == 0 ? s.mouseDelta.X : row.setting.Axis == 1 ? s.mouseDelta.Y : s.scroll.Y;
            v = delta * row.setting.Sensitivity;
            break;
        }
        case InputAxisType::JoystickAxis:
            break;  // no joystick on this machine
    }
    // Compared after sensitivity and before inversion; a magnitude equal to `Dead` passes.
    if (!raw && std::fabs(v) < row.setting.Dead) v = 0.0f;
    return row.setting.Invert ? -v : v;
}

float Axis(const String& name, bool raw) {
    float best = 0.0f;
    for (std::size_t i : Rows(name, "Input axis")) {
        const float v = RowValue(S().axes[i], raw);
        // The row with the largest magnitude wins and keeps its sign: 0.3 and -0.8 give -0.8. On a
        // tie the earlier row stays.
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

// True when any row of that name matches. The negative keys count for axes but not for buttons.
bool Button(const String& name, const std::bitset<kKeySlots>& bits) {
    bool any = false;
    for (std::size_t i : Rows(name, "Input button")) {
        const auto& row = S().axes[i];
        any = any || Test(bits, row.positive) || Test(bits, row.altPositive);
    }
    return any;
}

// Throws where ButtonKey logs, since here the name comes straight from the caller.
KeyCode KeyByName(const String& name) {
    KeyCode key = KeyCode::None;
    if (!KeyNames::TryParse(name, key)) throw ArgumentException("Input key named \"" + name + "\" is unknown.", "name");
    return key;
}

void Press(KeyCode key) {
    auto& s = S();
    const int slot = Slot(key);
    if (slot < 0 || s.held.test(slot)) return;  // key repeat is not a new press
    s.held.set(slot);
    s.down.set(slot);
}

void Release(KeyCode key) {
    auto& s = S();
    const int slot = Slot(key);
    // A release without a recorded press, such as one arriving after `ResetInputAxes`, does not
    // set `up`.
    if (slot < 0 || !s.held.test(slot)) return;
    s.held.reset(slot);
    s.up.set(slot);
}

void MoveMouse(Vector2 position) {
    auto& s = S();
    // Adds up over the frame, so moves of 10 and then 5 pixels report 15.
    s.mouseDelta = s.mouseDelta + (position - s.mouse);
    s.mouse = position;
}

// Skips touches that have ended or whose end is pending, so a finger id reused in the same frame
// starts a new touch.
TouchState* FindTouch(int32_t finger) {
    for (auto& t : S().touches)
        if (t.touch.FingerId == finger && t.touch.Phase != TouchPhase::Ended && t.touch.Phase != TouchPhase::Canceled &&
            !t.endPending)
            return &t;
    return nullptr;
}

void MoveTouch(TouchState& t, Vector2 position) {
    auto& s = S();
    t.touch.DeltaPosition = t.touch.DeltaPosition + (position - t.touch.Position);
    t.touch.Position = position;
    t.touch.DeltaTime = s.time - t.lastChange;
    t.lastChange = s.time;
    // Began must survive moves within its first frame, or readers would miss the start of the
    // touch.
    if (t.touch.Phase != TouchPhase::Began) t.touch.Phase = TouchPhase::Moved;
    if (s.simulateMouse && s.mouseFinger == t.touch.FingerId) MoveMouse(position);
}

void BeginTouch(int32_t finger, Vector2 position) {
    auto& s = S();
    // A second begin for a finger that is already down is treated as a move, which avoids two
    // entries for one finger.
    if (TouchState* existing = FindTouch(finger)) {
        MoveTouch(*existing, position);
        return;
    }
    bool anyActive = false;
    for (const auto& t : s.touches)
        anyActive = anyActive || (!t.endPending && t.touch.Phase != TouchPhase::Ended && t.touch.Phase != TouchPhase::Canceled);
    // The ignored finger gets no entry, so its later move and end events find nothing and are
    // dropped.
    if (!s.multiTouch && anyActive) return;
    TouchState t;
    t.touch.FingerId = finger;
    t.touch.Position = position;
    t.touch.Phase = TouchPhase::Began;
    // Measured from the end of the last tap to this begin. A tap ending at 1.0 s and a touch at
    // 1.3 s, 30 pixels away, gives TapCount 2.
    const bool series = s.time - s.lastTapTime <= Input::MultiTapTime &&
                        Vector2::Distance(position, s.lastTapPosition) <= Input::MultiTapDistance;
    t.touch.TapCount = series ? s.lastTapCount + 1 : 1;
    t.lastChange = s.time;
    s.touches.push_back(t);
    if (s.simulateMouse && s.mouseFinger < 0) {
        s.mouseFinger = finger;
        // The pointer moves before the press, so it is already in place when the button goes down.
        MoveMouse(position);
        Press(KeyCode::Mouse0);
    }
}

void EndTouch(int32_t finger, Vector2 position, TouchPhase phase) {
    auto& s = S();
    TouchState* t = FindTouch(finger);
    if (!t) return;
    MoveTouch(*t, position);
    // Overwriting Began now would hide it, so the end waits. A tap within frame 1 shows Began in
    // frame 1, Ended in frame 2 and is gone in frame 3.
    if (t->touch.Phase == TouchPhase::Began) {
        t->endPending = true;
        t->pendingPhase = phase;
    } else {
        t->touch.Phase = phase;
    }
    // A canceled touch does not count towards a tap series.
    if (phase == TouchPhase::Ended) {
        s.lastTapTime = s.time;
        s.lastTapPosition = position;
        s.lastTapCount = t->touch.TapCount;
    }
    if (s.simulateMouse && s.mouseFinger == finger) {
        Release(KeyCode::Mouse0);
        s.mouseFinger = -1;
    }
}

void Apply(const InputEvent& e) {
    using Kind = InputEvent::EventKind;
    switch (e.Kind) {
        case Kind::KeyDown: Press(e.Key); break;
        case Kind::KeyUp: Release(e.Key); break;
        case Kind::MouseMove: MoveMouse(e.Position); break;
        case Kind::Scroll: S().scroll = S().scroll + e.Position; break;
        case Kind::TouchBegan: BeginTouch(e.FingerId, e.Position); break;
        case Kind::TouchMoved:
            if (TouchState* t = FindTouch(e.FingerId)) MoveTouch(*t, e.Position);
            break;
        case Kind::TouchEnded: EndTouch(e.FingerId, e.Position, TouchPhase::Ended); break;
        case Kind::TouchCanceled: EndTouch(e.FingerId, e.Position, TouchPhase::Canceled); break;
    }
}

void AgeTouches() {
    auto& touches = S().touches;
    // Removal comes before the pending ends are promoted below; the other way round, those would
    // vanish without being seen.
    std::erase_if(touches, [](const TouchState& t) {
        return t.touch.Phase == TouchPhase::Ended || t.touch.Phase == TouchPhase::Canceled;
    });
    for (auto& t : touches) {
        t.touch.DeltaPosition = Vector2();
        if (t.endPending) {
            t.touch.Phase = t.pendingPhase;
            t.endPending = false;
        } else {
            t.touch.Phase = TouchPhase::Stationary;
        }
    }
}

void SmoothAxes(float dt) {
    for (auto& row : S().axes) {
        if (row.setting.Type != InputAxisType::KeyOrMouseButton) continue;
        const float target = Target(row);
        if (target != 0.0f) {
            // With Snap, reversing drops the old side at once: at 0.6 with target -1 the value
            // restarts from 0 instead of travelling back first.
            if (row.setting.Snap && row.value * target < 0.0f) row.value = 0.0f;
            // Sensitivity is the rate per second: 3 with a 0.1 s frame moves the value by 0.3.
            // Gravity plays the same part on the way back to 0.
            row.value = MoveTowards(row.value, target, row.setting.Sensitivity * dt);
        } else {
            row.value = MoveTowards(row.value, 0.0f, row.setting.Gravity * dt);
        }
    }
}

}  // namespace

std::shared_ptr<InputSource> Input::Source() { return S().source; }
void Input::Source(std::shared_ptr<InputSource> source) { S().source = std::move(source); }

void Input::Update(float unscaledDeltaTime) {
    auto& s = S();
    EnsureAxes();
    // Advanced before events are applied, so this frame's touches carry the new time.
    s.time += unscaledDeltaTime;
    s.down.reset();
    s.up.reset();
    s.mouseDelta = Vector2();
    s.scroll = Vector2();
    // Must precede the poll, or touches that begin in this frame would turn Stationary before
    // anyone saw Began.
    AgeTouches();
    // `Poll` appends, so leftovers would be applied a second time.
    s.events.clear();
    if (s.source) s.source->Poll(s.events);
    for (const auto& e : s.events) Apply(e);
    // Runs after the events so that a key pressed in this frame already moves its axis.
    SmoothAxes(unscaledDeltaTime);
}

// Keeps the source but returns the multi-touch and mouse simulation switches to true. The axis
// table is rebuilt on its next use.
void Input::Reset() {
    auto source = std::move(S().source);
    S() = State();
    S().source = std::move(source);
}

int32_t Input::TouchCount() { return static_cast<int32_t>(S().touches.size()); }

// Returns a copy. Indices shift when finished touches are removed, so follow a touch across frames
// by its FingerId.
Touch Input::GetTouch(int32_t index) {
    const auto& touches = S().touches;
    if (index < 0 || index >= static_cast<int32_t>(touches.size()))
        throw ArgumentOutOfRangeException("index", "Index was out of range. Must be non-negative and less than TouchCount.");
    return touches[index].touch;
}

std::vector<Touch> Input::Touches() {
    std::vector<Touch> out;
    for (const auto& t : S().touches) out.push_back(t.touch);
    return out;
}

bool Input::MultiTouchEnabled() { return S().multiTouch; }
void Input::MultiTouchEnabled(bool value) { S().multiTouch = value; }
bool Input::TouchSupported() { return S().source && S().source->TouchSupported(); }
bool Input::SimulateMouseWithTouches() { return S().simulateMouse; }
void Input::SimulateMouseWithTouches(bool value) { S().simulateMouse = value; }

Vector3 Input::MousePosition() { return Vector3(S().mouse.X, S().mouse.Y, 0.0f); }
Vector2 Input::MouseScrollDelta() { return S().scroll; }
bool Input::GetMouseButton(int32_t button) { return Test(S().held, MouseKey(button)); }
bool Input::GetMouseButtonDown(int32_t button) { return Test(S().down, MouseKey(button)); }
bool Input::GetMouseButtonUp(int32_t button) { return Test(S().up, MouseKey(button)); }

bool Input::GetKey(KeyCode key) { return Test(S().held, key); }
bool Input::GetKeyDown(KeyCode key) { return Test(S().down, key); }
bool Input::GetKeyUp(KeyCode key) { return Test(S().up, key); }
bool Input::GetKey(const String& name) { return GetKey(KeyByName(name)); }
bool Input::GetKeyDown(const String& name) { return GetKeyDown(KeyByName(name)); }
bool Input::GetKeyUp(const String& name) { return GetKeyUp(KeyByName(name)); }
// Mouse buttons share the key bitset, so they count here, as does a touch simulating button 0.
bool Input::AnyKey() { return S().held.any(); }
bool Input::AnyKeyDown() { return S().down.any(); }

bool Input::GetButton(const String& name) { return Button(name, S().held); }
bool Input::GetButtonDown(const String& name) { return Button(name, S().down); }
bool Input::GetButtonUp(const String& name) { return Button(name, S().up); }
float Input::GetAxis(const String& name) { return Axis(name, false); }
float Input::GetAxisRaw(const String& name) { return Axis(name, true); }

// Keys are released without setting `up`. One that is physically still down counts as a new press
// at its next KeyDown event; touches and the pointer position are kept.
void Input::ResetInputAxes() {
    auto& s = S();
    for (auto& row : s.axes) row.value = 0.0f;
    s.held.reset();
    s.down.reset();
    s.up.reset();
    s.mouseDelta = Vector2();
    s.scroll = Vector2();
}

}  // namespace Engine
