/*
 * Gives each test a folder named after its suite and test, with root_ set by SetUp before At can
 * build usable paths.
 */
#pragma once
// A scratch folder under the test's working directory, removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/lang/string.h"

class IoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::current_path() / ("io-scratch-" + std::string(info->test_suite_name()) + "-" + info->name());
        // Clears what an interrupted earlier run left behind, so tests start from an empty folder.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    void TearDown() override {
        std::error_code ec;
        // A folder without owner rights could not be emptied, so they are restored first. The
        // error code absorbs the usual case in which "locked" does not exist.
        std::filesystem::permissions(root_ / "locked", std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(root_, ec);
    }
    // A path inside the scratch folder.
    Engine::String At(const std::string& relative) const { return Engine::String((root_ / relative).string()); }

    std::filesystem::path root_;
};
