/*
 * Runs one stored action per pointer event and lets code simulate a click on an object.
 * SendOnClick reaches its targets through the click interface, so it works for handlers of other
 * classes too.
 */
#include "framework/runtime/ui/click_on_listener.h"

#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Veko::UI {

namespace {
// Calling an empty std::function throws std::bad_function_call, and Clear leaves all three actions
// empty.
void Run(const std::function<void()>& action) {
    if (action) action();
}
}  // namespace

void ClickOnListener::OnPointerClick(Engine::PointerEventData&) { Run(ActClick); }
void ClickOnListener::OnPointerDown(Engine::PointerEventData&) { Run(ActPress); }
void ClickOnListener::OnPointerUp(Engine::PointerEventData&) { Run(ActRelease); }

void ClickOnListener::Clear() {
    ActClick = nullptr;
    ActPress = nullptr;
    ActRelease = nullptr;
}

void ClickOnListener::SendOnClick(const Engine::Ref<Engine::SceneObject>& target) {
    if (!target) throw Engine::NullReferenceException();
    Engine::PointerEventData data(nullptr);
    bool received = false;
    target->ForEachReceiver<Engine::IPointerClickHandler>([&](Engine::IPointerClickHandler& handler) {
        // Set before the call, so a handler that throws still counts as a receiver.
        received = true;
        try {
            handler.OnPointerClick(data);
        } catch (const std::exception& e) {
            Engine::Log::Exception(e);
        }
    });
    if (!received) Engine::Log::Error(Engine::String("SendMessage OnPointerClick has no receiver!"));
}

}  // namespace Veko::UI
