#pragma once
// Events whose listeners come from two places: persistent calls declared in assets (a target
// object by path, optionally a component type, and a method name found through reflection) and
// listeners added in code. Invoke runs the persistent calls first, then the code listeners in
// order of addition. RemoveAllListeners clears only the code listeners.
//
// In an asset an event field reads:
//   "OnClick": { "PersistentCalls": [ { "Target": "../Window", "Component": "UIWindow",
//                                        "Method": "Back", "Mode": 1 } ] }
// Target is a path from the object that holds the event (the widget binds itself as holder when
// it wakes): names go down to the first child of that name, ".." up, "." or "" is the holder
// itself, and a leading "/" starts at a scene root. Without a holder paths start at a scene root.
// Component empty: the scene object's own method, else the first component that has the method.
// Mode says what the method is given: the event's arguments (EventDefined), nothing (Void), or
// the call's own Int/Float/String/Bool argument.
//
// Copying an event copies its persistent calls; code listeners stay with the event they were
// added to (a clone of a widget starts without them).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/lang/event.h"
#include "platform/lang/string.h"

namespace rttr {
class variant;
}

namespace Engine {

class SceneObject;

enum class PersistentListenerMode : int32_t { EventDefined = 0, Void = 1, Object = 2, Int = 3, Float = 4, String = 5, Bool = 6 };
enum class EditorEventCallState : int32_t { Off = 0, EditorAndRuntime = 1, RuntimeOnly = 2 };

struct PersistentCall {
    String Target;
    String Component;
    String Method;
    PersistentListenerMode Mode = PersistentListenerMode::EventDefined;
    EditorEventCallState CallState = EditorEventCallState::RuntimeOnly;
    int32_t IntArgument = 0;
    float FloatArgument = 0.0f;
    String StringArgument;
    bool BoolArgument = false;
};

class EditorEventBase {
public:
    int32_t GetPersistentEventCount() const noexcept { return static_cast<int32_t>(calls_.size()); }
    // ArgumentOutOfRangeException outside 0..count-1.
    String GetPersistentTarget(int32_t index) const;
    String GetPersistentMethodName(int32_t index) const;
    void SetPersistentListenerState(int32_t index, EditorEventCallState state);
    void AddPersistentListener(PersistentCall call) { calls_.push_back(std::move(call)); }
    void RemovePersistentListener(int32_t index);
    const std::vector<PersistentCall>& PersistentCalls() const noexcept { return calls_; }
    void PersistentCalls(std::vector<PersistentCall> value) { calls_ = std::move(value); }

    // Where relative target paths start.
    Ref<SceneObject> Holder() const;
    void Holder(const Ref<SceneObject>& value);

protected:
    EditorEventBase();
    EditorEventBase(const EditorEventBase& other);
    EditorEventBase& operator=(const EditorEventBase& other);
    ~EditorEventBase();

    // Runs the persistent calls with the event's arguments. A target, component or method that
    // cannot be found, or arguments that do not fit, are logged and that call is skipped; an
    // exception thrown by a called method reaches the caller.
    void InvokePersistent(const std::vector<rttr::variant>& arguments) const;

private:
    std::vector<PersistentCall> calls_;
    std::shared_ptr<Ref<SceneObject>> holder_;
};

template <typename... Args>
class EditorEvent : public EditorEventBase {
public:
    using Handler = Delegate<void(Args...)>;

    EditorEvent() = default;
    EditorEvent(const EditorEvent& other) : EditorEventBase(other) {}
    EditorEvent& operator=(const EditorEvent& other) {
        EditorEventBase::operator=(other);
        return *this;
    }

    // A null handler is ignored.
    void AddListener(Handler handler) { listeners_.Add(std::move(handler)); }
    // A plain callable; the returned handler removes it again.
    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, Handler> && std::is_invocable_v<F, Args...>)
    Handler AddListener(F&& callable) {
        auto token = std::make_shared<char>();
        Handler h = Handler::FromLambda(token.get(), std::forward<F>(callable));
        tokens_.push_back(std::move(token));
        listeners_.Add(h);
        return h;
    }
    void RemoveListener(const Handler& handler) { listeners_.Remove(handler); }
    // Clears the listeners added in code; persistent calls stay.
    void RemoveAllListeners() {
        listeners_.Clear();
        tokens_.clear();
    }
    int32_t ListenerCount() const noexcept { return listeners_.Count(); }

    void Invoke(Args... args) const {
        if (GetPersistentEventCount() > 0) InvokePersistent(Pack(args...));
        listeners_.Invoke(args...);
    }

    // Reflection access (the asset loader and Instantiate read and write these).
    std::vector<PersistentCall> GetCalls() const { return PersistentCalls(); }
    void SetCalls(std::vector<PersistentCall> value) { PersistentCalls(std::move(value)); }

private:
    static std::vector<rttr::variant> Pack(const Args&... args);

    Event<void(Args...)> listeners_;
    std::vector<std::shared_ptr<char>> tokens_;
};

}  // namespace Engine

#include <rttr/variant.h>

template <typename... Args>
std::vector<rttr::variant> Engine::EditorEvent<Args...>::Pack(const Args&... args) {
    return std::vector<rttr::variant>{rttr::variant(args)...};
}
