/*
 * Exercises the analysis layer through a back-end that keeps what it is handed instead of sending
 * it. A short Event call or a purchase record enters the base class, which adds the common
 * parameters or unpacks the amounts and then calls the overrides in RecordingAnalysis, where the
 * test reads the outcome. The first-launch keys live in the preferences and the version in the
 * project settings, both outside the test object, so the fixture clears or restores them around
 * each test. Tests with expected dates pin the clock to a UTC moment before they trigger anything.
 */
#include <gtest/gtest.h>

#include "platform/engine/preferences.h"
#include "platform/engine/project_settings.h"
#include "platform/engine/system_info.h"
#include "platform/lang/date_time.h"
#include "platform/lang/exceptions.h"
#include "services/analysis/analysis_base.h"
#include "services/analysis/analysis_manager.h"
#include "services/analysis/analysis_util.h"
#include "tests/services/services_fixture.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::Preferences;
using Engine::String;

// Hands every dictionary event and payment to the test.
class RecordingAnalysis : public AnalysisBase {
public:
    using AnalysisBase::Event;
    using AnalysisBase::Pay;
    // Event ID with its finished parameter set, in call order. A call that throws while the
    // parameters are built adds no entry.
    std::vector<std::pair<String, AnalysisParams>> Events;
    // One line per payment, its five values joined by "|". std::to_string writes six decimals, so
    // 6.5 reads "6.500000".
    std::vector<std::string> Pays;
    int Inits = 0;
    void Init() override { ++Inits; }
    // An override alone would hide the base overloads of the same name; the using-declaration
    // above keeps calls such as Event("x") possible.
    void Event(const String& eventID, const AnalysisParams& args) override { Events.emplace_back(eventID, args); }
    void Pay(const String& requestID, const String& title, double price, double currency, const String& payType) override {
        Pays.push_back(requestID.ToUtf8() + "|" + title.ToUtf8() + "|" + std::to_string(price) + "|" +
                       std::to_string(currency) + "|" + payType.ToUtf8());
    }
};

class AnalysisTest : public ServicesTest::ServiceFrames {
protected:
    // The preferences are emptied before a test runs, otherwise first-launch keys from an earlier
    // test would count as already stored.
    void SetUp() override {
        ServiceFrames::SetUp();
        Preferences::DeleteAll();
        settings = Engine::ProjectSettings::Current();
        recording = std::make_shared<RecordingAnalysis>();
    }
    void TearDown() override {
        Engine::ProjectSettings::Current(settings);
        Preferences::DeleteAll();
        ServiceFrames::TearDown();
    }
    // Edits a copy of the current settings and installs it whole, so the other settings keep their
    // values. TearDown puts the original back.
    static void UseVersion(const char* version) {
        Engine::ProjectSettings s = Engine::ProjectSettings::Current();
        s.Version = version;
        Engine::ProjectSettings::Current(s);
    }

    Engine::ProjectSettings settings;
    // Tests either install it in the manager or call it directly, as the payment test does.
    std::shared_ptr<RecordingAnalysis> recording;
};

// The capture opens before the first Instance() call because start-up logs at that point. Exactly
// two lines are expected, so the later calls must add none.
TEST_F(AnalysisTest, StartUpMakesTheBuiltInBackEndOnce) {
    Engine::Log::Capture capture;
    auto instance = AnalysisManager::Instance();
    ASSERT_TRUE(instance);
    EXPECT_TRUE(AnalysisManager::EnableAnalysis());
    EXPECT_EQ(AnalysisManager::Instance(), instance);
    EXPECT_EQ(InfoLines(capture), (std::vector<std::string>{"<color=green>[Analysis]</color>\tAnalysis Init.",
                                                           "<color=green>[Analysis]</color>\tAnalysis not use."}));
    instance->Event("nothing happens");  // the built-in back-end sends nothing
    instance->Pay(std::make_shared<SDKPayInfo>());
}

TEST_F(AnalysisTest, TheFirstEventStoresTheFirstLaunchKeysForGood) {
    UseVersion("1.2.0");
    AnalysisManager::Instance(recording);
    {
        // 20:30 UTC is 04:30 on 2 March at UTC+8. The day differs between the two zones, so a key
        // written in UTC would show up as 20260301.
        Engine::ScopedClock clock(DateTime(2026, 3, 1, 20, 30, 0, DateTimeKind::Utc));
        EXPECT_FALSE(Preferences::HasKey("FirstLaunchTime"));
        recording->Event("first");
        EXPECT_EQ(Preferences::GetString("FirstLaunchTime"), String("20260302"));  // UTC+8
        EXPECT_EQ(Preferences::GetString("FirstLaunchVersion"), String("1.2.0"));
    }
    // Version and day both change before the second event, so a rewritten key could not go
    // unnoticed.
    UseVersion("2.0.0");
    Engine::ScopedClock later(DateTime(2026, 5, 9, 1, 2, 3, DateTimeKind::Utc));
    recording->Event("second");
    ASSERT_EQ(recording->Events.size(), 2u);
    const AnalysisParams& params = recording->Events[1].second;
    EXPECT_EQ(params.At("RegisterTime").get_value<String>(), String("20260302"));
    EXPECT_EQ(params.At("RegisterVersion").get_value<String>(), String("1.2.0"));
    EXPECT_EQ(params.At("EventTime").get_value<String>(), String("20260509-090203"));
    EXPECT_EQ(Preferences::GetString("FirstLaunchVersion"), String("1.2.0"));
}

// The last second of the year plus eight hours is 07:59:59 on 1 January 2027, which carries
// through day, month and year.
TEST_F(AnalysisTest, EventTimeIsUtcPlusEightOnTheTwentyFourHourClock) {
    Engine::ScopedClock clock(DateTime(2026, 12, 31, 23, 59, 59, DateTimeKind::Utc));
    EXPECT_EQ(AnalysisManager::EventTime(), String("20270101-075959"));
    const String user = Engine::SystemInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(AnalysisManager::UserID(), user);
    // The identifier mixes two clocks: the day after the underscore is shifted by eight hours,
    // while the stamp after the plus sign keeps the pinned time.
    EXPECT_EQ(AnalysisManager::AnalysisUserID(), user + "_20270101+20261231-235959");
}

TEST_F(AnalysisTest, AnEventHandsTheFourCommonPairsFirst) {
    AnalysisManager::Instance(recording);
    Engine::ScopedClock clock(DateTime(2026, 6, 1, 4, 0, 0, DateTimeKind::Utc));
    recording->Event("x");
    // Extra parameters are a flat list of key, value, key, value. They follow the common pairs,
    // and the value keeps its type, so 3 is read back as an int.
    recording->Event("y", {rttr::variant(String("level")), rttr::variant(3)});
    ASSERT_EQ(recording->Events.size(), 2u);
    EXPECT_EQ(recording->Events[0].first, String("x"));
    EXPECT_EQ(recording->Events[0].second.Keys(), (std::vector<String>{"UserID", "RegisterTime", "EventTime", "RegisterVersion"}));
    EXPECT_EQ(recording->Events[0].second.At("UserID").get_value<String>(), AnalysisManager::UserID());
    EXPECT_EQ(recording->Events[1].second.Keys(),
              (std::vector<String>{"UserID", "RegisterTime", "EventTime", "RegisterVersion", "level"}));
    EXPECT_EQ(recording->Events[1].second.At("level").get_value<int>(), 3);

    // A caller's key may not repeat a common one. The exception comes before the override runs, so
    // the count below stays at two.
    EXPECT_THROW(recording->Event("z", {rttr::variant(String("UserID")), rttr::variant(1)}), Engine::ArgumentException);
    EXPECT_EQ(recording->Events.size(), 2u);
}

TEST_F(AnalysisTest, ParamToDicPairsItemsByTheirText) {
    {
        Engine::Log::Capture capture;
        // "a" and 1 form a pair; "b" has no partner and is dropped with one log line instead of an
        // exception.
        const AnalysisParams params = AnalysisUtil::ParamToDic({rttr::variant(String("a")), rttr::variant(1), rttr::variant(String("b"))});
        EXPECT_EQ(params.Keys(), (std::vector<String>{"a"}));
        EXPECT_EQ(InfoLines(capture), (std::vector<std::string>{"<color=red>[Analysis]</color>\tParam should be pair!"}));
    }
    const AnalysisParams numbers = AnalysisUtil::ParamToDic({rttr::variant(7), rttr::variant(String("seven"))});
    EXPECT_EQ(numbers.Keys(), (std::vector<String>{"7"}));
    EXPECT_THROW(AnalysisUtil::ParamToDic({rttr::variant(String("k")), rttr::variant(1), rttr::variant(String("k")), rttr::variant(2)}),
                 Engine::ArgumentException);
    // An empty variant has no text to serve as a key, so it is refused as null.
    EXPECT_THROW(AnalysisUtil::ParamToDic({rttr::variant(), rttr::variant(1)}), Engine::ArgumentNullException);
    // Switching the debug flag off silences the message about the unpaired item; the item is still
    // dropped. The first block needs that message, so this step comes after it.
    AnalysisDebug::IsDebug = false;
    Engine::Log::Capture quiet;
    EXPECT_TRUE(AnalysisUtil::ParamToDic({rttr::variant(1)}).Keys().empty());
    EXPECT_TRUE(quiet.Entries().empty());
}

// The amount of 650 is handed on as a price of 6.5, a hundredth of it, with 60 as the currency
// value, and the pay type as its enum name.
TEST_F(AnalysisTest, PayReportsTheRequest) {
    auto info = std::make_shared<SDKPayInfo>();
    info->RequestID = "req";
    info->ProductName = "Gems";
    info->Amount = 650;
    info->PayType = SDKPayType::GooglePlay;
    recording->Pay(info);
    EXPECT_EQ(recording->Pays, (std::vector<std::string>{"req|Gems|6.500000|60.000000|GooglePlay"}));
}

}  // namespace
