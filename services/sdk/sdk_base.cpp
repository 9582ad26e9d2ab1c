/*
 * Supplies the behaviour used when no native SDK is present, along with the payment steps that
 * platform back-ends reuse. A payment passes through BeginPay, which keeps the callback, and then
 * OnPay, which reads the answer and calls it.
 */
#include "services/sdk/sdk_base.h"

#include "platform/engine/application.h"
#include "platform/lang/exceptions.h"
#include "services/sdk/sdk_debug.h"
#include "services/sdk/sdk_result.h"

void SDKBase::Init(BoolCallback onDone) {
    if (onDone) OnInited = std::move(onDone);
}

void SDKBase::OnInit(Engine::String) {
    IsInited = false;
    OnInited(false);
}

void SDKBase::Login(SDKLoginType type, const Engine::String& account, BoolCallback onDone) {
    // Other login types do nothing here, and their callback is dropped without being called.
    if (type == SDKLoginType::Channel) Login(account, std::move(onDone));
}

void SDKBase::Logout() {
    UserID = Engine::String();
    IsLogIn = false;
}

Engine::String SDKBase::BeginPay(const SDKPayInfoPtr& info, BoolCallback onDone) {
    // Thrown before OnPaid is touched, so a rejected request leaves the earlier callback in place.
    if (!info) throw Engine::ArgumentNullException("info");
    Engine::String json = info->ToJson();
    SDKDebug::Log("Pay " + json);
    OnPaid = std::move(onDone);
    return json;
}

void SDKBase::Pay(const SDKPayInfoPtr& info, BoolCallback onDone) {
    BeginPay(info, std::move(onDone));
    // The made-up success takes the same route as a real answer, so onDone runs before Pay
    // returns.
    OnPay(SDKResult::Success()->ToString());
}

void SDKBase::OnPay(Engine::String result) {
    SDKResult::OnResult(
        "OnPay", result,
        [this](const SDKResultPtr&) {
            // Pay stores even an empty callback, and calling an empty std::function would throw.
            if (OnPaid) OnPaid(true);
        },
        [this](int32_t, const Engine::String&) {
            if (OnPaid) OnPaid(false);
        });
}

void SDKBase::ExitGame() { OnExitGame(Engine::String()); }

void SDKBase::OnExitGame(Engine::String) { Engine::Application::Quit(); }

// Channel 0 with user "abc" gives "0_abc".
Engine::String SDKBase::GetLoginID() {
    const int32_t channel = GetChannelID();  // asked before the user, as the runtime evaluates
    return Engine::String(std::to_string(channel)) + "_" + GetUserID();
}

bool SDKBase::IsNetworkConnected() {
    return Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable;
}
