/*
 * Turns UI pointer events into playback calls on a tween. A pointer handler compares its event
 * with Type and calls FireTrigger, which asks Target for the data at that moment and picks the
 * call by Action, so a target changed between two events takes effect on the next one.
 */
#include "tween/engine/tween_trigger.h"

#include "platform/engine/scene_object.h"
#include "tween/engine/swoop_animation.h"

namespace Veko::Mirel {

std::shared_ptr<TweenData> TargetAnimationData::Data() const {
    switch (Mode) {
        case TargetAnimationMode::Component: return Component ? Component->Data : nullptr;
        case TargetAnimationMode::Asset: return Asset ? Asset->Data : nullptr;
    }
    // Reached only when Mode holds a number outside the enumeration, which a cast can produce.
    return nullptr;
}

void TargetAnimationData::Reset() {
    Mode = TargetAnimationMode::Component;
    Component = nullptr;
    Asset = nullptr;
}

TweenTrigger::TweenTrigger() : Target(std::make_shared<TargetAnimationData>()) {}

void TweenTrigger::FireTrigger() {
    // The local shared pointer keeps the data alive through the call, even if a listener empties
    // the target meanwhile.
    const auto data = Target ? Target->Data() : nullptr;
    if (!data) return;
    switch (Action) {
        case TriggerActionType::Play: data->Play(true); break;
        case TriggerActionType::PlayBackward: data->PlayBackward(); break;
        case TriggerActionType::Pause: data->Pause(); break;
        case TriggerActionType::Resume: data->Resume(); break;
        case TriggerActionType::Stop: data->Stop(); break;
    }
}

void TweenTrigger::Reset() {
    if (!Target) Target = std::make_shared<TargetAnimationData>();
    Target->Reset();
    // Must follow Target->Reset(), which clears Component.
    Target->Component = GetComponentInChildren<SwoopAnimation>(true);
    Action = TriggerActionType::Play;
}

void UIEventTrigger::OnPointerClick(Engine::PointerEventData&) {
    if (Type == UIEventType::Click) FireTrigger();
}
void UIEventTrigger::OnPointerDown(Engine::PointerEventData&) {
    if (Type == UIEventType::Down) FireTrigger();
}
void UIEventTrigger::OnPointerUp(Engine::PointerEventData&) {
    if (Type == UIEventType::Up) FireTrigger();
}
void UIEventTrigger::OnPointerEnter(Engine::PointerEventData&) {
    // Enter and Hover are equivalent here: both fire once per enter event, not continuously.
    if (Type == UIEventType::Enter || Type == UIEventType::Hover) FireTrigger();
}
void UIEventTrigger::OnPointerExit(Engine::PointerEventData&) {
    if (Type == UIEventType::Leave) FireTrigger();
}

}  // namespace Veko::Mirel
