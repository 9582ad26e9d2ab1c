#pragma once
// Binds the preferences store to a fresh folder per test, so every test starts from nothing and
// a new PreferencesStore on the same folder plays the game's restart.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework/data/persistent/save_data.h"
#include "platform/engine/application.h"
#include "platform/engine/preferences.h"

namespace Veko::Data::Persistent::Testing {

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Per process as well: ctest runs each test alone while the whole binary may run beside it.
        folder_ = std::filesystem::temp_directory_path() / ("veko-save-" + std::to_string(::getpid())) /
                  info->test_suite_name() / info->name();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Engine::Application::PersistentDataPath(Engine::String(folder_.string()));
        Engine::Preferences::Reload();
        Engine::Preferences::DeleteAll();
        SaveData::Reset();  // the save folder is cached: each test gets its own
    }
    void TearDown() override {
        SaveData::Reset();
        Engine::Preferences::DeleteAll();
        Engine::Application::PersistentDataPath(Engine::String());
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // What a restarted game reads: the file written by the last Save.
    std::unique_ptr<Engine::PreferencesStore> Restart() {
        return std::make_unique<Engine::PreferencesStore>(folder_);
    }
    static Engine::String Stored(const char* key) {
        return Engine::Preferences::GetString(SaveData::DefaultModuleName() + Engine::String(".") + Engine::String(key));
    }

    std::filesystem::path folder_;
};

}  // namespace Veko::Data::Persistent::Testing
