// Saves survive a kill: the writer program saves the preferences store and a save record in a
// loop and is killed with SIGKILL at seeded random moments near its writes; after every kill the
// data loads in-process as exactly the old or the new version, with no error, and nothing but the
// atomic writer's own temporary files (which no load reads) is left beside the data.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <thread>

#include "platform/engine/application.h"
#include "platform/lang/log.h"
#include "tests/reliability/kill_data.h"

extern char** environ;

namespace Veko::Reliability {
namespace {

namespace fs = std::filesystem;
using Data::Persistent::SaveData;

// Shared by the back-ends, so the whole test stays a few seconds per back-end.
constexpr int kKillsInAll = 100;
constexpr unsigned kSeed = 20261227;

class Writer {
public:
    Writer(const fs::path& folder, const char* backend) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        const std::string folderText = folder.string();
        char* argv[] = {const_cast<char*>(VEKO_KILL_WRITER), const_cast<char*>(folderText.c_str()),
                        const_cast<char*>(backend), nullptr};
        if (posix_spawn(&pid_, VEKO_KILL_WRITER, &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~Writer() {
        Kill();
        if (out_ >= 0) ::close(out_);
    }
    // Reads `count` bytes of the writer's output; false when it ends or stays silent for 10 s.
    bool Await(std::size_t count, std::string* text = nullptr) {
        while (count > 0) {
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, 10000) <= 0) return false;
            char c;
            if (::read(out_, &c, 1) != 1) return false;
            if (text) *text += c;
            --count;
        }
        return true;
    }
    // SIGKILL, then the exit status (true when it died of the kill, not by itself).
    bool Kill() {
        if (pid_ <= 0) return false;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    bool Started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

// Names beside the data that no load reads: the atomic writer's "<file>.tmp-<pid>-<n>".
std::string StrayFiles(const fs::path& folder) {
    static const std::regex temp(R"((Preferences\.json|Veko\.sav)\.tmp-\d+-\d+)");
    std::string stray;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name == "Save") continue;
        if (name == "Preferences.json" || name == "Veko.sav" || std::regex_match(name, temp)) continue;
        stray += " " + entry.path().string();
    }
    return stray;
}

class SaveKillTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // One folder for the process: the save folder is taken once per process.
        folder_ = fs::temp_directory_path() / ("veko-save-kill-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Engine::Application::PersistentDataPath(Engine::String(folder_.string()));
        SaveData::Type(GetParam().Type);
        SaveData::EncryptSave(false);
        RegisterRecordTypes();
        (void)SaveData::DefaultModuleName();  // reads the project settings, outside the log checks below
    }
    void TearDown() override {
        SaveData::Release();
        fs::remove_all(folder_);
    }
    fs::path folder_;
};

TEST_P(SaveKillTest, EveryKillLeavesTheOldOrTheNewVersion) {
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> writesToWait(0, 2);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    int versionSeen[2] = {0, 0};
    const int kills = kKillsInAll / static_cast<int>(FileBackends().size());
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill) + " of seed " + std::to_string(kSeed));
        {
            Writer writer(folder_, GetParam().Name);
            ASSERT_TRUE(writer.Started());
            std::string ready;
            ASSERT_TRUE(writer.Await(6, &ready)) << "the writer stopped before its first two saves";
            ASSERT_EQ(ready, "ready\n");
            ASSERT_TRUE(writer.Await(writesToWait(random)));
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
            ASSERT_TRUE(writer.Kill()) << "the writer ended by itself";
        }
        Engine::Log::Capture log;
        Engine::PreferencesStore store(folder_);
        EXPECT_EQ(CheckPrefs(store), "");
        ++versionSeen[store.GetInt(Engine::String("version")) == 1];
        std::string record;
        try {
            record = CheckRecord();
        } catch (const std::exception& e) {
            record = std::string("load failed: ") + e.what();
        }
        EXPECT_EQ(record, "");
        EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << log.Messages(Engine::LogType::Error).front();
        EXPECT_EQ(StrayFiles(folder_), "");
        if (::testing::Test::HasFailure()) return;
    }
    // Both versions turn up, so the kills did land at different points of the loop.
    EXPECT_GT(versionSeen[0], 0);
    EXPECT_GT(versionSeen[1], 0);
}

INSTANTIATE_TEST_SUITE_P(FileBackends, SaveKillTest, ::testing::ValuesIn(FileBackends()),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Veko::Reliability
