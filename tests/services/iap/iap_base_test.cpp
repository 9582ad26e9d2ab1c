/*
 * Checks the purchase back-ends that need no store. A request is logged, turned into a success
 * result on the spot and passed to the same kind of handler that takes a plug-in's answer, so
 * callback and event have both run when the call returns. The manager creates the built-in
 * component on first access, but leaves Init to the caller. Callbacks and events are recorded in
 * one list, so the tests can also check that the callback comes first.
 */
#include "services/iap/iap_base.h"

#include <gtest/gtest.h>

#include "framework/data/json/j_exceptions.h"
#include "platform/engine/scene_object.h"
#include "services/iap/iap_manager.h"
#include "tests/services/iap/iap_fixture.h"

namespace {

using Engine::String;

class IAPBaseTest : public ServicesTest::IAPFrames {};

TEST_F(IAPBaseTest, StartUpMakesTheHiddenBuiltInComponentWithoutInit) {
    SDKDebug::ShowLog(false);  // not the purchase layer's gate
    // Start-up logs during the first Instance() call, so the capture has to be open by then. The
    // second call must return the same component without logging again.
    Engine::Log::Capture capture;
    auto iap = IAPManager::Instance();
    ASSERT_TRUE(iap);
    // Compares the exact dynamic type through the dereferenced pointer; a class derived from
    // IAPBase would not pass.
    EXPECT_EQ(typeid(*iap.Get()), typeid(IAPBase));
    EXPECT_EQ(iap->SceneObject()->Name(), String("IAPManager"));
    EXPECT_TRUE(Engine::HasFlag(iap->SceneObject()->Flags(), Engine::HideFlags::HideInHierarchy));
    EXPECT_FALSE(iap->IsInited);
    EXPECT_EQ(IAPManager::Instance(), iap);
    EXPECT_EQ(InfoLines(capture), (std::vector<std::string>{"<color=green>[IAP]</color>\tIAPManager Init",
                                                           "<color=green>[IAP]</color>\tPlatform : Without IAP\t Channel ：Default"}));
    EXPECT_EQ(iap->GetChannelID(), 0);
}

TEST_F(IAPBaseTest, EveryRequestSucceedsAtOnceThroughCallbackAndEvent) {
    auto iap = IAPManager::Instance();
    auto info = std::make_shared<SDKPayInfo>();
    info->ProductID = "gem";
    const std::string json = info->ToJson().ToUtf8();
    const std::string ok = R"({"code":"0"})";
    struct Case {
        const char* Name;
        std::function<void()> Do;
        std::vector<std::string> Lines;   // after "<color=green>[IAP]</color>\t"
        std::vector<std::string> Events;  // callback, then event
    };
    // For "pay", the log shows the request with its JSON and then the answer, and the list
    // receives the callback's line followed by event 1. The last row comes after "pay" on purpose:
    // passing nullptr must replace the stored callback, otherwise "paid" would appear again.
    const Case cases[] = {
        {"pay", [&] { iap->Pay(info, Record("paid")); }, {"Pay " + json, "OnPay :" + ok}, {"paid " + ok, "event 1 " + ok}},
        {"pay once", [&] { iap->PayOnce(info, Record("once")); }, {"Pay Once " + json, "OnPayOnce :" + ok},
         {"once " + ok, "event 2 " + ok}},
        {"subscribe", [&] { iap->Subscribe(info, Record("sub")); }, {"Subscribe " + json, "OnSubscribe :" + ok},
         {"sub " + ok, "event 3 " + ok}},
        {"restore", [&] { iap->RestorePurchase(Record("restored")); }, {"Restore Purchase", "OnRestorePurchase :" + ok},
         {"restored " + ok, "event 4 " + ok}},
        {"pay without callback", [&] { iap->Pay(info, nullptr); }, {"Pay " + json, "OnPay :" + ok}, {"event 1 " + ok}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Log::Capture capture;
        c.Do();
        std::vector<std::string> lines;
        for (const auto& l : c.Lines) lines.push_back("<color=green>[IAP]</color>\t" + l);
        EXPECT_EQ(InfoLines(capture), lines);
        // Take empties the list, so each row is compared with its own entries only.
        EXPECT_EQ(Take(), c.Events);
    }
    std::vector<bool> inits;
    iap->Init(std::make_shared<IAPInitInfo>(), [&](bool b) { inits.push_back(b); });
    EXPECT_TRUE(iap->IsInited);
    EXPECT_EQ(inits, (std::vector<bool>{true}));
    EXPECT_TRUE(Take().empty());  // the built-in init dispatches nothing
    // A missing pay info is refused with an exception rather than answered with a failure code.
    EXPECT_THROW(iap->Pay(nullptr, nullptr), Engine::ArgumentNullException);
}

TEST_F(IAPBaseTest, AFailureCodeReachesCallbackAndEventAndABadAnswerNeither) {
    auto iap = IAPManager::Instance();
    // This request is made to store the callback. Its immediate success is thrown away by Take,
    // and the callback stays in place for the answers fed in by hand below.
    iap->Pay(std::make_shared<SDKPayInfo>(), Record("paid"));
    Take();
    iap->OnPay(R"({"code":"4","reason":"declined"})");
    EXPECT_EQ(Take(), (std::vector<std::string>{R"(paid {"code":"4","reason":"declined"})",
                                                R"(event 1 {"code":"4","reason":"declined"})"}));
    // Two ways to be malformed: a code that is a number, and a failure code without a reason. Both
    // throw during parsing, before the callback or the event can run.
    EXPECT_THROW(iap->OnPay(R"({"code":4})"), Veko::Data::Json::JInvalidTypeException);
    EXPECT_THROW(iap->OnPay(R"({"code":"4"})"), Veko::Data::Json::JInvalidTypeException);
    EXPECT_TRUE(Take().empty());
}

TEST_F(IAPBaseTest, TheEditorAnswersWithTheProductID) {
    // The editor back-end is used directly and not installed in the manager; its events are
    // dispatched all the same.
    auto editor = Engine::SceneObject::Create("Editor")->AddComponent<IAPEditorBase>();
    auto info = std::make_shared<SDKPayInfo>();
    info->ProductID = "P";
    IAPResultPtr answer;
    // The callback copies the result out, and the check right after it shows that the answer
    // arrives within the call. It records no line, so the list further down begins with event 1.
    editor->Pay(info, [&](const IAPResultPtr& r) { answer = r; });
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->IsSuccess());
    EXPECT_EQ(answer->Get("ProductID", String()), String("P"));
    EXPECT_EQ(answer->ToString(), String(R"({"code":"0","ProductID":"P"})"));
    editor->PayOnce(info, Record("once"));
    editor->Subscribe(info, Record("sub"));
    // A restore concerns no single product, so its result lacks the ProductID that the three
    // purchases carry.
    editor->RestorePurchase(Record("restored"));
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          R"(event 1 {"code":"0","ProductID":"P"})", R"(once {"code":"0","ProductID":"P"})",
                          R"(event 2 {"code":"0","ProductID":"P"})", R"(sub {"code":"0","ProductID":"P"})",
                          R"(event 3 {"code":"0","ProductID":"P"})", R"(restored {"code":"0"})", R"(event 4 {"code":"0"})"}));
}

}  // namespace
