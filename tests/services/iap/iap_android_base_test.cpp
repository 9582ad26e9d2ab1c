#include "services/iap/iap_android_base.h"

#include <gtest/gtest.h>

#include "framework/data/json/j_exceptions.h"
#include "platform/android/android_java.h"
#include "platform/engine/scene_object.h"
#include "services/iap/iap_config.h"
#include "services/iap/iap_manager.h"
#include "tests/services/iap/iap_fixture.h"
#include "tests/services/java_stand_in.h"

namespace {

using Engine::String;
using ServicesTest::JavaStandIn;

class IAPAndroidBaseTest : public ServicesTest::IAPFrames {
protected:
    void SetUp() override {
        IAPFrames::SetUp();
        // The method list names what the back-end may call on the Java object; a new native call
        // in the back-end needs an entry here.
        plugin = std::make_unique<JavaStandIn>(
            "com.Veko.IAP.IAPManager", std::vector<std::string>{"init", "pay", "payOnce", "subscribe", "restorePurchase",
                                                                 "getChannelID", "getChannelName"});
        // Only the two channel queries return a value. The other methods answer with an empty
        // variant, and their outcome arrives later as a message.
        plugin->Answers = {{"getChannelID", rttr::variant(int32_t{5})}, {"getChannelName", rttr::variant(String("Play"))}};
    }
    void TearDown() override {
        // Unregisters the Java class first, the reverse of the order in SetUp.
        plugin.reset();
        IAPFrames::TearDown();
    }
    // Answers go to the object named "IAPManager": the back-end sits on it, and is the manager's.
    template <typename T = IAPAndroidBase>
    Engine::Ref<T> MakeBackEnd() {
        // Creation may already talk to the plug-in, so a test that expects calls or log lines from
        // it must prepare the table or the capture beforehand.
        auto back = Engine::SceneObject::Create("IAPManager")->AddComponent<T>();
        IAPManager::Instance(back);
        return back;
    }
    void Answer(const char* operation, const char* json) {
        Engine::JavaBridge::SendMessage("IAPManager", operation, json);
        // Checks after Answer rely on the message having been handled by the end of this frame.
        Frames(1);
    }
    // An IAPConfig template registered at "IAPConfig".
    static Engine::Ref<IAPConfig> RegisterConfig(std::vector<IAPBaseProductInfo> products) {
        // Has to run before a Google Play back-end is created, because that one looks for the
        // table only as it starts. The component is returned so that a test can compare it with
        // the one the lookup finds.
        auto holder = Engine::SceneObject::CreateTemplate("IAPConfig");
        auto config = holder->AddComponent<IAPConfig>();
        config->AppID = "app-1";
        config->Products = std::move(products);
        Engine::Resources::Register("IAPConfig", holder);
        return config;
    }

    std::unique_ptr<JavaStandIn> plugin;
};

TEST_F(IAPAndroidBaseTest, RequestsGoToThePlugInAndKeepTheRequest) {
    auto iap = MakeBackEnd();
    auto info = std::make_shared<SDKPayInfo>();
    const std::string json = info->ToJson().ToUtf8();
    // Discards calls made during creation, so the later list holds the requests alone.
    plugin->Take();
    iap->Pay(info, Record("paid"));
    // The current pay info is the caller's own object, not a copy, and the next request replaces
    // it.
    EXPECT_EQ(iap->CurrentPayInfo, info);
    auto other = std::make_shared<SDKPayInfo>();
    iap->PayOnce(other, Record("once"));
    EXPECT_EQ(iap->CurrentPayInfo, other);
    iap->Subscribe(info, Record("sub"));
    // Opened after the three payments, so only the log line of the restore request is compared.
    Engine::Log::Capture capture;
    iap->RestorePurchase(Record("restored"));
    EXPECT_EQ(InfoLines(capture), (std::vector<std::string>{"<color=green>[IAP]</color>\tRestore Purchase "}));
    EXPECT_EQ(plugin->Take(), (std::vector<std::string>{"pay(" + json + ")", "payOnce(" + other->ToJson().ToUtf8() + ")",
                                                        "subscribe(" + json + ")", "restorePurchase()"}));
    EXPECT_TRUE(Take().empty());  // nothing until the plug-in answers
    EXPECT_EQ(iap->GetChannelID(), 5);
    EXPECT_EQ(iap->GetChannelName(), String("Play"));

    // The pay callback still runs although two other purchases were requested after it: each
    // operation keeps its own callback.
    Answer("OnPay", R"({"code":"0","ProductID":"gem"})");
    EXPECT_EQ(Take(), (std::vector<std::string>{R"(paid {"code":"0","ProductID":"gem"})",
                                                R"(event 1 {"code":"0","ProductID":"gem"})"}));
}

TEST_F(IAPAndroidBaseTest, InitAnswersSetTheFlagAndOnlySuccessDispatches) {
    auto iap = MakeBackEnd();
    std::vector<bool> inits;
    iap->Init(std::make_shared<IAPInitInfo>(), [&](bool b) { inits.push_back(b); });
    // An init info with nothing filled in leaves the AppID out of the JSON but still writes an
    // empty product list.
    EXPECT_EQ(plugin->Take(), (std::vector<std::string>{R"(init({"Products":[]}))"}));
    Answer("OnInit", R"({"code":"0"})");
    EXPECT_TRUE(iap->IsInited);
    EXPECT_EQ(inits, (std::vector<bool>{true}));
    // The init event carries no result, so no JSON follows its number.
    EXPECT_EQ(Take(), (std::vector<std::string>{"event 0"}));
    EXPECT_TRUE(iap->CurrentResult->IsSuccess());

    // A failure takes back the flag set by the earlier success. The callback is not called with
    // false, so its count stays at one, and no event is sent.
    Answer("OnInit", R"({"code":"6","reason":"no store"})");
    EXPECT_FALSE(iap->IsInited);
    EXPECT_EQ(inits.size(), 1u);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(iap->CurrentResult->Code, 6);  // stored before the code test
}

// A second request overwrites the callback of the first. An answer does not use the callback up,
// so both answers, the success and the failure, are reported to "second".
TEST_F(IAPAndroidBaseTest, TwoRestoresBeforeAnAnswerBothReachTheSecondCallback) {
    auto iap = MakeBackEnd();
    iap->RestorePurchase(Record("first"));
    iap->RestorePurchase(Record("second"));
    Answer("OnRestorePurchase", R"({"code":"0"})");
    Answer("OnRestorePurchase", R"({"code":"1","reason":"none"})");
    EXPECT_EQ(Take(), (std::vector<std::string>{R"(second {"code":"0"})", R"(event 4 {"code":"0"})",
                                                R"(second {"code":"1","reason":"none"})",
                                                R"(event 4 {"code":"1","reason":"none"})"}));
}

TEST_F(IAPAndroidBaseTest, AnAnswerWithoutAStringCodeRunsNothing) {
    auto iap = MakeBackEnd();
    iap->Pay(std::make_shared<SDKPayInfo>(), Record("paid"));
    // The code has to be the text "0", not the number 0. Called directly, the handler lets the
    // exception through to the caller.
    EXPECT_THROW(iap->OnPay(R"({"code":0})"), Veko::Data::Json::JInvalidTypeException);
    Engine::Log::Capture capture;
    Answer("OnPay", R"({"reason":"x"})");  // through a message the error is logged
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(capture.Entries().empty());
}

// No test line calls Init: the component finds the registered table and starts the store while it
// is created.
TEST_F(IAPAndroidBaseTest, GooglePlayStartsItselfFromTheProductTable) {
    IAPBaseProductInfo gem;
    gem.ProductID = "gem";
    gem.ProductName = "Gems";
    gem.Amount = 499;
    // Left without a name to show that unset texts are written as null. Its type appears as 30 in
    // the JSON, while gem keeps the default, 10.
    IAPBaseProductInfo pass;
    pass.ProductID = "pass";
    pass.PayType = IAPPayType::Subscription;
    RegisterConfig({gem, pass});
    auto google = MakeBackEnd<IAPGooglePlay>();
    const auto calls = plugin->Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], R"(init({"AppID":"app-1","Products":[{"ProductID":"gem","ProductName":"Gems","ProductDesc":null,)"
                        R"("PayType":10,"Amount":499,"Discount":1.0,"ItemKey":null,"Value":0,"Reward":0},{"ProductID":"pass",)"
                        R"("ProductName":null,"ProductDesc":null,"PayType":30,"Amount":0,"Discount":1.0,"ItemKey":null,)"
                        R"("Value":0,"Reward":0}]}))");
    Answer("OnInit", R"({"code":"0"})");
    EXPECT_TRUE(google->IsInited);
}

// With no table registered, creation logs an error and makes no Java call. The capture must be
// open before the component exists.
TEST_F(IAPAndroidBaseTest, GooglePlayWithoutATableLogsAndStaysIdle) {
    Engine::Log::Capture capture;
    auto google = MakeBackEnd<IAPGooglePlay>();
    EXPECT_TRUE(plugin->Take().empty());
    EXPECT_EQ(capture.Messages(Engine::LogType::Error),
              (std::vector<String>{"IAPGooglePlay: no IAPConfig template, the store is not started"}));
}

TEST_F(IAPAndroidBaseTest, PayInfoFromTheProductTable) {
    IAPBaseProductInfo gem;
    gem.ProductID = "gem";
    gem.ProductName = "Gems";
    gem.Amount = 499;
    auto config = RegisterConfig({gem});
    EXPECT_EQ(IAPConfig::Ins(), config);
    auto info = config->GetPayInfo("gem");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Amount, 499);
    EXPECT_EQ(info->PayType, SDKPayType::GooglePlay);
    EXPECT_EQ(info->ProductID, String("gem"));
    // gem has no description, so its name takes that place in the JSON.
    EXPECT_NE(info->ToJson().IndexOf(String(R"("ProductDesc":"Gems")")), -1);
    // A lookup that finds nothing gives null and does not throw, whether the ID is unknown or a
    // default String, and the static overload accepts null as well.
    EXPECT_EQ(config->GetPayInfo("unknown"), nullptr);
    EXPECT_EQ(config->GetPayInfo(String()), nullptr);
    EXPECT_EQ(IAPConfig::GetPayInfo(nullptr), nullptr);

    // A repeated product ID is accepted while the list is filled; the exception comes with the
    // first lookup.
    auto twice = Engine::SceneObject::Create("Twice")->AddComponent<IAPConfig>();
    twice->Products = {gem, gem};
    EXPECT_THROW(twice->GetPayInfo("gem"), Engine::ArgumentException);
}

}  // namespace
