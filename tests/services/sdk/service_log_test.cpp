/*
 * Checks the log facades for the SDK, purchase and analytics layers. Each writes a coloured tag, a
 * tab and the message, and the severity shows only in the colour: green, yellow or red. The first
 * test sets the flags directly and walks through a table; the second lets SDKDebug take its flag
 * from the SDK setting and shows how long that value holds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "services/analysis/analysis_debug.h"
#include "services/iap/iap_debug.h"
#include "services/sdk/sdk_debug.h"
#include "tests/services/services_fixture.h"

namespace {

using Engine::String;

class ServiceLogTest : public ServicesTest::ServiceFrames {};

// Each row sets its flag, writes once and expects one line or none. AnalysisDebug::Log is expected
// to write with its flag off too, while its Warning and Error stay silent.
TEST_F(ServiceLogTest, EachFacadeWritesItsTaggedLineOnlyThroughItsGate) {
    struct Case {
        const char* Name;
        std::function<void(bool)> SetFlag;
        std::function<void()> Write;
        bool Flag;
        const char* Line;  // nullptr: nothing written
    };
    // SDKDebug takes its flag through a function and the other two through a static field; the
    // lambdas give the table one form for both.
    auto sdkFlag = [](bool on) { SDKDebug::ShowLog(on); };
    auto iapFlag = [](bool on) { IAPDebug::IsDebug = on; };
    auto analysisFlag = [](bool on) { AnalysisDebug::IsDebug = on; };
    // The two-argument calls name their tag, so advertising lines show [AD]; with one argument
    // SDKDebug uses [SDK].
    const Case cases[] = {
        {"AD log", sdkFlag, [] { SDKDebug::Log("AD", "m"); }, true, "<color=green>[AD]</color>\tm"},
        {"AD warning", sdkFlag, [] { SDKDebug::Warning("AD", "m"); }, true, "<color=yellow>[AD]</color>\tm"},
        {"AD error", sdkFlag, [] { SDKDebug::Error("AD", "m"); }, true, "<color=red>[AD]</color>\tm"},
        {"SDK log", sdkFlag, [] { SDKDebug::Log("m"); }, true, "<color=green>[SDK]</color>\tm"},
        {"SDK warning", sdkFlag, [] { SDKDebug::Warning("m"); }, true, "<color=yellow>[SDK]</color>\tm"},
        {"SDK error", sdkFlag, [] { SDKDebug::Error("m"); }, true, "<color=red>[SDK]</color>\tm"},
        {"AD log off", sdkFlag, [] { SDKDebug::Log("AD", "m"); }, false, nullptr},
        {"AD error off", sdkFlag, [] { SDKDebug::Error("AD", "m"); }, false, nullptr},
        {"SDK warning off", sdkFlag, [] { SDKDebug::Warning("m"); }, false, nullptr},
        {"SDK error off", sdkFlag, [] { SDKDebug::Error("m"); }, false, nullptr},
        {"IAP log", iapFlag, [] { IAPDebug::Log("m"); }, true, "<color=green>[IAP]</color>\tm"},
        {"IAP warning", iapFlag, [] { IAPDebug::Warning("m"); }, true, "<color=yellow>[IAP]</color>\tm"},
        {"IAP error", iapFlag, [] { IAPDebug::Error("m"); }, true, "<color=red>[IAP]</color>\tm"},
        {"IAP log off", iapFlag, [] { IAPDebug::Log("m"); }, false, nullptr},
        {"IAP error off", iapFlag, [] { IAPDebug::Error("m"); }, false, nullptr},
        {"Analysis log", analysisFlag, [] { AnalysisDebug::Log("m"); }, true, "<color=green>[Analysis]</color>\tm"},
        {"Analysis warning", analysisFlag, [] { AnalysisDebug::Warning("m"); }, true, "<color=yellow>[Analysis]</color>\tm"},
        {"Analysis error", analysisFlag, [] { AnalysisDebug::Error("m"); }, true, "<color=red>[Analysis]</color>\tm"},
        {"Analysis log off", analysisFlag, [] { AnalysisDebug::Log("m"); }, false, "<color=green>[Analysis]</color>\tm"},
        {"Analysis warning off", analysisFlag, [] { AnalysisDebug::Warning("m"); }, false, nullptr},
        {"Analysis error off", analysisFlag, [] { AnalysisDebug::Error("m"); }, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Flags outlive a row, so each row sets its own before writing. The base fixture turns the
        // purchase and analytics flags back on after the test.
        c.SetFlag(c.Flag);
        Engine::Log::Capture capture;
        c.Write();
        const auto entries = capture.Entries();
        if (!c.Line) {
            EXPECT_TRUE(entries.empty());
            // There is no entry to index in this case.
            continue;
        }
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].Type, Engine::LogType::Log);  // every kind at information level
        EXPECT_EQ(entries[0].Message, String(c.Line));
    }
}

TEST_F(ServiceLogTest, SDKDebugTakesDebugLogOnceAtFirstUse) {
    auto setting = RegisterSDKSetting(false, false);
    {
        Engine::Log::Capture capture;
        // This first write reads DebugLog as false and fixes the gate, even though nothing is
        // printed. It must come before the asset changes, or the gate would open.
        SDKDebug::Log("AD", "hidden");
        setting->DebugLog = true;  // too late: the flag is fixed
        SDKDebug::Error("SDK", "still hidden");
        EXPECT_TRUE(capture.Entries().empty());
        // Purchase and analytics lines are not gated by the SDK setting.
        IAPDebug::Error("x");
        AnalysisDebug::Warning("y");
        EXPECT_EQ(InfoLines(capture), (std::vector<std::string>{"<color=red>[IAP]</color>\tx",
                                                                "<color=yellow>[Analysis]</color>\ty"}));
    }
    // Forgets the fixed flag, so the next write reads DebugLog again and now finds true.
    SDKDebug::Reset();
    // The earlier capture ended with its block, so this one holds only what is written after the
    // reset.
    Engine::Log::Capture capture;
    SDKDebug::Log("AD", "shown");
    EXPECT_EQ(InfoLines(capture), (std::vector<std::string>{"<color=green>[AD]</color>\tshown"}));
}

}  // namespace
