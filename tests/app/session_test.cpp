#include "app/session.h"

#include <gtest/gtest.h>

#include "framework/data/persistent/save_data.h"
#include "game/core/game_manager.h"
#include "platform/engine/host.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "tween/engine/swoop_manager.h"

namespace {

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Host::Reset();
        Veko::Mirel::SwoopManager::ResetApplicationIsQuitting();
        Veko::Data::Persistent::SaveData::Reset();
    }
    void TearDown() override {
        Engine::Input::Source(nullptr);
        Engine::Host::Reset();
        Engine::Screen::Reset();
        Veko::Mirel::SwoopManager::ResetApplicationIsQuitting();
    }
};

TEST_F(SessionTest, StartsTheMainSceneStepsFixedFramesAndQuitsThroughTheHost) {
    VekoApp::Session session;
    session.Start();
    EXPECT_TRUE(Engine::Host::IsPlaying());
    EXPECT_EQ(Engine::Input::Source(), session.Input());
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(session.Step());
    EXPECT_EQ(session.Frames(), 30);
    EXPECT_NEAR(session.SimulatedTime(), 0.5, 1e-9);
    ASSERT_NE(GameManager::Ins.Get(), nullptr);

    bool quitSeen = false;
    session.OnQuit([&] { quitSeen = GameManager::Ins.Get() != nullptr; });
    session.RequestQuit();
    int frames = 0;
    while (session.Step()) ASSERT_LT(++frames, 600);
    EXPECT_TRUE(quitSeen) << "the quit callback runs while the scene is alive";
    EXPECT_TRUE(session.Ended());
    EXPECT_FALSE(Engine::Host::IsPlaying());
    EXPECT_FALSE(session.Step());
}

}  // namespace
