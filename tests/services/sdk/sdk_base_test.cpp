/*
 * Exercises the built-in back-end that SDKManager creates when no other instance has been set:
 * which requests it answers at once, which it leaves waiting, and what a logout clears. Tests
 * obtain it through SDKManager::Instance(), and the base fixture resets the manager, so each test
 * starts without an instance. The last test sets a recording subclass instead, to see what the
 * manager asks for after a login.
 */
#include "services/sdk/sdk_base.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "services/sdk/sdk_manager.h"
#include "tests/services/services_fixture.h"

namespace {

using Engine::String;

class SDKBaseTest : public ServicesTest::ServiceFrames {
protected:
    void SetUp() override {
        ServiceFrames::SetUp();
        SDKDebug::ShowLog(true);
    }
};

TEST_F(SDKBaseTest, StartUpMakesTheHiddenBuiltInComponentOnFirstUse) {
    Engine::Log::Capture capture;
    auto sdk = SDKManager::Instance();
    ASSERT_TRUE(sdk);
    // typeid of the dereferenced object gives its dynamic type, so a subclass of SDKBase would
    // fail here.
    EXPECT_EQ(typeid(*sdk.Get()), typeid(SDKBase));
    EXPECT_EQ(sdk->SceneObject()->Name(), String("SDKManager"));
    EXPECT_TRUE(Engine::HasFlag(sdk->SceneObject()->Flags(), Engine::HideFlags::HideInHierarchy));
    EXPECT_EQ(InfoLines(capture), (std::vector<std::string>{"<color=green>[SDK]</color>\tSDKManager Init",
                                                           "<color=green>[SDK]</color>\tPlatform : Without SDK\t Channel ：Default"}));
    EXPECT_EQ(SDKManager::Instance(), sdk);  // once
    // The capture is still running, so an unchanged count shows that the second Instance() call
    // did not start up again.
    EXPECT_EQ(InfoLines(capture).size(), 2u);
    EXPECT_FALSE(sdk->IsInited);
    // The start-up's Init callback is kept, never answered by the built-in back-end.
    Frames(3);
    EXPECT_FALSE(sdk->IsLogIn);
}

// The login id is the channel number, an underscore and the user: "0_" while no user is set, "0_u"
// once UserID is "u".
TEST_F(SDKBaseTest, BuiltInBackEndAnswersAsWithoutSDK) {
    auto sdk = SDKManager::Instance();
    int inits = 0;
    sdk->Init([&](bool) { ++inits; });
    Frames(2);
    EXPECT_EQ(inits, 0);
    EXPECT_EQ(sdk->GetLoginID(), String("0_"));
    EXPECT_EQ(sdk->GetDeviceID(), String(""));
    EXPECT_EQ(sdk->GetChannelName(), String("Default"));
    EXPECT_EQ(sdk->GetCityId(), 999999);
    EXPECT_EQ(sdk->GetProvinceId(), 999998);
    EXPECT_EQ(sdk->GetNetworkID(), 0);
    EXPECT_EQ(sdk->GetVersionCode(), String("1.0.0"));
    EXPECT_EQ(sdk->GetTitleName(), String("Veko SDK Tool"));
    EXPECT_EQ(sdk->GetChannelType(), 1);
    EXPECT_FALSE(sdk->IsSupport("pay"));
    EXPECT_TRUE(sdk->IsNetworkConnected());
    // No need to restore this afterwards, as the base SetUp makes the network reachable again for
    // each test.
    Engine::Application::InternetReachability(Engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(sdk->IsNetworkConnected());

    sdk->UserID = "u";
    sdk->IsLogIn = true;
    EXPECT_EQ(sdk->GetLoginID(), String("0_u"));
    sdk->Logout();
    EXPECT_TRUE(sdk->UserID.IsNull());
    EXPECT_FALSE(sdk->IsLogIn);

    // The callback passed to Init has been waiting since then. This direct call runs it, taking
    // inits from 0 to 1, although the code is "0" and the back-end stays uninitialised.
    sdk->OnInit(R"({"code":"0"})");  // the built-in answer is always a failure
    EXPECT_FALSE(sdk->IsInited);
    EXPECT_EQ(inits, 1);
}

// The callback runs inside Pay, so no frame is stepped before the check. Callers must have their
// state ready before they call Pay.
TEST_F(SDKBaseTest, PayAnswersTrueBeforeItReturnsAfterTheRequestLine) {
    auto sdk = SDKManager::Instance();
    auto info = std::make_shared<SDKPayInfo>();
    info->ProductName = "Coins";
    Engine::Log::Capture capture;
    std::vector<bool> paid;
    sdk->Pay(info, [&](bool ok) { paid.push_back(ok); });
    EXPECT_EQ(paid, (std::vector<bool>{true}));
    const auto lines = InfoLines(capture);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "<color=green>[SDK]</color>\tPay " + info->ToJson().ToUtf8());
    EXPECT_EQ(lines[1], "<color=green>[SDK]</color>\tPay Success !");

    // The callback outlives its first answer, so a later failure adds false to the list.
    sdk->OnPay(R"({"code":"7","reason":"x"})");
    EXPECT_EQ(paid, (std::vector<bool>{true, false}));
    // Passing null also replaces the earlier callback: paid keeps its two entries.
    sdk->Pay(info, nullptr);  // no callback: nothing to answer
    EXPECT_EQ(paid.size(), 2u);
    EXPECT_THROW(sdk->Pay(nullptr, nullptr), Engine::ArgumentNullException);
}

// No frame or answer is needed here, whereas the Android back-end ends the game when the
// OnExitGame answer arrives.
TEST_F(SDKBaseTest, ExitGameQuitsAtOnce) {
    auto sdk = SDKManager::Instance();
    ASSERT_TRUE(Engine::Host::IsPlaying());
    sdk->ExitGame();
    EXPECT_FALSE(Engine::Host::IsPlaying());
}

TEST_F(SDKBaseTest, LoginCallBackShowsTheWindowAndPushesTheRecordOnlyOnSuccess) {
    // Records what the manager asks of its instance.
    class Recording : public SDKBase {
    public:
        std::vector<std::string> Seen;
        void ShowFloatWindow() override { Seen.push_back("show"); }
        // Tells a null record apart from a real one, so the expected "push" also proves that the
        // manager built a record.
        void PushPlayerInfo(const SDKPlayerInfoPtr& info) override { Seen.push_back(info ? "push" : "push null"); }
    };
    auto recording = Engine::SceneObject::Create("Recording")->AddComponent<Recording>();
    SDKManager::Instance(recording);
    SDKManager::LoginCallBack(false);
    EXPECT_TRUE(recording->Seen.empty());
    SDKManager::LoginCallBack(true);
    EXPECT_EQ(recording->Seen, (std::vector<std::string>{"show", "push"}));
}

}  // namespace
