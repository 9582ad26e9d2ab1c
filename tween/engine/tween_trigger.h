#pragma once
// Authored references to an animation and the trigger components that act on one: TweenTrigger
// applies its configured action to its target's data; UIEventTrigger does so on a UI pointer
// event of its object.
#include <cstdint>
#include <memory>

#include "platform/engine/ref.h"
#include "platform/engine/script_component.h"
#include "platform/lang/string.h"
#include "platform/ui/event_interfaces.h"
#include "tween/engine/tween_data.h"

namespace Veko::Mirel {

class SwoopAnimation;
class SwoopAnimationAsset;

enum class TargetAnimationMode : int32_t { Component = 0, Asset = 1 };
enum class TriggerActionType : int32_t { Play = 0, PlayBackward = 1, Pause = 2, Resume = 3, Stop = 4 };
// None and DoubleClick never fire.
enum class UIEventType : int32_t { None = 0, Enter = 1, Leave = 2, Hover = 3, Down = 4, Up = 5, Click = 6, DoubleClick = 7 };

// A reference to an authored animation, on a host component or in an asset.
class TargetAnimationData {
public:
    virtual ~TargetAnimationData() = default;

    TargetAnimationMode Mode = TargetAnimationMode::Component;
    Engine::Ref<SwoopAnimation> Component;
    Engine::Ref<SwoopAnimationAsset> Asset;

    // The data of the chosen reference; null when that reference is empty (or for another mode).
    std::shared_ptr<TweenData> Data() const;
    virtual void Reset();
};

class TweenTrigger : public Engine::ScriptComponent {
public:
    TweenTrigger();

    std::shared_ptr<TargetAnimationData> Target;
    TriggerActionType Action = TriggerActionType::Play;

    // Applies Action to the target's data; nothing without one.
    virtual void FireTrigger();
    // The editor's reset: an empty target pointing at the first host on this object or its
    // children, and the action Play.
    virtual void Reset();
};

class UIEventTrigger : public TweenTrigger,
                       public Engine::IPointerClickHandler,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler {
public:
    UIEventType Type = UIEventType::None;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
};

// Authoring description of a trigger class (RTTR attribute metadata on its type).
struct TweenTriggerAttribute {
    TweenTriggerAttribute(Engine::String displayName, Engine::String iconName)
        : DisplayName(std::move(displayName)), IconName(std::move(iconName)) {}

    Engine::String DisplayName;
    Engine::String IconName;
};

}  // namespace Veko::Mirel
