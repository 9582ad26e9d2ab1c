#pragma once
// Small fixtures shared by the tween tests: a tweener that records what it is asked to do, and
// a recorder of a data's lifecycle events.
#include <rttr/rttr_enable.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/script_component.h"
#include "platform/lang/exceptions.h"
#include "tween/engine/swoop_callback.h"
#include "tween/engine/tween_data.h"
#include "tween/engine/tweener.h"

namespace TweenTests {

class RecordingTweener : public Veko::Mirel::Tweener<> {
public:
    std::vector<float> Samples;
    int PreSamples = 0;
    int StopSamples = 0;
    bool ThrowOnSample = false;

    void Sample(float factor) override {
        if (ThrowOnSample) throw Engine::InvalidOperationException("sample failed");
        Samples.push_back(factor);
    }
    void PreSample() override {
        Tweener<>::PreSample();
        ++PreSamples;
    }
    void StopSample() override { ++StopSamples; }

    RTTR_ENABLE(Veko::Mirel::Tweener<>)
};

// A tweener with an object target, for the copy and remapping of authored data.
class TargetTweener : public RecordingTweener {
public:
    Engine::Ref<Engine::SceneObject> Target;
    RTTR_ENABLE(RecordingTweener)
};

// A component whose method declared listeners call.
class CallCounter : public Engine::ScriptComponent {
public:
    int Calls = 0;
    void Count() { ++Calls; }
};

// A data reset as the facade makes it, with `count` reset recording tweeners.
inline std::shared_ptr<Veko::Mirel::TweenData> MakeData(int count, std::vector<std::shared_ptr<RecordingTweener>>* out = nullptr) {
    auto data = std::make_shared<Veko::Mirel::TweenData>();
    data->Reset();
    for (int i = 0; i < count; ++i) {
        auto tweener = std::make_shared<RecordingTweener>();
        tweener->Reset();
        data->AddTweener(tweener);
        if (out) out->push_back(tweener);
    }
    return data;
}

// Names of the lifecycle events in the order they fire.
struct EventLog {
    std::vector<std::string> Names;

    void Attach(Veko::Mirel::TweenData& data) {
        data.OnPlay.AddListener([this] { Names.push_back("Play"); });
        data.OnStart.AddListener([this] { Names.push_back("Start"); });
        data.OnLoopStart.AddListener([this] { Names.push_back("LoopStart"); });
        data.OnLoopEnd.AddListener([this] { Names.push_back("LoopEnd"); });
        data.OnUpdate.AddListener([this] { Names.push_back("Update"); });
        data.OnPause.AddListener([this] { Names.push_back("Pause"); });
        data.OnResume.AddListener([this] { Names.push_back("Resume"); });
        data.OnStop.AddListener([this] { Names.push_back("Stop"); });
        data.OnComplete.AddListener([this] { Names.push_back("Complete"); });
    }
    std::vector<std::string> Take() {
        auto names = std::move(Names);
        Names.clear();
        return names;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : Names) n += e == name;
        return n;
    }
};

// Replaces the exception hook for one test and restores it.
class HookGuard {
public:
    explicit HookGuard(std::function<void(const std::exception&)> hook) : saved_(Veko::Mirel::SwoopCallback::OnException) {
        Veko::Mirel::SwoopCallback::OnException = std::move(hook);
    }
    ~HookGuard() { Veko::Mirel::SwoopCallback::OnException = saved_; }

private:
    std::function<void(const std::exception&)> saved_;
};

}  // namespace TweenTests
