/*
 * Pins the exact text of the progress and unlock lines, and when the reporter writes. Lines go to
 * a callback, here one that collects them in a vector.
 */
#include "app/reporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/host.h"

namespace {

TEST(Reporter, WritesTheFixedLineFormats) {
    // Times are written with two decimals, so 63.2 becomes 63.20.
    EXPECT_EQ(VekoApp::Reporter::ProgressLine(63.2, {7, 300, 1, GamePhaseType::Gaming}),
              "t=63.20 carried=7 coins=300 unlocked=1 phase=Gaming");
    EXPECT_EQ(VekoApp::Reporter::ProgressLine(0, {}), "t=0.00 carried=0 coins=0 unlocked=0 phase=None");
    EXPECT_EQ(VekoApp::Reporter::UnlockLine(1, 200, 95.02), "unlock land=1 cost=200 t=95.02");
}

TEST(Reporter, WritesAtTheStartOnEveryPeriodAndOnceAtTheEnd) {
    Engine::Host::Reset();  // no scene: every reading is neutral
    std::vector<std::string> lines;
    VekoApp::Reporter reporter([&](const std::string& l) { lines.push_back(l); }, 10);
    reporter.Start(0);
    // 1500 frames at 60 a second are 25 seconds, so periods end at 10 and 20.
    for (int frame = 1; frame <= 1500; ++frame) reporter.Frame(frame / 60.0);
    reporter.End(25.0);
    // The second end adds no line, which keeps the total at four.
    reporter.End(26.0);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 7), "t=0.00 ");
    EXPECT_EQ(lines[1].substr(0, 8), "t=10.00 ");
    EXPECT_EQ(lines[2].substr(0, 8), "t=20.00 ");
    EXPECT_EQ(lines[3].substr(0, 8), "t=25.00 ");
}

}  // namespace
