#pragma once
// Makes the purchase component. Every member runs the start-up once, on first use: a hidden
// "IAPManager" object kept across scene loads with the built-in IAPBase. It does not call Init.
#include "platform/engine/ref.h"

class IAPBase;

class IAPManager {
public:
    IAPManager() = delete;

    static Engine::Ref<IAPBase> Instance();
    static void Instance(Engine::Ref<IAPBase> value);

    // Forgets the start-up and the instance (tests).
    static void Reset();

private:
    static void StartUp();
};
