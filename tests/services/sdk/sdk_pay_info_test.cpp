/*
 * Checks the payment and player records: what they fix when built, what they derive from the
 * amount, and the exact JSON they produce. Both take the user and channel from SDKManager's
 * instance, so UserID is set before a record is built. The clock is pinned and the shared
 * generator seeded wherever the text depends on them.
 */
#include "services/sdk/sdk_pay_info.h"

#include <gtest/gtest.h>

#include "framework/runtime/util/time_util.h"
#include "platform/lang/date_time.h"
#include "services/sdk/sdk_base.h"
#include "services/sdk/sdk_manager.h"
#include "services/sdk/sdk_player_info.h"
#include "tests/services/services_fixture.h"

namespace {

using Engine::String;

class SDKPayInfoTest : public ServicesTest::ServiceFrames {};

// The hour is written on the twelve-hour clock, so 13:05:09 with 42 milliseconds becomes
// "01-05-09-042", followed by the drawn number.
TEST_F(SDKPayInfoTest, RequestIDUsesTheTwelveHourClockAndTheSharedGenerator) {
    Engine::ScopedClock clock(Engine::DateTime(2026, 3, 4, 13, 5, 9, 42, Engine::DateTimeKind::Utc));
    Engine::GlobalRandom::InitState(1234);
    // Draws the number in advance, then seeds again so the constructor draws the same one. Nothing
    // else may draw in between. The upper bound is exclusive, which makes 99998 the largest
    // result.
    const int32_t drawn = Engine::GlobalRandom::Range(10000, 99999);
    Engine::GlobalRandom::InitState(1234);
    SDKPayInfo info;
    EXPECT_EQ(info.RequestID, String("2026-03-04-01-05-09-042-" + std::to_string(drawn)));
    EXPECT_GE(drawn, 10000);
    EXPECT_LE(drawn, 99998);
}

// The price is the amount divided by 100. The currency drops the fraction of the price, toward
// zero, before multiplying by 10: 199 gives 1.99, then 1, then 10, and -150 gives -1.5, then -1,
// then -10. Multiplying first would turn 199 into 19.
TEST_F(SDKPayInfoTest, PriceAndCurrencyFollowTheAmount) {
    struct Case {
        int32_t Amount;
        float Price;
        int32_t Currency;
    };
    for (const Case& c : {Case{199, 1.99f, 10}, Case{600, 6.0f, 60}, Case{650, 6.5f, 60}, Case{0, 0.0f, 0}, Case{-150, -1.5f, -10}}) {
        SCOPED_TRACE(c.Amount);
        SDKPayInfo info;
        info.Amount = c.Amount;
        EXPECT_FLOAT_EQ(info.PriceCNY(), c.Price);
        EXPECT_EQ(info.Currency(), c.Currency);
    }
}

TEST_F(SDKPayInfoTest, JsonHoldsThePropertiesFirstThenTheFieldsInOrder) {
    Engine::ScopedClock clock(Engine::DateTime(2026, 3, 4, 13, 5, 9, 42, Engine::DateTimeKind::Utc));
    Engine::GlobalRandom::InitState(7);
    SDKManager::Instance()->UserID = "user";
    auto info = std::make_shared<SDKPayInfo>();
    info->ProductID = "gem";
    info->ProductName = "Gems";
    info->Amount = 199;
    info->PayType = SDKPayType::GooglePlay;
    const String json = info->ToJson();
    // ToJson fills the description on the record itself, so this check has to follow the call. A
    // description that is already set is kept, as the end of the test shows.
    EXPECT_EQ(info->ProductDesc, String("Gems"));  // an empty description takes the name
    EXPECT_EQ(json, String(R"({"PriceCNY":1.99,"Currency":10,"ExchangeCoefficient":10,"RequestID":")" +
                           info->RequestID.ToUtf8() +
                           R"(","UserID":"user","UserName":"","UserLevel":1,"PartyName":"","ServerID":"0",)"
                           R"("ServerName":"Default","CompanyName":"Veko Studio","Mark":"","ProductID":"gem",)"
                           R"("ProductName":"Gems","ProductDesc":"Gems","PayType":1,"VipLevel":0,"Amount":199,"Balance":0})"));
    EXPECT_EQ(info->ToString(), json);
    info->ProductDesc = "kept";
    EXPECT_NE(info->ToJson().IndexOf(String(R"("ProductDesc":"kept")")), -1);
}

TEST_F(SDKPayInfoTest, PlayerRecordsWriteTheirDataWithoutTheStaticGet) {
    // The expected text asks TimeStamp() again after the record was built; with a running clock
    // the two could differ by a second.
    Engine::ScopedClock clock(Engine::DateTime(2026, 3, 4, 13, 5, 9, 0, Engine::DateTimeKind::Utc));
    SDKManager::Instance()->UserID = "user";
    auto record = SDKPlayerInfo::Get();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->UserID, String("user"));
    EXPECT_EQ(record->ToJson(), String(R"({"UserID":"user","UserName":"","UserLevel":1,"VipLevel":0,"Coin":0,"Diamond":0,)"
                                       R"("PartyName":"","ServerID":"0","ServerName":"Default","UserCreateTime":0,)"
                                       R"("LastLoginTime":)" + std::to_string(Veko::Util::TimeUtil::TimeStamp()) + "}"));
}

}  // namespace
