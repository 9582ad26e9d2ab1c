/*
 * Tracks one ad source through load, show and close. A request sets the state and raises an event
 * for the back-end, whose answer comes back through the On methods; these update the state first
 * and then raise the source's own events, which the location forwards. The state decides IsReady,
 * and so which source the location shows.
 */
#include "services/ad/ad_source.h"

#include <utility>

#include "services/sdk/sdk_debug.h"

Engine::String ToString(ADLocationType type) {
    switch (type) {
        case ADLocationType::None: return "None";
        case ADLocationType::Banner: return "Banner";
        case ADLocationType::Interstitial: return "Interstitial";
        case ADLocationType::RewardedVideo: return "RewardedVideo";
        case ADLocationType::NativeAd: return "NativeAd";
    }
    // ADSource starts with type 0, which has no member, so a source that never sets its type is
    // named "0_1" when its ID is 1.
    return Engine::String(std::to_string(static_cast<int32_t>(type)));
}

const Engine::String& ADSourceBase::Name() {
    // The name is kept, so ID and type must be final by the first call. The location sets ID
    // before Init, whose log line already builds the name.
    if (name_.IsNull()) name_ = ToString(Type()) + "_" + Engine::String(std::to_string(ID));
    return name_;
}

Engine::String ADSource::ToString() { return Name() + "_" + UnitID; }

void ADSource::LogLine(const Engine::String& text) { SDKDebug::Log("AD", ToString() + text); }

void ADSource::Init(const ADArgs& args) {
    const Engine::String* unitId = ADArg<Engine::String>(args);
    UnitID = unitId ? *unitId : Engine::String();
    IsInited = true;
    sourceState = SourceState::Unload;
    LogLine("\t Init request");
}

void ADSource::Load(ADBoolCallback onDone) {
    sourceState = SourceState::Loading;
    IsLoading = true;
    loadCallback_ = std::move(onDone);
    LogLine("\t Load request");
    // Raised last, because a back-end may answer from inside the event and OnLoad needs the stored
    // callback and the Loading state.
    OnLoadRequest();
}

void ADSource::Show(ADBoolCallback) {
    sourceState = SourceState::Showing;
    LogLine("\t Show request");
    OnShowRequest();
}

void ADSource::Close() { LogLine("\t Close request"); }

void ADSource::OnInit(bool isInit, const Engine::String& msg) {
    LogLine(isInit ? Engine::String("\t OnInit Success!") : "\t OnInit Failed! " + msg);
    OnInited(isInit);
}

void ADSource::OnLoad(bool isload, const Engine::String& msg) {
    // Set before any listener runs: the location's Show looks for a ready source from inside the
    // load callback.
    sourceState = isload ? SourceState::Ready : SourceState::Unload;
    IsLoading = false;
    LogLine(isload ? Engine::String("\t OnLoad Success!") : "\t OnLoad Failed! " + msg);
    OnLoaded(isload);
    // Taken out first: the callback may start the next load, whose callback must survive.
    ADBoolCallback pending = std::exchange(loadCallback_, nullptr);
    if (pending) pending(isload);
}

void ADSource::OnShow(bool isShow, const Engine::String& msg) {
    if (isShow) {
        sourceState = SourceState::Showing;
        LogLine("\t OnShow Success!");
        OnShowed();
    } else {
        sourceState = SourceState::Unload;
        LogLine("\t OnShow Failed! " + msg);
    }
}

void ADSource::OnClose() {
    sourceState = SourceState::Unload;
    LogLine("\t OnClose");
    OnCloseed();
}

// Raises the event only; ADRewardSource adds the answer to the show callback, which waits for the
// close.
void ADSource::OnReward() {
    sourceState = SourceState::Unload;
    LogLine("\t OnReward");
    OnResult(true);
}
