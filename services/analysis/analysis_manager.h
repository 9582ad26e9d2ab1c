#pragma once
// Entry point of the analytics layer. Every member runs the start-up once, on first use: the
// built-in AnalysisBase becomes Instance when none is set, then Instance.Init(). The first-launch
// keys go straight to the engine's preferences store (no product prefix).
#include <memory>

#include "services/analysis/analysis_base.h"

class AnalysisManager {
public:
    AnalysisManager() = delete;

    static std::shared_ptr<AnalysisBase> Instance();
    static void Instance(std::shared_ptr<AnalysisBase> value);
    static bool EnableAnalysis();
    static void EnableAnalysis(bool value);

    // The device's unique identifier, asked once.
    static Engine::String UserID();
    // "FirstLaunchTime": stored at first read as the UTC+8 date "yyyyMMdd".
    static Engine::String RegisterTime();
    // UTC+8 now as "yyyyMMdd-HHmmss".
    static Engine::String EventTime();
    // "FirstLaunchVersion": stored at first read as the application's version.
    static Engine::String RegisterVersion();
    // UserID, "_", RegisterTime, "+", UTC now as "yyyyMMdd-HHmmss".
    static Engine::String AnalysisUserID();

    // Forgets the start-up, the instance and the cached user id (tests).
    static void Reset();

private:
    static void StartUp();
};
