/*
 * Provides the base class and reset routine that service tests build on. SetUp empties the engine
 * and the services before starting the host; tests then register settings, step frames and read
 * captured log lines; TearDown puts the global state back. A derived fixture calls the base SetUp
 * before its own work and the base TearDown after it, so that its objects live within a started
 * engine.
 */
#pragma once
// A clean, started engine per test with no asset files (settings are registered in memory) and
// the service layers' statics reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/host.h"
#include "platform/engine/project_settings.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/haptics/haptics.h"
#include "platform/lang/log.h"
#include "platform/engine/preferences.h"
#include "platform/math/global_random.h"
#include "services/ad/ad_manager.h"
#include "services/analysis/analysis_manager.h"
#include "services/iap/iap_manager.h"
#include "services/sdk/sdk_manager.h"
#include "services/ad/ad_setting.h"
#include "services/analysis/analysis_debug.h"
#include "services/haptics/vibration_controller.h"
#include "services/iap/iap_debug.h"
#include "services/sdk/sdk_debug.h"
#include "services/sdk/sdk_setting.h"
#include "services/sdk/share_setting.h"

namespace ServicesTest {

// These statics outlive a test, so the fixture clears them both before and after each one. Tests
// may also call this midway, to make settings be looked up again between table rows.
inline void ResetServices() {
    SDKSetting::Unload();
    ADSetting::Unload();
    ShareSetting::Unload();
    SDKDebug::Reset();
    // Tests switch these flags off, so they are put back on here.
    IAPDebug::IsDebug = true;
    AnalysisDebug::IsDebug = true;
    ADManager::Instance.reset();
    VibrationController::Instance = Engine::Ref<VibrationController>();
    Engine::Haptics::Release();
    Engine::Haptics::ClearPlayed();
    SDKManager::Reset();
    IAPManager::Reset();
    AnalysisManager::Reset();
}

class ServiceFrames : public testing::Test {
protected:
    void SetUp() override {
        // The order matters: old engine state goes first, then the service statics, and the host
        // starts only when nothing from an earlier test is left.
        Engine::Host::Reset();
        Engine::SceneManager::SetSceneLoader(nullptr);
        Engine::ProjectSettings::AssetRoot("no-assets-here");
        Engine::Application::InternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        ResetServices();
        Engine::Host::Start();
    }
    void TearDown() override {
        // Services let go of their objects before the host is reset. The time scale and clock
        // source are global too, and a changed value would alter the next test's frames.
        ResetServices();
        Engine::Time::TimeScale(1.0f);
        Engine::Time::SetRealtimeSource(nullptr);
        Engine::Host::Reset();
        Engine::ProjectSettings::AssetRoot(Engine::String());
    }
    // Each step passes dt seconds, so Frames(3) passes 0.3 in total with the default. A count of
    // zero or less steps nothing.
    static void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Engine::Host::Step(dt);
    }

    // An SDK setting registered at "Setting/<folder>SDKSetting".
    static Engine::Ref<SDKSetting> RegisterSDKSetting(bool debugMode, bool debugLog, const char* folder = "") {
        auto setting = Engine::Object::Create<SDKSetting>();
        setting->DebugMode = debugMode;
        setting->DebugLog = debugLog;
        Engine::Resources::Register(Engine::String("Setting/") + folder + "SDKSetting", setting);
        return setting;
    }
    // Lines written at the engine log's information level, as UTF-8.
    static std::vector<std::string> InfoLines(const Engine::Log::Capture& capture) {
        std::vector<std::string> lines;
        for (const auto& m : capture.Messages(Engine::LogType::Log)) lines.push_back(m.ToUtf8());
        return lines;
    }
};

}  // namespace ServicesTest
