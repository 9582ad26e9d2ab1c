#pragma once
// The SDK component's base and the built-in back-end ("Without SDK"): no login, payments succeed
// at once, Init keeps its callback without answering, and exit quits the application.
// The operations named "On..." are the plug-in's answers (JSON texts); they are registered by
// name, so an engine message to the component's object reaches the back-end's override.
#include <cstdint>
#include <functional>

#include "platform/engine/script_component.h"
#include "services/sdk/sdk_pay_info.h"
#include "services/sdk/sdk_player_info.h"
#include "services/sdk/sdk_types.h"

class SDKBase : public Engine::ScriptComponent {
public:
    using BoolCallback = std::function<void(bool)>;

    bool IsInited = false;
    bool IsLogIn = false;
    bool IsSwitchAccount = false;
    Engine::String UserID;

    BoolCallback OnInited = [](bool) {};
    BoolCallback OnPaid = [](bool) {};
    BoolCallback OnLogined = [](bool) {};

    virtual void Init(BoolCallback onDone);
    virtual void OnInit(Engine::String result);
    virtual void CheckUpdate() {}
    virtual void OnCheckUpdate(Engine::String) {}
    virtual void Login(SDKLoginType type, const Engine::String& account, BoolCallback onDone);
    virtual void Login(const Engine::String&, BoolCallback) {}
    virtual void OnLogin(Engine::String) {}
    virtual void SwitchAccount(const Engine::String&) {}
    virtual void OnSwitchAccount(Engine::String) {}
    virtual void Logout();
    virtual void OnLogout(Engine::String) {}
    // ArgumentNullException for a null request.
    virtual void Pay(const SDKPayInfoPtr& info, BoolCallback onDone);
    virtual void OnPay(Engine::String result);
    virtual void OnDownloadStart(Engine::String) {}
    virtual void OnDownloadSuccess(Engine::String) {}
    virtual void OnDownloadFail(Engine::String) {}
    virtual void OnDownLoadProgress(Engine::String) {}
    virtual void ShowFloatWindow() {}
    virtual void HideFloatWindow() {}
    virtual void PushPlayerInfo(const SDKPlayerInfoPtr&) {}
    virtual void OnPushPlayerInfo(Engine::String) {}
    virtual void ExitGame();
    virtual void OnExitGame(Engine::String result);
    virtual bool IsSupport(const Engine::String&) { return false; }
    virtual Engine::String GetDeviceID() { return ""; }
    virtual Engine::String GetUserID() { return UserID; }
    // GetChannelID() in decimal, "_", GetUserID().
    virtual Engine::String GetLoginID();
    virtual int32_t GetChannelID() { return 0; }
    virtual Engine::String GetChannelName() { return "Default"; }
    virtual int32_t GetCityId() { return 999999; }
    virtual int32_t GetProvinceId() { return 999998; }
    virtual int32_t GetNetworkID() { return 0; }
    virtual Engine::String GetVersionCode() { return "1.0.0"; }
    virtual Engine::String GetTitleName() { return "Veko SDK Tool"; }
    virtual bool IsNetworkConnected();
    virtual int32_t GetChannelType() { return 1; }

protected:
    // Logs "Pay " and the request's JSON and keeps the callback.
    Engine::String BeginPay(const SDKPayInfoPtr& info, BoolCallback onDone);
};

// Back-ends of other platforms: the built-in behaviour.
class SDKEditorBase : public SDKBase {};
class SDKWindowsBase : public SDKBase {};
class SDKiOSBase : public SDKBase {};
