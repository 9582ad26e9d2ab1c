#pragma once
// Wait objects for routines: the routine resumes at the first per-frame poll whose KeepWaiting()
// is false. Input waits read the engine's input of the current frame.
#include <cstdint>
#include <functional>

#include "platform/engine/key_code.h"
#include "platform/engine/wait.h"
#include "platform/lang/string.h"

namespace Veko::Async {

// Held button of the engine's input settings.
class WaitForButton : public Engine::CustomYieldInstruction {
public:
    explicit WaitForButton(Engine::String buttonName) : ButtonName(std::move(buttonName)) {}
    bool KeepWaiting() override;
    Engine::String ButtonName;
};
class WaitForButtonDown : public Engine::CustomYieldInstruction {
public:
    explicit WaitForButtonDown(Engine::String buttonName) : ButtonName(std::move(buttonName)) {}
    bool KeepWaiting() override;
    Engine::String ButtonName;
};
class WaitForButtonUp : public Engine::CustomYieldInstruction {
public:
    explicit WaitForButtonUp(Engine::String buttonName) : ButtonName(std::move(buttonName)) {}
    bool KeepWaiting() override;
    Engine::String ButtonName;
};

class WaitForKey : public Engine::CustomYieldInstruction {
public:
    explicit WaitForKey(Engine::KeyCode keyCode) : KeyCode(keyCode) {}
    bool KeepWaiting() override;
    Engine::KeyCode KeyCode;
};
class WaitForKeyDown : public Engine::CustomYieldInstruction {
public:
    explicit WaitForKeyDown(Engine::KeyCode keyCode) : KeyCode(keyCode) {}
    bool KeepWaiting() override;
    Engine::KeyCode KeyCode;
};
class WaitForKeyUp : public Engine::CustomYieldInstruction {
public:
    explicit WaitForKeyUp(Engine::KeyCode keyCode) : KeyCode(keyCode) {}
    bool KeepWaiting() override;
    Engine::KeyCode KeyCode;
};

// Button: 0 primary, 1 secondary, 2 middle.
class WaitForMouseButton : public Engine::CustomYieldInstruction {
public:
    explicit WaitForMouseButton(int32_t button) : Button(button) {}
    bool KeepWaiting() override;
    int32_t Button;
};
class WaitForMouseButtonDown : public Engine::CustomYieldInstruction {
public:
    explicit WaitForMouseButtonDown(int32_t button) : Button(button) {}
    bool KeepWaiting() override;
    int32_t Button;
};
class WaitForMouseButtonUp : public Engine::CustomYieldInstruction {
public:
    explicit WaitForMouseButtonUp(int32_t button) : Button(button) {}
    bool KeepWaiting() override;
    int32_t Button;
};

// Keeps waiting while Condition() is false; called at every poll.
class WaitForCondition : public Engine::CustomYieldInstruction {
public:
    explicit WaitForCondition(std::function<bool()> condition) : Condition(std::move(condition)) {}
    bool KeepWaiting() override { return !Condition(); }
    std::function<bool()> Condition;
};

// Seconds of a caller's clock: each poll adds DeltaTimeGetter() while the accumulated time is not
// above WaitTime; the wait ends once it is. The accumulated time is not reset when the wait ends.
class WaitForUserSeconds : public Engine::CustomYieldInstruction {
public:
    using TimeSource = std::function<float()>;
    WaitForUserSeconds(float time, TimeSource deltaTimeGetter);
    // Measured in the engine's scaled frame time.
    explicit WaitForUserSeconds(float time);

    float WaitTime() const noexcept { return waitTime_; }
    void WaitTime(float value) noexcept { waitTime_ = value; }
    const TimeSource& DeltaTimeGetter() const noexcept { return deltaTimeGetter_; }
    void DeltaTimeGetter(TimeSource value) { deltaTimeGetter_ = std::move(value); }

    bool KeepWaiting() override;
    // The shared scaled-frame-time source.
    static const TimeSource& ScaledDeltaTime();

private:
    float waitTime_;
    TimeSource deltaTimeGetter_;
    float timer_ = 0.0f;
};

}  // namespace Veko::Async
