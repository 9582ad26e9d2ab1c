/*
 * Checks the application's project facts, data folders, settable state, quitting and log event,
 * together with the machine facts and the stored device identifier. The fixture points the
 * persistent data folder at a temporary one, so files the tests cause to be written land there.
 * Much of this state is static and outlives a test, so tests that change it put it back themselves
 * or leave that to TearDown.
 */
#include "platform/engine/application.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/engine/system_info.h"
#include "platform/lang/log.h"
#include "tests/platform/engine/temp_folder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::PersistentDataPath(String(folder_.Path().string())); }
    // Setting String() drops the explicit folder, so the environment decides again.
    void TearDown() override { Application::PersistentDataPath(String()); }
    Testing::TempFolder folder_;
};

TEST_F(ApplicationTest, ProductFactsComeFromTheProjectSettings) {
    EXPECT_EQ(Application::ProductName(), String("Veko"));
    EXPECT_EQ(Application::CompanyName(), String("Veko"));
    EXPECT_FALSE(String::IsNullOrEmpty(Application::Version()));
    EXPECT_EQ(Application::Platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::IsEditor());
}

// The order is the folder set in code, then VEKO_DATA_DIR, then XDG_DATA_HOME with company and
// product appended. Each source is removed in turn to let the next one show.
TEST_F(ApplicationTest, PersistentFolderPrecedence) {
    EXPECT_EQ(Application::PersistentDataPath(), String(folder_.Path().generic_string()));

    Application::PersistentDataPath(String());
    const char* saved = std::getenv("VEKO_DATA_DIR");
    // The value is copied because the pointer from getenv may stop being valid once the
    // environment changes. After that, saved only tells whether the variable existed.
    const std::string savedValue = saved ? saved : "";
    const fs::path fromEnv = folder_.Path() / "env";
    setenv("VEKO_DATA_DIR", fromEnv.c_str(), 1);
    EXPECT_EQ(Application::PersistentDataPath(), String(fromEnv.generic_string()));
    // Nothing here creates "env", so asking for the path must have made the folder.
    EXPECT_TRUE(fs::is_directory(fromEnv));
    EXPECT_EQ(Application::TemporaryCachePath(), String((fromEnv / ".cache").generic_string()));

    unsetenv("VEKO_DATA_DIR");
    setenv("XDG_DATA_HOME", (folder_.Path() / "xdg").c_str(), 1);
    // "Veko" appears twice because company and product have the same name.
    EXPECT_EQ(Application::PersistentDataPath(), String((folder_.Path() / "xdg/Veko/Veko").generic_string()));
    unsetenv("XDG_DATA_HOME");
    if (saved) setenv("VEKO_DATA_DIR", savedValue.c_str(), 1);
}

TEST_F(ApplicationTest, SettableStateAndLoggedUrl) {
    Application::InternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    Application::InternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::RunInBackground(true);
    EXPECT_TRUE(Application::RunInBackground());
    Application::RunInBackground(false);

    Log::Capture log;
    Application::OpenURL("https://example.org/privacy");
    EXPECT_THAT(log.Messages(LogType::Log), ::testing::ElementsAre(::testing::Property(
                                                 &String::ToUtf8, ::testing::HasSubstr("https://example.org/privacy"))));
}

TEST_F(ApplicationTest, QuitEndsTheRunningHost) {
    Host::Reset();
    Application::Quit(2);  // nothing runs yet: nothing to quit
    EXPECT_FALSE(Application::IsPlaying());
    Host::Start();
    EXPECT_TRUE(Application::IsPlaying());
    // The code differs from the 2 passed before the start, so a leftover of the earlier call would
    // be noticed.
    Application::Quit(3);
    EXPECT_FALSE(Application::IsPlaying());
    EXPECT_EQ(Application::ExitCode(), 3);
    Host::Reset();
}

TEST_F(ApplicationTest, LogMessagesReachTheApplicationEvent) {
    std::vector<std::string> seen;
    int token = 0;
    // The address of token identifies the handler, which lets the same delegate be found again for
    // removal.
    const auto handler = Delegate<void(const String&, const String&, LogType)>::FromLambda(
        &token, [&](const String& message, const String&, LogType type) {
            seen.push_back(std::to_string(static_cast<int>(type)) + ":" + message.ToUtf8());
        });
    Application::LogMessageReceived() += handler;
    // Capturing the log does not keep messages from the event, as the two entries seen below show.
    Log::Capture quiet;
    Log::Warning("low fuel");
    Log::Error("engine stalled");
    // The handler refers to locals of this test, so it must be detached before they go away.
    Application::LogMessageReceived() -= handler;
    Log::Info("not seen");
    // The numbers are LogType values: 2 for a warning and 0 for an error.
    EXPECT_THAT(seen, ::testing::ElementsAre("2:low fuel", "0:engine stalled"));
}

TEST_F(ApplicationTest, DeviceIdentifierIsMadeOnceAndKept) {
    const String id = SystemInfo::DeviceUniqueIdentifier();
    EXPECT_THAT(id.ToUtf8(), ::testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), id);
    EXPECT_TRUE(fs::exists(folder_.Path() / SystemInfo::IdentifierFileName));

    // A damaged identifier file is reported and replaced by a new identifier, kept from then on.
    std::ofstream(folder_.Path() / SystemInfo::IdentifierFileName) << "not an id\n";
    Log::Capture log;
    // The damage is noticed within the same run, so the identifier file is consulted again and not
    // just a remembered value.
    const String fresh = SystemInfo::DeviceUniqueIdentifier();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), fresh);
}

TEST_F(ApplicationTest, MachineFactsAreFilled) {
    // Machine values differ between hosts, so these checks ask for plausible ranges and non-empty
    // texts; only the renderer's name is fixed.
    EXPECT_GE(SystemInfo::ProcessorCount(), 1);
    EXPECT_GT(SystemInfo::SystemMemorySize(), 0);
    EXPECT_THAT(SystemInfo::OperatingSystem().ToUtf8(), ::testing::StartsWith("Linux"));
    EXPECT_FALSE(String::IsNullOrEmpty(SystemInfo::DeviceName()));
    EXPECT_FALSE(String::IsNullOrEmpty(SystemInfo::DeviceModel()));
    EXPECT_EQ(SystemInfo::GraphicsDeviceName(), String("Software Renderer"));
}

}  // namespace
}  // namespace Engine
