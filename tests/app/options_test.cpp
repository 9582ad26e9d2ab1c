/*
 * Checks how command-line words become program options, and what comes back when they are wrong.
 * ParseArguments returns a result holding the options and an error text, so each test looks at
 * Ok() before it trusts the values. The first test covers a full command line, the defaults and
 * the frame override, the second covers rejected input, and the last compares the usage text with
 * the option names and play keys.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

using VekoApp::ParseArguments;
using VekoApp::ViewMode;

TEST(ProgramOptions, ParsesEveryOption) {
    const auto r = ParseArguments({"--autoplay", "--minutes", "2.5", "--realtime", "--progress-every", "5", "--seed",
                                   "-7", "--data-dir", "/tmp/d", "--screenshot", "end.png", "--screenshot-every", "30",
                                   "shots", "--screen", "540x960"});
    ASSERT_TRUE(r.Ok()) << r.Error;
    const auto& o = r.Options;
    EXPECT_EQ(o.Mode, ViewMode::Autoplay);
    EXPECT_DOUBLE_EQ(o.Minutes, 2.5);
    // Minutes turn into frames at 60 frames a second: 2.5 * 60 * 60 = 9000.
    EXPECT_EQ(o.FrameBudget(), 9000);
    EXPECT_TRUE(o.Realtime);
    EXPECT_DOUBLE_EQ(o.ProgressEvery, 5);
    EXPECT_EQ(o.Seed, -7);
    EXPECT_EQ(o.DataDir, "/tmp/d");
    EXPECT_EQ(o.Screenshot, "end.png");
    EXPECT_DOUBLE_EQ(o.ScreenshotEvery, 30);
    EXPECT_EQ(o.ScreenshotDir, "shots");
    EXPECT_EQ(o.ScreenWidth, 540);
    EXPECT_EQ(o.ScreenHeight, 960);

    const auto d = ParseArguments({});
    ASSERT_TRUE(d.Ok());
    EXPECT_EQ(d.Options.Mode, ViewMode::Auto);
    // With no arguments the run lasts three minutes, which is 10800 frames.
    EXPECT_EQ(d.Options.FrameBudget(), 3 * 60 * 60);
    EXPECT_EQ(d.Options.ScreenWidth, 1080);
    EXPECT_EQ(d.Options.ScreenHeight, 1920);
    EXPECT_DOUBLE_EQ(d.Options.ProgressEvery, 10);

    const auto f = ParseArguments({"--frames", "120", "--terminal", "--help"});
    ASSERT_TRUE(f.Ok());
    // A frame count is the budget as given, with no conversion from minutes.
    EXPECT_EQ(f.Options.FrameBudget(), 120);
    EXPECT_EQ(f.Options.Mode, ViewMode::Terminal);
    EXPECT_TRUE(f.Options.Help);
}

TEST(ProgramOptions, RejectsUnknownOptionsAndBadValuesWithAMessage) {
    // Each entry fails for one reason: an unknown or stray word, a missing or empty value,
    // trailing characters, a sign or zero out of range, or a seed too large for 32 bits.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},          {"extra"},           {"--minutes"},          {"--minutes", "x"},
        {"--minutes", "-1"},  {"--frames", "1.5"}, {"--frames", "-3"},     {"--seed", "99999999999"},
        {"--seed", "7a"},     {"--screen", "0x5"}, {"--screen", "100"},    {"--screen", "10x"},
        {"--data-dir", ""},   {"--screenshot"},    {"--screenshot-every", "5"}, {"--screenshot-every", "0", "d"},
        {"--progress-every", "0"}, {"--minutes", "nan"}, {"--minutes", "inf"},
    };
    for (const auto& args : bad) {
        const auto r = ParseArguments(args);
        EXPECT_FALSE(r.Ok()) << args[0];
        // The message has to name the option at fault, which is the first word in each list.
        EXPECT_NE(r.Error.find(args[0]), std::string::npos) << r.Error;
    }
}

TEST(ProgramOptions, UsageListsEveryOptionAndKey) {
    const std::string usage = VekoApp::UsageText("veko_game");
    // The blank in "q " keeps a q in the middle of a word from passing for the quit key.
    for (const char* word : {"--autoplay", "--terminal", "--minutes", "--frames", "--realtime", "--progress-every",
                             "--seed", "--data-dir", "--screenshot", "--screenshot-every", "--screen", "--help", "WASD",
                             "q "})
        EXPECT_NE(usage.find(word), std::string::npos) << word;
}

}  // namespace
