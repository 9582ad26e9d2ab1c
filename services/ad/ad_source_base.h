#pragma once
// One ad unit of a location: its state, its requests (from the location) and its events.
#include <cstdint>
#include <memory>

#include "platform/lang/event.h"
#include "services/ad/ad_types.h"

template <typename... T>
class ADLocationBase;

class ADSourceBase : public std::enable_shared_from_this<ADSourceBase> {
public:
    virtual ~ADSourceBase() = default;

    int32_t ID = 0;                             // 1-based position in its location
    ADLocationBase<>* Location = nullptr;       // the owning location (not owned)
    bool IsInited = false;
    bool IsLoading = false;
    bool IsShowing = false;                     // left to back-ends

    Engine::Event<void(bool)> OnInited;
    Engine::Event<void(bool)> OnLoaded;
    Engine::Event<void()> OnShowed;
    Engine::Event<void()> OnCloseed;
    Engine::Event<void(bool)> OnResult;

    // Type's name, "_" and ID ("RewardedVideo_2"); made on first request and kept.
    const Engine::String& Name();

    virtual ADLocationType Type() const = 0;
    virtual bool IsReady() = 0;
    virtual void Init(const ADArgs& args) = 0;
    virtual void Load(ADBoolCallback onDone) = 0;
    virtual void Show(ADBoolCallback onDone) = 0;
    virtual void Close() = 0;

private:
    Engine::String name_;
};
