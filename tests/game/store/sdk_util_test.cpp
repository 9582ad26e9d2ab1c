/*
 * Drives the static SDKUtil calls against a fake ad channel or the built-in one and checks which
 * actions run, which events are reported and in what order. A reward request passes a completion
 * to the channel; the fake keeps it in Pending until the test answers, while the built-in channel
 * answers at once. Init() has to come before any reward call, and a fake channel has to be set
 * before Init().
 */
#include <gmock/gmock.h>

#include <thread>

#include "game/store/sdk_util.h"
#include "platform/engine/host.h"
#include "platform/lang/exceptions.h"
#include "services/ad/ad_editor.h"
#include "tests/game/store/store_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SDKUtilTest : public StoreTest::StoreFixture {
protected:
    // Which of the three actions ran, in order.
    std::vector<std::string> ran;
    // The returned action writes to this fixture's list, so a test can compare both which actions
    // ran and their order.
    SDKUtil::Action Mark(const char* name) {
        return [this, name] { ran.push_back(name); };
    }
};

TEST_F(SDKUtilTest, InitStartsAnalyticsThenTheAdLayerThenTheBanner) {
    UseFakeChannel();
    SDKUtil::Init();
    // ElementsAre compares the complete list in order, so an extra or repeated start-up call fails
    // too.
    EXPECT_THAT(Journal, ElementsAre("analytics Init", "ad Init", "ShowBanner"));
}

TEST_F(SDKUtilTest, InitMakesTheBuiltInChannelWhenNoneIsSet) {
    SDKUtil::Init();
    // The cast gives null when the instance is empty or of another type, so this one check covers
    // both.
    EXPECT_TRUE(std::dynamic_pointer_cast<ADEditor>(ADManager::Instance));
}

TEST_F(SDKUtilTest, EveryOperationBeforeInitIsAClearError) {
    EXPECT_THROW(SDKUtil::IsRewardVideoReady("Unlock Avatar"), Engine::InvalidOperationException);
    EXPECT_THROW(SDKUtil::RewardVideo("Unlock Avatar", nullptr), Engine::InvalidOperationException);
}

TEST_F(SDKUtilTest, ReadinessIsReportedWithTheKeyAndTheAnswer) {
    auto channel = UseFakeChannel();
    SDKUtil::Init();
    EXPECT_TRUE(SDKUtil::IsRewardVideoReady("Unlock Avatar"));
    channel->Ready = false;
    EXPECT_FALSE(SDKUtil::IsRewardVideoReady("Buy ItemGroup"));
    EXPECT_THAT(Analysis->Events, ElementsAre("RewardVideo Unlock Avatar is ready : True",
                                              "RewardVideo Buy ItemGroup is ready : False"));
}

struct RewardCase {
    const char* name;
    bool ready;
    bool success;
    bool withNoAds;
    std::vector<std::string> events;
    std::vector<std::string> actions;
};

TEST_F(SDKUtilTest, RewardVideoOutcomes) {
    // A ready channel leads to exactly one of success or fail, with a Start event first. A channel
    // that is not ready reports no event and runs just the no-ads action, or nothing when that
    // action is empty.
    const std::vector<RewardCase> cases = {
        {"ready, success", true, true, true,
         {"RewardVideo Unlock Avatar Start", "RewardVideo Unlock Avatar Success"}, {"success"}},
        {"ready, failure", true, false, true,
         {"RewardVideo Unlock Avatar Start", "RewardVideo Unlock Avatar Fail"}, {"fail"}},
        {"not ready, no-ads action", false, false, true, {}, {"noAds"}},
        {"not ready, no no-ads action", false, false, false, {}, {}},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto channel = UseFakeChannel();
        SDKUtil::Init();
        // Init() runs again for each case, so events and marks are cleared after it to leave only
        // those of the request.
        Analysis->Events.clear();
        ran.clear();
        channel->Ready = c.ready;
        SDKUtil::RewardVideo("Unlock Avatar", Mark("success"), Mark("fail"), c.withNoAds ? Mark("noAds") : nullptr);
        if (c.ready) {
            ASSERT_TRUE(channel->Pending);
            EXPECT_THAT(ran, IsEmpty()) << "nothing runs before the video completes";
            channel->Pending(c.success);
        } else {
            EXPECT_FALSE(channel->Pending) << "no video is asked for";
        }
        EXPECT_EQ(Analysis->Events, c.events);
        EXPECT_EQ(ran, c.actions);
    }
}

TEST_F(SDKUtilTest, TheBuiltInChannelSucceedsBeforeRewardVideoReturns) {
    SDKUtil::Init();
    Analysis->Events.clear();
    // The empty fail and no-ads actions are accepted. No Step() is needed, because the completion
    // arrives on the calling thread during the request.
    SDKUtil::RewardVideo("Buy Avatar", Mark("success"), nullptr, nullptr);
    EXPECT_THAT(ran, ElementsAre("success"));
    EXPECT_THAT(Analysis->Events, ElementsAre("RewardVideo Buy Avatar Start", "RewardVideo Buy Avatar Success"));
}

TEST_F(SDKUtilTest, ACompletionFromAWorkerReachesTheActionsOnTheMainThreadInTheNextFrame) {
    auto channel = UseFakeChannel();
    SDKUtil::Init();
    Analysis->Events.clear();
    bool onMain = false;
    SDKUtil::RewardVideo("Unlock Avatar", [&] {
        onMain = Engine::Host::IsMainThread();
        ran.push_back("success");
    });
    // Joining the thread first means the answer has certainly been given when the next checks run.
    // The action and the Success event are still held back at that point, and both appear only
    // after Step().
    std::thread([answer = channel->Pending] { answer(true); }).join();
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_THAT(Analysis->Events, ElementsAre("RewardVideo Unlock Avatar Start"));
    Step();
    EXPECT_THAT(ran, ElementsAre("success"));
    EXPECT_TRUE(onMain);
    EXPECT_THAT(Analysis->Events, ElementsAre("RewardVideo Unlock Avatar Start", "RewardVideo Unlock Avatar Success"));
}

}  // namespace
