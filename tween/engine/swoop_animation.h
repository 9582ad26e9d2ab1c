#pragma once
// Hosts of authored tween data. SwoopAnimation is a script component that owns one TweenData and
// hands its life phases to it while the application plays: creation (Awake), each enable, its
// first frame (Start) and each disable, so the data's pre-sample and auto-play settings apply and
// disabling the host stops a playing data. SwoopAnimationAsset is the asset form; its data is
// marked component-owned too, so a stop never sends its tweeners to the pool.
// Host-owned data is never pooled; with AutoKill its stop destroys the host's object at the
// manager's next sync.
#include <memory>

#include "platform/engine/data_asset.h"
#include "platform/engine/ref.h"
#include "platform/engine/script_component.h"
#include "tween/engine/tween_data.h"

namespace Veko::Mirel {

class SwoopAnimation : public Engine::ScriptComponent {
public:
    SwoopAnimation();

    std::shared_ptr<TweenData> Data;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    // The editor's reset: the data's defaults.
    void Reset();
};

class SwoopAnimationAsset : public Engine::DataAsset {
public:
    SwoopAnimationAsset();

    std::shared_ptr<TweenData> Data;

    void Awake() override;
    void Reset();
};

// Chainable controls on a host; each does nothing when the host has no data.
namespace TweenAnimationExtension {

Engine::Ref<SwoopAnimation> Play(const Engine::Ref<SwoopAnimation>& host, bool forward);
Engine::Ref<SwoopAnimation> PlayForward(const Engine::Ref<SwoopAnimation>& host);
Engine::Ref<SwoopAnimation> PlayBackward(const Engine::Ref<SwoopAnimation>& host);
Engine::Ref<SwoopAnimation> Pause(const Engine::Ref<SwoopAnimation>& host);
Engine::Ref<SwoopAnimation> Resume(const Engine::Ref<SwoopAnimation>& host);
Engine::Ref<SwoopAnimation> Stop(const Engine::Ref<SwoopAnimation>& host);

}  // namespace TweenAnimationExtension

}  // namespace Veko::Mirel
