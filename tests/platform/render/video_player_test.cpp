/*
 * Drives a video player on a simulated host clock and checks its state, position and events after
 * each run of steps. The fixture makes a player with play-on-awake off and counts its prepared,
 * loop and error callbacks. Preparation needs a host step after Play or Prepare, so time starts to
 * move only on the step after that.
 */
#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/render/video_player.h"

using namespace Engine;

namespace {
class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        player = SceneObject::Create("Screen")->AddComponent<VideoPlayer>();
        player->PlayOnAwake(false);
        int token = 0;
        player->PrepareCompleted.Add(Delegate<void(Ref<VideoPlayer>)>::FromLambda(&token, [this](Ref<VideoPlayer>) { ++prepared; }));
        player->LoopPointReached.Add(Delegate<void(Ref<VideoPlayer>)>::FromLambda(&token, [this](Ref<VideoPlayer>) { ++loops; }));
        player->ErrorReceived.Add(
            Delegate<void(Ref<VideoPlayer>, String)>::FromLambda(&token, [this](Ref<VideoPlayer>, String m) { errors.push_back(m); }));
    }
    void TearDown() override { Host::Reset(); }
    Ref<VideoPlayer> player;
    int prepared = 0;
    int loops = 0;
    std::vector<String> errors;
};

TEST_F(VideoPlayerTest, PreparesThenAdvancesAndStopsAtTheEnd) {
    player->Clip(VideoClip::Create("Intro", 30, 10.0));  // 3 s
    player->Play();
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_EQ(player->Frame(), -1);
    // This step only completes the preparation: the position checked below comes entirely from the
    // later steps.
    Host::Step(0.1f);
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Length(), 3.0);
    EXPECT_EQ(player->FrameCount(), 30u);
    Time::TimeScale(0.0f);  // video runs on unscaled time
    player->PlaybackSpeed(2.0f);
    // Five steps of 0.1 s at speed 2 give 1.0 s, which is frame 10 at 10 frames per second.
    for (int i = 0; i < 5; ++i) Host::Step(0.1f);
    EXPECT_NEAR(player->Time(), 1.0, 1e-6);
    EXPECT_EQ(player->Frame(), 10);
    // Asks for 4 s more with only 2 s left, so the time clamps to the length and the frame to the
    // last index, 29.
    for (int i = 0; i < 20; ++i) Host::Step(0.1f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Time(), 3.0);
    EXPECT_EQ(player->Frame(), 29);
    // The loop event is raised on reaching the end even when looping is off.
    EXPECT_EQ(loops, 1);
}

TEST_F(VideoPlayerTest, LoopingWrapsPauseHoldsAndStopRewinds) {
    player->Clip(VideoClip::Create("Loop", 10, 10.0));  // 1 s
    player->IsLooping(true);
    player->Play();
    for (int i = 0; i < 13; ++i) Host::Step(0.1f);  // one frame preparing, then 1.2 s
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->Time(), 0.2, 1e-6);
    EXPECT_EQ(loops, 1);
    player->Pause();
    Host::Step(0.1f);
    EXPECT_TRUE(player->IsPaused());
    EXPECT_NEAR(player->Time(), 0.2, 1e-6);
    player->Stop();
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_DOUBLE_EQ(player->Time(), 0.0);
}

TEST_F(VideoPlayerTest, UrlsNeedRegisteredMedia) {
    player->Url("file:///missing.mp4");
    // An unknown URL fails inside this call, so the error is there before any step.
    player->Prepare();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], String("Cannot read file: file:///missing.mp4"));
    Host::Step(0.1f);
    EXPECT_FALSE(player->IsPrepared());
    VideoPlayer::RegisterUrl("file:///ad.mp4", 60, 30.0);
    player->Url("file:///ad.mp4");
    // Preparing alone must not start playback. The length is 60 frames / 30 per second = 2 s.
    player->Prepare();
    Host::Step(0.1f);
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Length(), 2.0);
    EXPECT_THROW(VideoClip::Create("Bad", 1, 0.0), ArgumentException);
}
}  // namespace
