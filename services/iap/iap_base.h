#pragma once
// The purchase component's base and the built-in back-end ("Without IAP"): every request
// succeeds at once. Each answer is read into an IAPResult, handed to the request's callback and
// dispatched as an IAPPEvent. A failure code reaches the callback and the event like a success:
// callers grant a purchase only on IsSuccess(). The "On..." answers are registered by name, so
// an engine message to the component's object reaches the back-end's override.
#include <functional>
#include <memory>

#include "platform/engine/script_component.h"
#include "services/iap/iap_init_info.h"
#include "services/iap/iap_result.h"
#include "services/iap/iap_types.h"
#include "services/sdk/sdk_pay_info.h"

class IAPBase : public Engine::ScriptComponent {
public:
    using BoolCallback = std::function<void(bool)>;
    using ResultCallback = std::function<void(const IAPResultPtr&)>;

    bool IsInited = false;
    BoolCallback OnInited = [](bool) {};
    ResultCallback OnPayDone = [](const IAPResultPtr&) {};
    ResultCallback OnPayOnceDone = [](const IAPResultPtr&) {};
    ResultCallback OnSubscribeDone = [](const IAPResultPtr&) {};
    ResultCallback OnRestoreDone = [](const IAPResultPtr&) {};
    SDKPayInfoPtr CurrentPayInfo;  // the last Android purchase request
    IAPResultPtr CurrentResult;    // the last result read by IAPResult::OnResult

    virtual void Init(const std::shared_ptr<IAPInitInfo>& initInifo, BoolCallback onDone);
    virtual void OnInit(Engine::String result);
    virtual void Pay(const SDKPayInfoPtr& info, ResultCallback onDone);
    virtual void OnPay(Engine::String result);
    virtual void PayOnce(const SDKPayInfoPtr& info, ResultCallback onDone);
    virtual void OnPayOnce(Engine::String result);
    virtual void Subscribe(const SDKPayInfoPtr& info, ResultCallback onDone);
    virtual void OnSubscribe(Engine::String result);
    virtual void RestorePurchase(ResultCallback onDone);
    virtual void OnRestorePurchase(Engine::String result);
    virtual int32_t GetChannelID() { return 0; }
    virtual Engine::String GetChannelName() { return "Default"; }

protected:
    // Logs the line and the request's JSON (ArgumentNullException for no request), keeps the
    // callback in `slot`, and gives the JSON.
    static Engine::String Request(const char* line, const SDKPayInfoPtr& info, ResultCallback& slot, ResultCallback onDone);
    // Logs the answer, reads it (the token tree's invalid-type error escapes), calls the callback
    // and dispatches the event.
    static void Answer(const char* line, const Engine::String& result, const ResultCallback& callback, IAPPEvent event);
};

// The editor's back-end: purchases answer with the request's ProductID added to the success.
class IAPEditorBase : public IAPBase {
public:
    void Pay(const SDKPayInfoPtr& info, ResultCallback onDone) override;
    void PayOnce(const SDKPayInfoPtr& info, ResultCallback onDone) override;
    void Subscribe(const SDKPayInfoPtr& info, ResultCallback onDone) override;

private:
    static Engine::String SuccessFor(const SDKPayInfoPtr& info);
};

// Back-ends of other platforms: the built-in behaviour.
class IAPWindowsBase : public IAPBase {};
class IAPiOSBase : public IAPBase {};
