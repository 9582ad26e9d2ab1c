/*
 * Holds the one SDK component in a file-level reference and takes it from creation through the
 * update check and login to the float window and the player record. The public calls, Reset aside,
 * go through StartUp first, and the two callbacks work on whatever the reference holds when they
 * run.
 */
#include "services/sdk/sdk_manager.h"

#include "services/sdk/sdk_base.h"
#include "services/sdk/sdk_debug.h"
#include "services/sdk/service_objects.h"

namespace {
bool started = false;
Engine::Ref<SDKBase> instance;
}  // namespace

void SDKManager::StartUp() {
    if (started) return;
    started = true;
    SDKDebug::Log("SDKManager Init");
    instance = ServiceObjects::CreateHidden<SDKBase>("SDKManager");
    SDKDebug::Log(Engine::String("Platform : ") + "Without SDK" + "\t Channel ：" + instance->GetChannelName());
    // The instance is assigned before Init because the callback reads the file-level reference,
    // even when Init answers at once.
    instance->Init([](bool) {
        // The answer may come after Reset or the setter has emptied the reference, so it is tested
        // again here.
        if (!instance) return;
        instance->CheckUpdate();
        if (!instance->IsLogIn) instance->Login(Engine::String(""), &SDKManager::LoginCallBack);
    });
}

Engine::Ref<SDKBase> SDKManager::Instance() {
    StartUp();
    return instance;
}

void SDKManager::Instance(Engine::Ref<SDKBase> value) {
    // The start-up runs first; otherwise the next call would run it and replace the value given
    // here with the built-in component.
    StartUp();
    instance = std::move(value);
}

void SDKManager::LoginCallBack(bool result) {
    StartUp();
    if (!result || !instance) return;
    instance->ShowFloatWindow();
    instance->PushPlayerInfo(SDKPlayerInfo::Get());
}

void SDKManager::Reset() {
    started = false;
    instance = Engine::Ref<SDKBase>();
}
