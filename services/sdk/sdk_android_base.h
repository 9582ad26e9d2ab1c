#pragma once
// The Android back-end: forwards every operation to the native plug-in (the Java singleton of
// SDKGlobal::DefaultSDKPackageName, through AndroidHelper) and reads its JSON answers.
#include <memory>

#include "framework/runtime/platform/android_helper.h"
#include "services/sdk/sdk_base.h"

class SDKAndroidBase : public SDKBase {
public:
    void Init(BoolCallback onDone) override;
    void OnInit(Engine::String result) override;
    void CheckUpdate() override;
    void OnCheckUpdate(Engine::String result) override;
    void Login(SDKLoginType type, const Engine::String& account, BoolCallback onDone) override;
    void Login(const Engine::String& account, BoolCallback onDone) override;
    void OnLogin(Engine::String result) override;
    void Logout() override;
    void OnLogout(Engine::String result) override;
    void SwitchAccount(const Engine::String& account) override;
    void OnSwitchAccount(Engine::String result) override;
    void ShowFloatWindow() override;
    void HideFloatWindow() override;
    void PushPlayerInfo(const SDKPlayerInfoPtr& info) override;
    void OnPushPlayerInfo(Engine::String result) override;
    void Pay(const SDKPayInfoPtr& info, BoolCallback onDone) override;
    void ExitGame() override;
    void OnExitGame(Engine::String result) override;
    Engine::String GetUserID() override;
    bool IsSupport(const Engine::String& method) override;
    Engine::String GetVersionCode() override;
    int32_t GetNetworkID() override;
    // The device id, asked once and kept in UserID.
    Engine::String GetDeviceID() override;
    int32_t GetChannelID() override;
    Engine::String GetChannelName() override;
    int32_t GetProvinceId() override;
    int32_t GetCityId() override;

protected:
    // The bridge, made on first use.
    Veko::Platform::AndroidHelper& Plugin();

private:
    std::unique_ptr<Veko::Platform::AndroidHelper> plugin_;
};
