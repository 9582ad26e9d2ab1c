/*
 * Carries out SDK operations by calling the Java plug-in by method name. Requests that expect an
 * answer return at once, and the result comes later as JSON to the matching "On..." method, which
 * updates the state and runs the callback kept by the request. Plain queries such as GetChannelID
 * return the plug-in's value directly. One callback is kept per kind of operation, so a newer
 * request's callback replaces the one still waiting.
 */
#include "services/sdk/sdk_android_base.h"

#include "platform/engine/application.h"
#include "services/sdk/sdk_debug.h"
#include "services/sdk/sdk_result.h"
#include "services/sdk/service_objects.h"

using Engine::String;

Veko::Platform::AndroidHelper& SDKAndroidBase::Plugin() {
    return ServiceObjects::Plugin(plugin_, SDKGlobal::DefaultSDKPackageName);
}

void SDKAndroidBase::Init(BoolCallback onDone) {
    // A null onDone leaves the callback already kept in place. It is stored before the call so
    // that the answer finds it.
    if (onDone) OnInited = std::move(onDone);
    SDKDebug::Log("init");
    Plugin().Invoke("init");
}

void SDKAndroidBase::OnInit(String result) {
    // IsInited is set first, so the callback already sees the component as ready. A failure code
    // quits the application without calling OnInited.
    SDKResult::OnResult(
        "OnInit", result,
        [this](const SDKResultPtr&) {
            IsInited = true;
            OnInited(true);
        },
        [](int32_t, const String&) { Engine::Application::Quit(); });
}

void SDKAndroidBase::CheckUpdate() {
    SDKDebug::Log("checkUpdate");
    Plugin().Invoke("checkUpdate");
}

// No handlers are passed: the answer changes no state here and no caller is told of it.
void SDKAndroidBase::OnCheckUpdate(String result) { SDKResult::OnResult("OnCheckUpdate", result); }

void SDKAndroidBase::Login(SDKLoginType type, const String& account, BoolCallback onDone) {
    // A channel login sends the account alone. The other types send two arguments, the type's
    // number and then the account, which selects a different Java overload of "login".
    if (type == SDKLoginType::Channel) {
        Login(account, std::move(onDone));
        return;
    }
    Plugin().Invoke("login", Engine::JavaArgs{rttr::variant(static_cast<int32_t>(type)), rttr::variant(account)});
    if (onDone) OnLogined = std::move(onDone);
}

void SDKAndroidBase::Login(const String& account, BoolCallback onDone) {
    SDKDebug::Log("Login " + account);
    Plugin().Invoke("login", Engine::JavaArgs{rttr::variant(account)});
    if (onDone) OnLogined = std::move(onDone);
}

void SDKAndroidBase::OnLogin(String result) {
    SDKResult::OnResult(
        "OnLogin", result,
        [this](const SDKResultPtr& answer) {
            // A missing "playerID" is the invalid-type error: an execute failure, no callback.
            String playerID = answer->JsonObject()->Item(String("playerID"))->AsString();
            // A success code is not enough: an empty player id also counts as a failed login, and
            // OnLogined gets false.
            if (String::IsNullOrEmpty(playerID)) {
                SDKDebug::Log("Login SDK Fail ! plsyrtID is null !");
                OnLogined(false);
                return;
            }
            OnLogined(true);
        },
        [this](int32_t, const String&) { OnLogined(false); });
}

void SDKAndroidBase::Logout() {
    SDKDebug::Log("Logout");
    Plugin().Invoke("logout");
}

void SDKAndroidBase::OnLogout(String result) {
    SDKResult::OnResult("OnLogout", result, [this](const SDKResultPtr&) {
        // UserID also serves as GetDeviceID's cache, so clearing it makes the next GetDeviceID ask
        // the plug-in again.
        UserID = String();
        IsLogIn = false;
    });
}

void SDKAndroidBase::SwitchAccount(const String& account) {
    SDKDebug::Log("SwitchAccount " + account);
    // Sends the same request as an account login but leaves OnLogined as it was.
    Plugin().Invoke("login", Engine::JavaArgs{rttr::variant(account)});
}

void SDKAndroidBase::OnSwitchAccount(String result) {
    SDKResult::OnResult("OnSwitchAccount", result, [this](const SDKResultPtr&) {
        // The switch is handled as a logout followed by a new login. Feeding OnLogout a made-up
        // success clears the old user through the usual path, and this must come before the login
        // starts.
        OnLogout(SDKResult::Success()->ToString());
        // With no callback given, the new login reports to the OnLogined kept from an earlier
        // login.
        Login(String(""), nullptr);
    });
}

void SDKAndroidBase::ShowFloatWindow() {
    SDKDebug::Log("ShowFloatWindow ");
    Plugin().Invoke("showFloatWindow");
}

void SDKAndroidBase::HideFloatWindow() {
    SDKDebug::Log("HideFloatWindow ");
    Plugin().Invoke("hideFloatWindow");
}

void SDKAndroidBase::PushPlayerInfo(const SDKPlayerInfoPtr& info) {
    SDKDebug::Log("PushPlayerInfo ");
    // A null info is logged but not sent.
    if (info) Plugin().Invoke("pushPlayerInfo", Engine::JavaArgs{rttr::variant(info->ToJson())});
}

void SDKAndroidBase::OnPushPlayerInfo(String result) { SDKResult::OnResult("OnPushPlayerInfo", result); }

void SDKAndroidBase::Pay(const SDKPayInfoPtr& info, BoolCallback onDone) {
    // BeginPay throws for a null request before the plug-in is reached, and it stores the callback
    // before the payment starts. The answer is handled by the inherited OnPay.
    String json = BeginPay(info, std::move(onDone));
    Plugin().Invoke("pay", Engine::JavaArgs{rttr::variant(json)});
}

void SDKAndroidBase::ExitGame() {
    SDKDebug::Log("Exit Game");
    Plugin().Invoke("exitGame");
}

void SDKAndroidBase::OnExitGame(String result) {
    // The application quits only once the plug-in confirms. With a failure code it keeps running,
    // since no failure handler is given.
    SDKResult::OnResult("OnExitGame", result, [](const SDKResultPtr&) { Engine::Application::Quit(); });
}

String SDKAndroidBase::GetUserID() { return Plugin().Invoke<String>("getUserID"); }

bool SDKAndroidBase::IsSupport(const String& method) {
    return Plugin().Invoke<bool>("isSupport", Engine::JavaArgs{rttr::variant(method)});
}

String SDKAndroidBase::GetVersionCode() { return Plugin().Invoke<String>("getVersionCode"); }

int32_t SDKAndroidBase::GetNetworkID() { return Plugin().Invoke<int32_t>("getNetworkID"); }

String SDKAndroidBase::GetDeviceID() {
    // An empty id is not treated as cached, so the plug-in is asked again on the next call.
    if (String::IsNullOrEmpty(UserID)) UserID = Plugin().Invoke<String>("getDeviceID");
    return UserID;
}

int32_t SDKAndroidBase::GetChannelID() { return Plugin().Invoke<int32_t>("getChannelID"); }

String SDKAndroidBase::GetChannelName() { return Plugin().Invoke<String>("getChannelName"); }

int32_t SDKAndroidBase::GetProvinceId() { return Plugin().Invoke<int32_t>("getProvinceId"); }

int32_t SDKAndroidBase::GetCityId() { return Plugin().Invoke<int32_t>("getCityId"); }
