/*
 * Passes purchase requests to the Java plug-in as JSON and leaves the outcome to a later answer.
 * Each request stores its callback in the slot for its kind, where the matching On method of
 * IAPBase finds it. IAPGooglePlay adds a start of its own from the configured product table.
 */
#include "services/iap/iap_android_base.h"

#include "framework/runtime/events/u_event.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "services/iap/iap_config.h"
#include "services/iap/iap_debug.h"
#include "services/sdk/service_objects.h"

using Engine::String;

Veko::Platform::AndroidHelper& IAPAndroidBase::Plugin() {
    return ServiceObjects::Plugin(plugin_, IAPGlobal::DefaultIAPPackageName);
}

void IAPAndroidBase::Init(const std::shared_ptr<IAPInitInfo>& initInifo, BoolCallback onDone) {
    if (!initInifo) throw Engine::ArgumentNullException("initInifo");
    // An empty onDone leaves the handler set earlier in place.
    if (onDone) OnInited = std::move(onDone);
    IAPDebug::Log("init");
    Plugin().Invoke("init", Engine::JavaArgs{rttr::variant(initInifo->ToJson())});
}

void IAPAndroidBase::OnInit(String result) {
    IAPResult::OnResult(
        "OnInit", result,
        [this](const IAPResultPtr&) {
            // Set before the handler and the event, so both already find the store initialised.
            IsInited = true;
            OnInited(true);
            Veko::Events::UEvent::Dispatch(IAPPEvent::OnInit);
        },
        [this](int32_t, const String&) { IsInited = false; });
}

void IAPAndroidBase::Send(const char* line, const char* method, const SDKPayInfoPtr& info, ResultCallback& slot,
                          ResultCallback onDone) {
    // The callback is stored before the plug-in is invoked, so even an immediate answer finds it.
    // A null info throws here, which leaves CurrentPayInfo and the plug-in untouched.
    String json = Request(line, info, slot, std::move(onDone));
    CurrentPayInfo = info;
    Plugin().Invoke(method, Engine::JavaArgs{rttr::variant(json)});
}

// There is one slot per kind of request: a second Pay replaces the first one's callback, but a
// PayOnce does not.
void IAPAndroidBase::Pay(const SDKPayInfoPtr& info, ResultCallback onDone) {
    Send("Pay ", "pay", info, OnPayDone, std::move(onDone));
}

void IAPAndroidBase::PayOnce(const SDKPayInfoPtr& info, ResultCallback onDone) {
    Send("Pay Once ", "payOnce", info, OnPayOnceDone, std::move(onDone));
}

void IAPAndroidBase::Subscribe(const SDKPayInfoPtr& info, ResultCallback onDone) {
    Send("Subscribe ", "subscribe", info, OnSubscribeDone, std::move(onDone));
}

void IAPAndroidBase::RestorePurchase(ResultCallback onDone) {
    IAPDebug::Log("Restore Purchase ");
    // Stored before the call for the same reason as in Send; there is no payment record, so
    // nothing is sent along.
    OnRestoreDone = std::move(onDone);
    Plugin().Invoke("restorePurchase");
}

int32_t IAPAndroidBase::GetChannelID() { return Plugin().Invoke<int32_t>("getChannelID"); }

String IAPAndroidBase::GetChannelName() { return Plugin().Invoke<String>("getChannelName"); }

void IAPGooglePlay::Awake() {
    Engine::Ref<IAPConfig> config = IAPConfig::Ins();
    if (!config) {
        Engine::Log::Error("IAPGooglePlay: no IAPConfig template, the store is not started");
        return;
    }
    auto info = std::make_shared<IAPInitInfoGooglePlay>();
    info->AppID = config->AppID;
    for (const auto& row : config->Products) info->Products.push_back(row);
    // The handler does nothing, so whoever needs to know that the store has started watches
    // IsInited or the OnInit event.
    Init(info, [](bool) {});
}
