/*
 * Hands each message to ServiceLog under "Analysis" with a colour for its level, testing IsDebug
 * afresh for every warning and error.
 */
#include "services/analysis/analysis_debug.h"

#include "services/sdk/sdk_debug.h"

void AnalysisDebug::Log(const Engine::String& msg) { ServiceLog::Write("green", "Analysis", msg); }

void AnalysisDebug::Warning(const Engine::String& msg) {
    if (IsDebug) ServiceLog::Write("yellow", "Analysis", msg);
}

void AnalysisDebug::Error(const Engine::String& msg) {
    if (IsDebug) ServiceLog::Write("red", "Analysis", msg);
}
