/*
 * Holds the one purchase component in file-level state, creating it on first access and letting a
 * caller replace it.
 */
#include "services/iap/iap_manager.h"

#include "services/iap/iap_base.h"
#include "services/iap/iap_debug.h"
#include "services/sdk/service_objects.h"

namespace {
bool started = false;
Engine::Ref<IAPBase> instance;
}  // namespace

void IAPManager::StartUp() {
    if (started) return;
    // Set before the component is created, so a nested Instance() call returns the still empty
    // reference instead of starting up again.
    started = true;
    IAPDebug::Log("IAPManager Init");
    instance = ServiceObjects::CreateHidden<IAPBase>("IAPManager");
    IAPDebug::Log(Engine::String("Platform : ") + "Without IAP" + "\t Channel ：" + instance->GetChannelName());
}

Engine::Ref<IAPBase> IAPManager::Instance() {
    StartUp();
    return instance;
}

void IAPManager::Instance(Engine::Ref<IAPBase> value) {
    // Starting up first keeps a later Instance() call from overwriting the value stored here.
    StartUp();
    instance = std::move(value);
}

void IAPManager::Reset() {
    started = false;
    instance = Engine::Ref<IAPBase>();
}
