#pragma once
// The Android purchase back-end: requests go to the plug-in (the Java singleton of
// IAPGlobal::DefaultIAPPackageName, through AndroidHelper); its answers are IAPBase's.
#include <memory>

#include "framework/runtime/platform/android_helper.h"
#include "services/iap/iap_base.h"

class IAPAndroidBase : public IAPBase {
public:
    void Init(const std::shared_ptr<IAPInitInfo>& initInifo, BoolCallback onDone) override;
    void OnInit(Engine::String result) override;
    void Pay(const SDKPayInfoPtr& info, ResultCallback onDone) override;
    void PayOnce(const SDKPayInfoPtr& info, ResultCallback onDone) override;
    void Subscribe(const SDKPayInfoPtr& info, ResultCallback onDone) override;
    void RestorePurchase(ResultCallback onDone) override;
    int32_t GetChannelID() override;
    Engine::String GetChannelName() override;

protected:
    // The bridge, made on first use.
    Veko::Platform::AndroidHelper& Plugin();

private:
    void Send(const char* line, const char* method, const SDKPayInfoPtr& info, ResultCallback& slot, ResultCallback onDone);

    std::unique_ptr<Veko::Platform::AndroidHelper> plugin_;
};

// Starts itself at creation with the product table of IAPConfig.
class IAPGooglePlay : public IAPAndroidBase {
public:
    void Awake() override;
};
