#include "tween/engine/tween_event.h"

namespace Veko::Mirel {

TweenEvent::TweenEvent(const TweenEvent& other)
    : Event(other.Event ? std::make_shared<Engine::EditorEvent<>>(*other.Event) : nullptr) {}

TweenEvent& TweenEvent::operator=(const TweenEvent& other) {
    if (this != &other) Event = other.Event ? std::make_shared<Engine::EditorEvent<>>(*other.Event) : nullptr;
    return *this;
}

void TweenEvent::Invoke() const {
    // Hold the editor event: a listener may reset this event while it runs.
    if (const auto editor = Event) editor->Invoke();
    Action.Invoke();
}

void TweenEvent::Reset() {
    Event.reset();
    Action.Clear();
    tokens_.clear();
}

void TweenEvent::InitEvent() {
    static const char noOp = 0;
    Event = std::make_shared<Engine::EditorEvent<>>();
    Action.Clear();
    tokens_.clear();
    Action.Add(Handler::FromLambda(&noOp, [] {}));
}

Engine::EditorEvent<> TweenEvent::GetEditorEvent() const { return Event ? *Event : Engine::EditorEvent<>(); }

void TweenEvent::SetEditorEvent(Engine::EditorEvent<> value) {
    // An existing event keeps its holder and its own listeners; only the declared calls change.
    if (Event) *Event = value;
    else if (value.GetPersistentEventCount() > 0) Event = std::make_shared<Engine::EditorEvent<>>(std::move(value));
}

}  // namespace Veko::Mirel
