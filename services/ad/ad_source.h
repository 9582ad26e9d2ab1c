#pragma once
// Base of every ad-network source: keeps the state the network reports and raises the events.
// A back-end subscribes to OnLoadRequest and OnShowRequest to drive its network, then answers
// through OnInit, OnLoad, OnShow, OnClose and OnReward. Every line goes to SDKDebug under "AD".
#include "platform/lang/locked_event.h"
#include "services/ad/ad_source_base.h"

class ADSource : public ADSourceBase {
public:
    int32_t MaxFailLoadCount = 10;  // for back-ends
    int32_t LoadFailCount = 0;      // for back-ends
    Engine::String UnitID;
    SourceState sourceState = SourceState::Unload;

    // Subscribed and unsubscribed from any thread; raised on the caller's thread.
    Engine::LockedEvent<void()> OnShowRequest;
    Engine::LockedEvent<void()> OnLoadRequest;

    ADLocationType Type() const override { return type; }
    bool IsReady() override { return sourceState == SourceState::Ready; }
    void Init(const ADArgs& args) override;
    void Load(ADBoolCallback onDone) override;
    void Show(ADBoolCallback onDone) override;
    void Close() override;

    virtual void OnInit(bool isInit, const Engine::String& msg);
    virtual void OnLoad(bool isload, const Engine::String& msg);
    virtual void OnShow(bool isShow, const Engine::String& msg);
    virtual void OnClose();
    virtual void OnReward();

    SourceState GetState() const { return sourceState; }
    // Name, "_" and UnitID.
    Engine::String ToString();

protected:
    ADLocationType type = ADLocationType(0);
    // One line: ToString() followed by the text.
    void LogLine(const Engine::String& text);

private:
    ADBoolCallback loadCallback_;  // pending between a load request and its answer
};
