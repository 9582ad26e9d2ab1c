/*
 * Checks how the JSON answer of a plug-in becomes a result object, a log line and a callback, in
 * the general SDK layer and the purchase layer. OnResult parses the text, logs the outcome under
 * the operation's name without its "On", and calls the success or the failure callback. Bad
 * answers and exceptions thrown by a callback end as a logged execute failure and do not reach the
 * caller. The purchase result is also stored on the manager's component, and its log has a switch
 * of its own.
 */
#include <gtest/gtest.h>

#include "framework/data/json/j_exceptions.h"
#include "services/iap/iap_base.h"
#include "services/iap/iap_manager.h"
#include "services/iap/iap_result.h"
#include "services/sdk/sdk_result.h"
#include "tests/services/services_fixture.h"

namespace {

using Engine::String;

class PluginResultTest : public ServicesTest::ServiceFrames {
protected:
    void SetUp() override {
        ServiceFrames::SetUp();
        // The tests compare SDK log lines, so this log must be on; the purchase test at the end
        // turns it off again.
        SDKDebug::ShowLog(true);
    }
};

TEST_F(PluginResultTest, AnswerTextsGiveCodeReasonAndOutcome) {
    // ExecuteFail stands for an answer that could not be read, in which case neither callback
    // runs.
    enum Outcome { Success, Failure, ExecuteFail };
    struct Case {
        const char* Text;
        Outcome Expected;
        int32_t Code;
        const char* Reason;
        // Null where the wording of the error is left open; such rows compare only the start of
        // the line.
        const char* Line;  // after "<color=...>[SDK]</color>\t"
    };
    // A code must be text, but text that is no number, like "abc", converts to 0 and counts as
    // success. The reason matters only for other codes: with "0" a numeric reason is ignored,
    // while "1" without a reason cannot be read.
    const Case cases[] = {
        {R"({"code":"0"})", Success, 0, "", "Pay Success !"},
        {R"({"code":"7","reason":"x"})", Failure, 7, "x", "Pay Fail ! \t Code : 7\t Reason : x"},
        {R"({"code":"abc"})", Success, 0, "", "Pay Success !"},
        {R"({"code":"0","reason":7})", Success, 0, "", "Pay Success !"},
        {R"({"code":0})", ExecuteFail, 0, nullptr,
         "Pay Execute fail ! \t {\"code\":0} Msg : Try to do AsString() on Number token! (name=\"code\")"},
        {R"({"code":"1"})", ExecuteFail, 0, nullptr, nullptr},
        {R"({})", ExecuteFail, 0, nullptr, nullptr},
        {"not json", ExecuteFail, 0, nullptr, nullptr},
    };
    // The same table for both layers: their own result class and log tag.
    IAPManager::Instance();  // started before the captures
    // The result class is a template parameter, so one body checks both layers; the tag supplies
    // the part of the log line that differs.
    auto check = [&]<typename R>(const std::string& tag) {
        for (const Case& c : cases) {
            SCOPED_TRACE(tag + " " + c.Text);
            if (c.Expected != ExecuteFail) {
                R parsed(c.Text);
                EXPECT_EQ(parsed.Code, c.Code);
                EXPECT_EQ(parsed.Reason, String(c.Reason));
                EXPECT_EQ(parsed.IsSuccess(), c.Expected == Success);
            } else {
                EXPECT_THROW(R{c.Text}, Veko::Data::Json::JInvalidTypeException);
            }
            std::vector<std::string> seen;
            // Opened after the direct construction above, which also logs a failed conversion for
            // "abc". The lines seen here come from OnResult alone.
            Engine::Log::Capture capture;
            R::OnResult(
                "OnPay", c.Text, [&](const std::shared_ptr<R>& r) { seen.push_back("ok " + r->ToString().ToUtf8()); },
                [&](int32_t code, const String& reason) { seen.push_back("fail " + std::to_string(code) + " " + reason.ToUtf8()); });
            auto lines = InfoLines(capture);
            if (c.Code == 0 && std::string(c.Text).find("abc") != std::string::npos) {
                // The failed number conversion is reported as information by CastType.
                ASSERT_EQ(lines.size(), 2u);
                EXPECT_EQ(lines[0], "FormatException: Input string was not in a correct format.");
                // With the conversion message removed, this row can be checked like the others,
                // which log exactly one line.
                lines.erase(lines.begin());
            }
            ASSERT_EQ(lines.size(), 1u);
            switch (c.Expected) {
                case Success:
                    EXPECT_EQ(seen.size(), 1u);
                    // at() throws on an empty list, so a callback that did not run ends in a
                    // reported failure instead of undefined behaviour.
                    EXPECT_EQ(seen.at(0).substr(0, 3), "ok ");
                    EXPECT_EQ(lines[0], "<color=green>[" + tag + "]</color>\t" + c.Line);
                    break;
                case Failure:
                    EXPECT_EQ(seen, (std::vector<std::string>{"fail 7 x"}));
                    EXPECT_EQ(lines[0], "<color=red>[" + tag + "]</color>\t" + c.Line);
                    break;
                case ExecuteFail:
                    EXPECT_TRUE(seen.empty());
                    // A search backwards from position 0 can match only at the start, so this
                    // tests for a prefix.
                    EXPECT_EQ(lines[0].rfind("<color=red>[" + tag + "]</color>\tPay Execute fail ! \t " + std::string(c.Text) + " Msg : ", 0), 0u)
                        << lines[0];
                    if (c.Line) {
                        EXPECT_EQ(lines[0], "<color=red>[" + tag + "]</color>\t" + c.Line);
                    }
                    break;
            }
        }
    };
    // The result class cannot be deduced from the tag, so it has to be named through operator().
    check.operator()<SDKResult>("SDK");
    check.operator()<IAPResult>("IAP");
}

TEST_F(PluginResultTest, TheLabelDropsEveryOnAndACallbackThatThrowsIsAnExecuteFailure) {
    Engine::Log::Capture capture;
    // Both callbacks may be left out; the outcome is still logged.
    SDKResult::OnResult("OnDownLoadProgress", R"({"code":"0"})");
    // The success line is written before the callback runs, so the exception adds a second line
    // and does not replace the first.
    SDKResult::OnResult("OnLogin", R"({"code":"0"})", [](const SDKResultPtr&) { throw std::runtime_error("boom"); });
    // An int is not a std::exception and has no message, hence "unknown error" in the log. The
    // null success callback does no harm here because the code is 2.
    SDKResult::OnResult("OnPay", R"({"code":"2","reason":"r"})", nullptr, [](int32_t, const String&) { throw 5; });
    EXPECT_EQ(InfoLines(capture), (std::vector<std::string>{
                                      "<color=green>[SDK]</color>\tDownLoadProgress Success !",
                                      "<color=green>[SDK]</color>\tLogin Success !",
                                      "<color=red>[SDK]</color>\tLogin Execute fail ! \t {\"code\":\"0\"} Msg : boom",
                                      "<color=red>[SDK]</color>\tPay Fail ! \t Code : 2\t Reason : r",
                                      "<color=red>[SDK]</color>\tPay Execute fail ! \t {\"code\":\"2\",\"reason\":\"r\"} Msg : unknown error",
                                  }));
}

TEST_F(PluginResultTest, ResultsReadTextsAndWriteCompactJson) {
    EXPECT_TRUE(SDKResult::Success()->IsSuccess());
    EXPECT_EQ(SDKResult::Fail()->Code, -1);
    EXPECT_EQ(SDKResult::Fail()->Reason, String(""));
    // A failure writes its reason even when it is empty, while a success leaves the field out.
    EXPECT_EQ(IAPResult::Fail()->ToString(), String(R"({"code":"-1","reason":""})"));
    EXPECT_EQ(SDKResult::Success()->ToString(), String(R"({"code":"0"})"));
    // Shared pointers compare by address, so two equal results still differ here.
    EXPECT_NE(SDKResult::Success(), SDKResult::Success());  // a new result each time

    IAPResult answer(R"({"code":"0","ProductID":"p","n":3,"z":null})");
    EXPECT_EQ(answer.Get("ProductID", "def"), String("p"));
    // The call operator reads like Get: a missing key, and likewise a number or a null, gives the
    // default.
    EXPECT_EQ(answer("missing", "def"), String("def"));
    EXPECT_EQ(answer.Get("n", "def"), String("def"));  // not a text
    EXPECT_EQ(answer.Get("z", "def"), String("def"));
    // The call operator can also be assigned to. The value is stored under the key, and the
    // default passed along has no effect.
    answer("ProductID", "ignored") = String("q");
    EXPECT_EQ(String(answer("ProductID", "def")), String("q"));
    // A default String is stored as null. The new key goes to the end, and the existing fields
    // keep their order and types.
    answer.Set("Gone", String());
    EXPECT_EQ(answer.ToString(), String(R"({"code":"0","ProductID":"q","n":3,"z":null,"Gone":null})"));
}

TEST_F(PluginResultTest, PurchaseResultsGoToThePurchaseLogAndBecomeTheCurrentResult) {
    SDKDebug::ShowLog(false);  // not the purchase layer's gate
    // The manager is started before the capture opens, because its start-up lines would otherwise
    // mix with the expected ones.
    auto iap = IAPManager::Instance();
    Engine::Log::Capture capture;
    int failures = 0;
    IAPResult::OnResult("OnInit", R"({"code":"3","reason":"r"})", nullptr, [&](int32_t, const String&) {
        ++failures;
        EXPECT_EQ(iap->CurrentResult->Code, 3);  // stored before the code test
    });
    IAPResult::OnResult("OnInit", R"({"code":"0"})");
    // An answer without a code yields no result, so the current one stays the success from the
    // call before, as checked below.
    IAPResult::OnResult("OnInit", R"({"nothing":1})");
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(iap->CurrentResult->IsSuccess());
    EXPECT_EQ(InfoLines(capture), (std::vector<std::string>{
                                      "<color=red>[IAP]</color>\tInit Fail ! \t Code : 3\t Reason : r",
                                      "<color=green>[IAP]</color>\tInit Success !",
                                      "<color=red>[IAP]</color>\tInit Execute fail ! \t {\"nothing\":1} Msg : Try to do "
                                      "AsString() on None token! (name=\"code\")",
                                  }));
}

}  // namespace
