#pragma once
// Log facade of the analytics layer ("[Analysis]"), at the engine log's information level.
#include "platform/lang/string.h"

class AnalysisDebug {
public:
    AnalysisDebug() = delete;

    inline static bool IsDebug = true;  // gates warnings and errors; information is always written

    static void Log(const Engine::String& msg);
    static void Warning(const Engine::String& msg);
    static void Error(const Engine::String& msg);
};
