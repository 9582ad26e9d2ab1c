#include "services/sdk/sdk_android_base.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/android/android_java.h"
#include "platform/engine/scene_object.h"
#include "services/sdk/sdk_manager.h"
#include "tests/services/java_stand_in.h"
#include "tests/services/services_fixture.h"

namespace {

using Engine::String;
using ServicesTest::JavaStandIn;

class SDKAndroidBaseTest : public ServicesTest::ServiceFrames {
protected:
    void SetUp() override {
        ServiceFrames::SetUp();
        // Sets the log gate directly. Otherwise the gate would be taken from the SDK setting on
        // first use, and the expected lines would depend on an asset.
        SDKDebug::ShowLog(true);
        plugin = std::make_unique<JavaStandIn>(
            "com.Veko.SDK.SDKManager",
            std::vector<std::string>{"init", "checkUpdate", "login", "logout", "showFloatWindow", "hideFloatWindow",
                                     "pushPlayerInfo", "pay", "exitGame", "getUserID", "isSupport", "getVersionCode",
                                     "getNetworkID", "getDeviceID", "getChannelID", "getChannelName", "getProvinceId",
                                     "getCityId"});
        // The values all differ, so a getter wired to the wrong Java method returns a visibly
        // wrong result. Numeric getters answer int32_t and text getters String. Operations without
        // a result, such as pay, have no entry.
        plugin->Answers = {{"getUserID", rttr::variant(String("u7"))},     {"isSupport", rttr::variant(true)},
                           {"getVersionCode", rttr::variant(String("2.1"))}, {"getNetworkID", rttr::variant(int32_t{4})},
                           {"getDeviceID", rttr::variant(String("dev"))},   {"getChannelID", rttr::variant(int32_t{12})},
                           {"getChannelName", rttr::variant(String("Store"))}, {"getProvinceId", rttr::variant(int32_t{31})},
                           {"getCityId", rttr::variant(int32_t{310})}};
        // Answers go to the object named "SDKManager": the back-end sits on it.
        sdk = Engine::SceneObject::Create("SDKManager")->AddComponent<SDKAndroidBase>();
    }
    void TearDown() override {
        plugin.reset();
        ServiceFrames::TearDown();
    }
    // The plug-in answers through an engine message, delivered in the next input phase.
    void Answer(const char* operation, const char* json) {
        Engine::JavaBridge::SendMessage("SDKManager", operation, json);
        // Without this frame the message would still be queued when the test checks its effects.
        Frames(1);
    }

    std::unique_ptr<JavaStandIn> plugin;
    Engine::Ref<SDKAndroidBase> sdk;
};

// Runs each row and compares its calls and log lines as whole lists, so an extra call, a changed
// order or a stray line fails as well. An empty Calls list means Java must not be reached: pushing
// a null record still writes its line but calls nothing.
TEST_F(SDKAndroidBaseTest, EachOperationCallsThePlugIn) {
    // Made before the table because the expected texts contain their JSON. The rows must use these
    // same objects: a payment record draws a random part for its RequestID when built, so a second
    // one would give different text.
    auto record = std::make_shared<SDKPlayerInfo>();
    auto info = std::make_shared<SDKPayInfo>();
    struct Case {
        const char* Name;
        std::function<void()> Do;
        std::vector<std::string> Calls;
        std::vector<std::string> Lines;  // after "<color=green>[SDK]</color>\t"
    };
    // The rows run in order on one component. Channel login and the plain overload both arrive as
    // login(acc), while QQ takes the two-argument form with the type first and writes no line. The
    // login id joins channel and user with an underscore: 12 and "u7" give "12_u7", with the
    // channel asked first.
    const Case cases[] = {
        {"init", [&] { sdk->Init(nullptr); }, {"init()"}, {"init"}},
        {"check update", [&] { sdk->CheckUpdate(); }, {"checkUpdate()"}, {"checkUpdate"}},
        {"channel login", [&] { sdk->Login(SDKLoginType::Channel, "acc", nullptr); }, {"login(acc)"}, {"Login acc"}},
        {"QQ login", [&] { sdk->Login(SDKLoginType::QQ, "acc", nullptr); }, {"login(#1, acc)"}, {}},
        {"login", [&] { sdk->Login(String("acc"), nullptr); }, {"login(acc)"}, {"Login acc"}},
        {"logout", [&] { sdk->Logout(); }, {"logout()"}, {"Logout"}},
        {"switch", [&] { sdk->SwitchAccount("b"); }, {"login(b)"}, {"SwitchAccount b"}},
        {"show window", [&] { sdk->ShowFloatWindow(); }, {"showFloatWindow()"}, {"ShowFloatWindow "}},
        {"hide window", [&] { sdk->HideFloatWindow(); }, {"hideFloatWindow()"}, {"HideFloatWindow "}},
        {"push", [&] { sdk->PushPlayerInfo(record); }, {"pushPlayerInfo(" + record->ToJson().ToUtf8() + ")"}, {"PushPlayerInfo "}},
        {"push nothing", [&] { sdk->PushPlayerInfo(nullptr); }, {}, {"PushPlayerInfo "}},
        {"pay", [&] { sdk->Pay(info, nullptr); }, {"pay(" + info->ToJson().ToUtf8() + ")"}, {"Pay " + info->ToJson().ToUtf8()}},
        {"exit", [&] { sdk->ExitGame(); }, {"exitGame()"}, {"Exit Game"}},
        {"user id", [&] { EXPECT_EQ(sdk->GetUserID(), String("u7")); }, {"getUserID()"}, {}},
        {"is support", [&] { EXPECT_TRUE(sdk->IsSupport("pay")); }, {"isSupport(pay)"}, {}},
        {"version", [&] { EXPECT_EQ(sdk->GetVersionCode(), String("2.1")); }, {"getVersionCode()"}, {}},
        {"network", [&] { EXPECT_EQ(sdk->GetNetworkID(), 4); }, {"getNetworkID()"}, {}},
        {"channel id", [&] { EXPECT_EQ(sdk->GetChannelID(), 12); }, {"getChannelID()"}, {}},
        {"channel name", [&] { EXPECT_EQ(sdk->GetChannelName(), String("Store")); }, {"getChannelName()"}, {}},
        {"province", [&] { EXPECT_EQ(sdk->GetProvinceId(), 31); }, {"getProvinceId()"}, {}},
        {"city", [&] { EXPECT_EQ(sdk->GetCityId(), 310); }, {"getCityId()"}, {}},
        {"login id", [&] { EXPECT_EQ(sdk->GetLoginID(), String("12_u7")); }, {"getChannelID()", "getUserID()"}, {}},
        {"device id asked once", [&] {
             // Two reads give a single getDeviceID() call, so the second is served from the kept
             // answer. Reading the device id also leaves it in UserID.
             EXPECT_EQ(sdk->GetDeviceID(), String("dev"));
             EXPECT_EQ(sdk->GetDeviceID(), String("dev"));
             EXPECT_EQ(sdk->UserID, String("dev"));
         }, {"getDeviceID()"}, {}},
    };
    // Drops whatever set-up recorded, so the first row starts from an empty list.
    plugin->Take();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Log::Capture capture;
        c.Do();
        EXPECT_EQ(plugin->Take(), c.Calls);
        std::vector<std::string> lines;
        for (const auto& l : c.Lines) lines.push_back("<color=green>[SDK]</color>\t" + l);
        EXPECT_EQ(InfoLines(capture), lines);
    }
    EXPECT_EQ(plugin->Instances, 1);  // the bridge is made once
}

// A login succeeds only with code "0" and a non-empty playerID. Without the playerID field,
// reading it fails: the error is logged in red and the callback is not run at all. An empty
// playerID or another code runs the callback with false.
TEST_F(SDKAndroidBaseTest, LoginAnswersNeedAPlayerID) {
    std::vector<bool> logins;
    // One Login serves all the cases below, because its callback stays registered after an answer.
    sdk->Login(String(""), [&](bool ok) { logins.push_back(ok); });
    struct Case {
        const char* Json;
        std::vector<bool> Logins;
        const char* Line;  // after the colour tag
    };
    const Case cases[] = {
        {R"({"code":"0"})", {}, "<color=red>[SDK]</color>\tLogin Execute fail ! \t {\"code\":\"0\"} Msg : Try to do AsString() on None token! (name=\"playerID\")"},
        {R"({"code":"0","playerID":""})", {false}, "<color=green>[SDK]</color>\tLogin SDK Fail ! plsyrtID is null !"},
        {R"({"code":"0","playerID":"p1"})", {true}, "<color=green>[SDK]</color>\tLogin Success !"},
        {R"({"code":"5","reason":"no"})", {false}, "<color=red>[SDK]</color>\tLogin Fail ! \t Code : 5\t Reason : no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        logins.clear();
        Engine::Log::Capture capture;
        Answer("OnLogin", c.Json);
        EXPECT_EQ(logins, c.Logins);
        // Only the last line is compared, so lines written earlier while the answer was handled do
        // not matter.
        EXPECT_EQ(InfoLines(capture).back(), c.Line);
    }
}

// Code "0" marks the back-end as initialised and runs the callback with true.
TEST_F(SDKAndroidBaseTest, InitAnswersMarkTheBackEndOrQuit) {
    std::vector<bool> inits;
    sdk->Init([&](bool ok) { inits.push_back(ok); });
    Answer("OnInit", R"({"code":"0"})");
    EXPECT_TRUE(sdk->IsInited);
    EXPECT_EQ(inits, (std::vector<bool>{true}));
    Answer("OnInit", R"({"code":"9","reason":"bad"})");
    EXPECT_FALSE(Engine::Host::IsPlaying());  // a failed init quits
    // The count stays at one: the failed answer ends the game without running the callback again.
    EXPECT_EQ(inits.size(), 1u);
}

// A successful switch clears UserID and IsLogIn, then asks for a new login with no argument. The
// only recorded call is login(), so the state is cleared without calling the Java logout().
TEST_F(SDKAndroidBaseTest, SwitchingAccountLogsOutAndLogsInWithoutAnAccount) {
    sdk->UserID = "old";
    sdk->IsLogIn = true;
    plugin->Take();
    Answer("OnSwitchAccount", R"({"code":"0"})");
    EXPECT_TRUE(sdk->UserID.IsNull());
    EXPECT_FALSE(sdk->IsLogIn);
    EXPECT_EQ(plugin->Take(), (std::vector<std::string>{"login()"}));
    Answer("OnSwitchAccount", R"({"code":"1","reason":"r"})");  // a failure is only logged
    EXPECT_TRUE(plugin->Take().empty());

    // The switch cleared the user, so a new one is set to show that a logout answer clears it on
    // code "0" only; code "2" leaves "again" in place.
    sdk->UserID = "again";
    Answer("OnLogout", R"({"code":"2","reason":"r"})");
    EXPECT_EQ(sdk->UserID, String("again"));
    Answer("OnLogout", R"({"code":"0"})");
    EXPECT_TRUE(sdk->UserID.IsNull());
}

// The payment callback stays registered, so two answers to one Pay give false and then true. The
// refused exit must come before the accepted one, since after a quit IsPlaying could no longer
// show that a refusal keeps the game running.
TEST_F(SDKAndroidBaseTest, PayAndExitAnswers) {
    std::vector<bool> paid;
    sdk->Pay(std::make_shared<SDKPayInfo>(), [&](bool ok) { paid.push_back(ok); });
    EXPECT_TRUE(paid.empty());  // waits for the plug-in
    Answer("OnPay", R"({"code":"7","reason":"x"})");
    Answer("OnPay", R"({"code":"0"})");
    EXPECT_EQ(paid, (std::vector<bool>{false, true}));

    Answer("OnExitGame", R"({"code":"3","reason":"stay"})");
    EXPECT_TRUE(Engine::Host::IsPlaying());
    Answer("OnExitGame", R"({"code":"0"})");
    EXPECT_FALSE(Engine::Host::IsPlaying());
}

TEST_F(SDKAndroidBaseTest, TheManagerPushesTheRecordAfterASuccessfulLogin) {
    // Makes this component the manager's instance, so that the login callback and the record built
    // from it both use the Android back-end.
    SDKManager::Instance(sdk);
    sdk->UserID = "me";
    plugin->Take();
    SDKManager::LoginCallBack(true);
    const auto calls = plugin->Take();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], "showFloatWindow()");
    EXPECT_EQ(calls[1], "getChannelID()");  // the record takes the channel from the instance
    EXPECT_EQ(calls[2], "getChannelName()");
    EXPECT_EQ(calls[3].rfind(R"(pushPlayerInfo({"UserID":"me","UserName":"","UserLevel":1,"VipLevel":0,"Coin":0,)"
                             R"("Diamond":0,"PartyName":"","ServerID":"12","ServerName":"Store","UserCreateTime":0,)", 0),
              0u)
        << calls[3];
    // The static Get accessor of the record must not be written out as a property.
    EXPECT_EQ(calls[3].find("\"Get\""), std::string::npos);
}

}  // namespace
