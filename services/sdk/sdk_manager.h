#pragma once
// Makes the SDK component and starts it. Every member runs the start-up once, on first use: a
// hidden "SDKManager" object kept across scene loads with the built-in SDKBase, then Init with a
// callback that checks for updates and logs in. The flag is set before the start-up runs, so the
// start-up's own calls see the half-built state instead of starting it again.
#include "platform/engine/ref.h"

class SDKBase;

class SDKManager {
public:
    SDKManager() = delete;

    static Engine::Ref<SDKBase> Instance();
    static void Instance(Engine::Ref<SDKBase> value);
    // On true: ShowFloatWindow, then PushPlayerInfo of a new player record; on false nothing.
    static void LoginCallBack(bool result);

    // Forgets the start-up and the instance (tests).
    static void Reset();

private:
    static void StartUp();
};
