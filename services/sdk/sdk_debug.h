#pragma once
// Log facade of the ad and SDK layers: "<color=green>[title]</color>\t" and the message, at the
// engine log's information level, written only while ShowLog is on.
#include "platform/lang/string.h"

class SDKDebug {
public:
    SDKDebug() = delete;

    // Taken from SDKSetting's DebugLog at the first use of the class; fixed from then on.
    static bool ShowLog();
    static void ShowLog(bool value);

    static void Log(const Engine::String& title, const Engine::String& msg);
    static void Warning(const Engine::String& title, const Engine::String& msg);
    static void Error(const Engine::String& title, const Engine::String& msg);
    static void Log(const Engine::String& msg) { Log("SDK", msg); }
    static void Warning(const Engine::String& msg) { Warning("SDK", msg); }
    static void Error(const Engine::String& msg) { Error("SDK", msg); }

    // Forgets the flag, so the next use reads the setting again (tests).
    static void Reset();
};

namespace ServiceLog {
// "<color=<colour>>[<title>]</color>\t<msg>" at the engine log's information level.
void Write(const char* colour, const Engine::String& title, const Engine::String& msg);
}  // namespace ServiceLog
