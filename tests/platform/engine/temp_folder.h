#pragma once
// A fresh folder per test under the system temp folder, removed afterwards. The name carries the
// process id: ctest runs each test alone and the whole binary at the same time, and other
// checkouts on the machine run the same tests.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace Engine::Testing {

class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("veko-") + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Engine::Testing
