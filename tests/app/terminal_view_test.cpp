// The terminal view as a user meets it: the program on a pseudo-terminal, quit each way it can
// be, leaves the terminal as it found it.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The escape sequences the view writes when it gives the terminal back: button tracking off,
// cursor shown, the main screen back.
constexpr const char* TrackingOff = "\033[?1002l";
constexpr const char* MainScreen = "\033[?1049l";

class TerminalRun {
public:
    // Starts the program in `folder` on a 100 x 40 pseudo-terminal.
    explicit TerminalRun(const fs::path& folder) {
        struct winsize size {};
        size.ws_row = 40;
        size.ws_col = 100;
        pid_ = forkpty(&fd_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            struct rlimit noCore {};
            setrlimit(RLIMIT_CORE, &noCore);
            if (chdir(folder.c_str()) != 0) _exit(126);
            setenv("TERM", "xterm-256color", 1);
            const std::string data = (folder / "data").string();
            execl(VEKO_GAME_PROGRAM, "veko_game", "--terminal", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~TerminalRun() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) close(fd_);
    }

    bool Started() const { return pid_ > 0; }
    // Reads until the output holds `text` (true) or the program ends or a minute passes (false).
    bool WaitFor(const std::string& text) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (out_.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > until || !ReadSome()) return false;
        }
        return true;
    }
    void Type(const std::string& keys) { ASSERT_EQ(write(fd_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size())); }
    void Signal(int signal) { kill(pid_, signal); }
    // Reads to the end of the output, then the program's status.
    int Finish() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until && ReadSome()) {
        }
        int status = -1;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        return status;
    }
    const std::string& Output() const { return out_; }

private:
    // False at the end of the output.
    bool ReadSome() {
        struct pollfd p {fd_, POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) return true;
        char buffer[65536];
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n <= 0) return n < 0 && errno == EINTR;
        out_.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    bool reaped_ = false;
    std::string out_;
};

class TerminalViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("veko-terminal-" + std::to_string(getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The output after the screen came up: the last frame's, then what the exit wrote.
    static std::string AfterStatus(const std::string& out) {
        const size_t at = out.rfind("fps");
        return at == std::string::npos ? std::string() : out.substr(at);
    }

    fs::path folder;
};

TEST_F(TerminalViewTest, QuitKeySavesAScreenshotFirstAndGivesTheTerminalBack) {
    TerminalRun run(folder);
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.WaitFor("Gaming")) << run.Output();
    run.Type("p");
    ASSERT_TRUE(run.WaitFor("screenshot saved: ./veko-")) << run.Output();
    run.Type("q");
    const int status = run.Finish();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string tail = AfterStatus(run.Output());
    EXPECT_NE(tail.find(TrackingOff), std::string::npos);
    EXPECT_NE(tail.find(MainScreen), std::string::npos);
    int shots = 0;
    for (const auto& entry : fs::directory_iterator(folder)) shots += entry.path().extension() == ".png";
    EXPECT_EQ(shots, 1);
    // The quit went through the host: the save manager's record reached the preferences file.
    EXPECT_TRUE(fs::exists(folder / "data" / "Preferences.json"));
}

TEST_F(TerminalViewTest, SignalsQuitOrDieWithTheTerminalRestored) {
    struct Case {
        int Signal;
        bool Quits;  // through the session, exit 0; otherwise killed by the signal
    };
    for (const Case c : {Case{SIGINT, true}, Case{SIGTERM, true}, Case{SIGHUP, true}, Case{SIGSEGV, false}}) {
        TerminalRun run(folder);
        ASSERT_TRUE(run.Started());
        ASSERT_TRUE(run.WaitFor("fps")) << c.Signal << run.Output();
        run.Signal(c.Signal);
        const int status = run.Finish();
        if (c.Quits) {
            ASSERT_TRUE(WIFEXITED(status)) << c.Signal << " " << status;
            EXPECT_EQ(WEXITSTATUS(status), 0) << c.Signal;
        } else {
            ASSERT_TRUE(WIFSIGNALED(status)) << c.Signal << " " << status;
            EXPECT_EQ(WTERMSIG(status), c.Signal);
        }
        const std::string tail = AfterStatus(run.Output());
        EXPECT_NE(tail.find(TrackingOff), std::string::npos) << c.Signal;
        EXPECT_NE(tail.find(MainScreen), std::string::npos) << c.Signal;
    }
}

}  // namespace
