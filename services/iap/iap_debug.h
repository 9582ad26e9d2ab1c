#pragma once
// Log facade of the purchase layer ("[IAP]"), at the engine log's information level.
#include "platform/lang/string.h"

class IAPDebug {
public:
    IAPDebug() = delete;

    inline static bool IsDebug = true;  // gates every line

    static void Log(const Engine::String& msg);
    static void Warning(const Engine::String& msg);
    static void Error(const Engine::String& msg);
};
