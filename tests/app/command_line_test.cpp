// The program as a user starts it: a separate process, its exit status and its output.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/texture2d.h"

namespace {

namespace fs = std::filesystem;

// Runs the built game through the shell and checks what a user would see: exit status, standard
// output, standard error and the files left behind. Each test gets an empty working folder from
// the fixture, and Start collects one finished run into an Outcome. The tests cover the help text
// against the README, the rejection of bad arguments, a saved game continued by a second process,
// and the size and colours of a screenshot.
struct Outcome {
    int Status = -1;
    std::string Out, Err;
};

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        const char* data = std::getenv("VEKO_DATA_DIR");
        // The folder carries the test's name, so tests of this fixture running at the same time do
        // not share files. An unset or empty variable falls back to the system's temporary folder.
        work = fs::path(data && *data ? data : fs::temp_directory_path().string()) /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an interrupted earlier run may have left, since TearDown does not run after
        // a crash and an old save would change the results.
        fs::remove_all(work);
        fs::create_directories(work);
    }
    void TearDown() override { fs::remove_all(work); }

    // The arguments are the tests' own words; each is quoted for the shell.
    Outcome Start(const std::vector<std::string>& args) {
        std::string command = std::string("'") + VEKO_GAME_PROGRAM + "'";
        // Single quotes keep spaces and shell signs literal. An argument containing a single quote
        // would end the quoting early, so tests must not pass one.
        for (const auto& a : args) command += " '" + a + "'";
        const fs::path out = work / "stdout", err = work / "stderr";
        // Separate files keep the two streams apart for the checks, and the empty input means the
        // program cannot wait for the keyboard.
        command += " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
        Outcome run;
        const int raw = std::system(command.c_str());
        // The raw value packs more than the exit code, so it has to be unpacked. Without a normal
        // exit there is no code to read, and -1 matches neither the 0 nor the 2 the tests expect.
        // A program the shell cannot find shows up as 127.
        run.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.Out = Slurp(out);
        run.Err = Slurp(err);
        return run;
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::stringstream s(text);
        // A final newline adds no empty entry: "a\nb\n" gives two lines, so back() is the last
        // line printed.
        for (std::string l; std::getline(s, l);) lines.push_back(l);
        return lines;
    }

    fs::path work;
};

TEST_F(CommandLine, HelpExitsZeroAndListsTheOptionsTheReadmeLists) {
    const Outcome run = Start({"--help"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("usage:"), std::string::npos);

    // The options of the README's run section: from "Run the game:" to "Run every test:".
    const std::string readme = Slurp(fs::path(VEKO_SOURCE_DIR) / "README.md");
    const auto from = readme.find("Run the game:"), to = readme.find("Run every test:");
    // These must stop the test, because substr with a missing start marker would throw and a
    // missing end marker would stretch the section to the end of the file.
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string section = readme.substr(from, to - from);
    std::set<std::string> listed;
    // The hyphen inside the class takes names such as "--data-dir" whole, and the set drops
    // repeats.
    const std::regex option("--[a-z][a-z-]+");
    for (auto it = std::sregex_iterator(section.begin(), section.end(), option); it != std::sregex_iterator(); ++it)
        listed.insert(it->str());
    // Guards the loop below, which would pass without checking anything if the section or the
    // pattern yielded no options.
    EXPECT_GE(listed.size(), 10u);
    // The check goes one way: an option that --help prints but the README leaves out is not
    // noticed.
    for (const auto& o : listed) EXPECT_NE(run.Out.find(o), std::string::npos) << o << " is in the README, not in --help";
}

TEST_F(CommandLine, ABadOptionOrValueExitsTwoWithAMessageAndTheUsageOnStderr) {
    // One unknown option and two known options with a value that cannot be read; the first word is
    // the option in each case, which is why args[0] is searched for in the message.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--no-such-option"},
                                                 std::vector<std::string>{"--minutes", "soon"},
                                                 std::vector<std::string>{"--screen", "big"}}) {
        const Outcome run = Start(args);
        EXPECT_EQ(run.Status, 2) << args[0];
        EXPECT_NE(run.Err.find(args[0]), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find("usage:"), std::string::npos);
        // The usage text belongs on standard output only when it was asked for, so a script
        // reading that stream gets nothing after a mistake.
        EXPECT_TRUE(run.Out.empty());
    }
}

// "t=... carried=.. coins=N unlocked=M phase=..." -> {N, M}
std::pair<int, int> CoinsAndLands(const std::string& line) {
    std::smatch m;
    // The line "t=1.50 carried=3 coins=20 unlocked=1 phase=Gaming" gives {20, 1}. The whole line
    // has to match, so a field added to the progress line needs a change here as well.
    const std::regex progress("^t=[0-9]+\\.[0-9]{2} carried=[0-9]+ coins=([0-9]+) unlocked=([0-9]+) phase=[A-Za-z]+$");
    EXPECT_TRUE(std::regex_match(line, m, progress)) << line;
    // EXPECT_TRUE does not stop the function, and after a failed match the groups are empty. The
    // pattern accepts digits only, so {-1, -1} cannot be mistaken for a real reading.
    if (m.size() < 3) return {-1, -1};
    return {std::stoi(m[1]), std::stoi(m[2])};
}

TEST_F(CommandLine, ASecondAutoplayRunOnTheDataFolderStartsWhereTheFirstEnded) {
    const std::string data = (work / "save").string();
    const Outcome first = Start({"--autoplay", "--minutes", "2", "--data-dir", data});
    ASSERT_EQ(first.Status, 0) << first.Err;
    const auto firstLines = Lines(first.Out);
    // With two lines or more, the front and the back are different lines, so the start and the end
    // of the run are compared separately.
    ASSERT_GE(firstLines.size(), 2u);
    const auto end = CoinsAndLands(firstLines.back());
    EXPECT_EQ(CoinsAndLands(firstLines.front()), std::make_pair(0, 0)) << "a new game";
    EXPECT_GT(end.second, 0) << "two minutes of play buy land";

    const Outcome second = Start({"--autoplay", "--minutes", "2", "--data-dir", data});
    ASSERT_EQ(second.Status, 0) << second.Err;
    const auto secondLines = Lines(second.Out);
    ASSERT_FALSE(secondLines.empty());
    // Only the opening line is compared, since the second run goes on playing and its later
    // numbers move away from the stored ones.
    EXPECT_EQ(CoinsAndLands(secondLines.front()), end);
}

TEST_F(CommandLine, AScreenshotIsAPngOfTheScreenSize) {
    const fs::path shot = work / "end.png";
    // 216 x 384 is 1080 x 1920 divided by five, so the canvas keeps its proportions and its
    // positions scale by a whole number.
    const Outcome run = Start({"--autoplay", "--frames", "90", "--screen", "216x384", "--data-dir", (work / "save").string(),
                           "--screenshot", shot.string()});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string bytes = Slurp(shot);
    // A PNG begins with an eight-byte signature, so a longer file has at least something after it;
    // the decoding below is the real test.
    ASSERT_GT(bytes.size(), 8u);
    // The texture starts at 1 x 1, so the width and height checked below can only come from the
    // decoded image.
    auto texture = Engine::Object::Create<Engine::Texture2D>(1, 1);
    ASSERT_TRUE(texture->LoadImage(std::vector<uint8_t>(bytes.begin(), bytes.end())));
    EXPECT_EQ(texture->Width(), 216);
    EXPECT_EQ(texture->Height(), 384);
    // The canvas is drawn over the world: the game window's coin icon, (1, 0.85, 0.1), 90 units
    // wide at (-420, 700) from the centre of the 1080 x 1920 reference canvas, here a fifth of it.
    const Engine::Color icon = texture->GetPixel(108 - 84, 192 + 140);
    // The pixel read is the icon's centre: -420 / 5 = -84 from column 108 gives 24, and 700 / 5 =
    // 140 added to 192 gives 332. The icon is 18 pixels wide at this size, which leaves room for
    // rounding at its edges. The tolerance of 0.02 is about five steps of an eight-bit channel.
    EXPECT_NEAR(icon.R, 1.0f, 0.02f);
    EXPECT_NEAR(icon.G, 0.85f, 0.02f);
    EXPECT_NEAR(icon.B, 0.1f, 0.02f);
}

}  // namespace
