#pragma once
// TweenEvent: one lifecycle event of a tween data, joining listeners declared in assets (Event,
// an editor event that may be absent) with listeners added in code (Action). Invoke runs the
// editor listeners first, then the code listeners in order of addition, over a snapshot; a
// listener's exception reaches the caller and the rest do not run.
//
// A copy carries the editor event (its declared calls, deep-copied) but not the code listeners,
// as engine editor events do: a cloned animation starts without the template's code listeners.
#include <rttr/rttr_enable.h>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/lang/delegate.h"
#include "platform/lang/event.h"
#include "platform/ui/editor_event.h"

namespace Veko::Mirel {

class TweenEvent {
public:
    using Handler = Engine::Delegate<void()>;

    TweenEvent() = default;
    virtual ~TweenEvent() = default;
    TweenEvent(const TweenEvent& other);
    TweenEvent& operator=(const TweenEvent& other);

    // Editor listeners; null when none were declared.
    std::shared_ptr<Engine::EditorEvent<>> Event;
    // Code listeners; empty when there is none.
    Engine::Event<void()> Action;

    // Appended at the end; a callback added twice runs twice. A null handler is ignored.
    void AddListener(Handler handler) { Action.Add(std::move(handler)); }
    // A plain callable; the returned handler removes it again.
    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, Handler> && std::is_invocable_v<F>)
    Handler AddListener(F&& callable) {
        auto token = std::make_shared<char>();
        Handler handler = Handler::FromLambda(token.get(), std::forward<F>(callable));
        tokens_.push_back(std::move(token));
        Action.Add(handler);
        return handler;
    }
    // Takes out the last occurrence; a callback that is not there changes nothing.
    void RemoveListener(const Handler& handler) { Action.Remove(handler); }
    void Invoke() const;
    // Drops the editor listeners together with the code listeners.
    void Reset();
    // A new empty editor event and one shared callback that does nothing (authoring tools).
    void InitEvent();

    // The editor event as the asset loader and Instantiate read and write it: an absent event
    // reads as an empty one, and writing one without declared calls keeps an absent event absent.
    Engine::EditorEvent<> GetEditorEvent() const;
    void SetEditorEvent(Engine::EditorEvent<> value);

    RTTR_ENABLE()

private:
    std::vector<std::shared_ptr<char>> tokens_;
};

class OnPlayEvent : public TweenEvent {
    RTTR_ENABLE(TweenEvent)
};
class OnStartEvent : public TweenEvent {
    RTTR_ENABLE(TweenEvent)
};
class OnLoopStartEvent : public TweenEvent {
    RTTR_ENABLE(TweenEvent)
};
class OnLoopEndEvent : public TweenEvent {
    RTTR_ENABLE(TweenEvent)
};
class OnUpdateEvent : public TweenEvent {
    RTTR_ENABLE(TweenEvent)
};
// Declared for authoring; no tween data holds one.
class OnDelayEvent : public TweenEvent {
    RTTR_ENABLE(TweenEvent)
};
class OnPauseEvent : public TweenEvent {
    RTTR_ENABLE(TweenEvent)
};
class OnResumeEvent : public TweenEvent {
    RTTR_ENABLE(TweenEvent)
};
class OnStopEvent : public TweenEvent {
    RTTR_ENABLE(TweenEvent)
};
class OnCompleteEvent : public TweenEvent {
    RTTR_ENABLE(TweenEvent)
};

}  // namespace Veko::Mirel
