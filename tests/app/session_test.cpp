/*
 * Runs the real main scene through a session: start, fixed steps, quit, seeding, signals and the
 * coin counter. A session has to be started once before it can step, and each Step runs one frame
 * until a requested quit has been carried out, after which it returns false. Quit flags, the input
 * source and the screen are shared by the whole process, so the fixture puts them back around each
 * test.
 */
#include "app/session.h"

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include "framework/data/persistent/save_data.h"
#include "framework/extension/array_extension.h"
#include "framework/extension/array_list_extension.h"
#include "framework/extension/idictionary_extension.h"
#include "framework/extension/ilist_extension.h"
#include "framework/extension/list_extension.h"
#include "framework/runtime/util/rand_util.h"
#include "platform/math/global_random.h"
#include "app/game_reading.h"
#include "game/core/game_manager.h"
#include "game/core/save_manager.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/text.h"
#include "platform/engine/host.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "framework/runtime/singleton/singleton_manager.h"
#include "tween/engine/swoop_manager.h"

namespace {

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Host::Reset();
        // These flags are static and would still be set from a test that ended in a quit, so they
        // are cleared before the scene is built and again in TearDown.
        Veko::Mirel::SwoopManager::ResetApplicationIsQuitting();
        Veko::Singletons::SceneSingletonBase::ResetAppQuitting();
        Veko::Data::Persistent::SaveData::Reset();
    }
    void TearDown() override {
        Engine::Input::Source(nullptr);
        Engine::Host::Reset();
        Engine::Screen::Reset();
        Veko::Mirel::SwoopManager::ResetApplicationIsQuitting();
        Veko::Singletons::SceneSingletonBase::ResetAppQuitting();
    }
};

TEST_F(SessionTest, StartsTheMainSceneStepsFixedFramesAndQuitsThroughTheHost) {
    VekoApp::Session session;
    session.Start();
    EXPECT_TRUE(Engine::Host::IsPlaying());
    EXPECT_EQ(Engine::Input::Source(), session.Input());
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(session.Step());
    EXPECT_EQ(session.Frames(), 30);
    // 30 fixed steps of 1/60 s make half a second, however long the steps really took.
    EXPECT_NEAR(session.SimulatedTime(), 0.5, 1e-9);
    ASSERT_NE(GameManager::Ins.Get(), nullptr);

    bool quitSeen = false;
    // The callback looks for the game manager, which shows whether it ran before or after the
    // scene was torn down.
    session.OnQuit([&] { quitSeen = GameManager::Ins.Get() != nullptr; });
    session.RequestQuit();
    // The quit may take several frames. The limit of 600 turns a quit that never comes into a
    // failure and not a hang.
    int frames = 0;
    while (session.Step()) ASSERT_LT(++frames, 600);
    EXPECT_TRUE(quitSeen) << "the quit callback runs while the scene is alive";
    EXPECT_TRUE(session.Ended());
    EXPECT_FALSE(Engine::Host::IsPlaying());
    // Stepping an ended session returns false, while stepping one that was never started throws.
    EXPECT_FALSE(session.Step());
}

// One draw from each shared generator.
std::vector<int64_t> Draws() {
    namespace Ext = Veko::Extension;
    // A braced list is evaluated left to right, so position i belongs to the same generator on
    // each call. The wide ranges make it unlikely that two seeds give the same number by chance.
    return {static_cast<int64_t>(Engine::GlobalRandom::Value() * 1e6),
            Veko::Util::RandUtil::RandInt(0, 1 << 30),
            Ext::ArrayExtension::Rand.Next(0, 1 << 30),
            Ext::ArrayListExtension::Rand.Next(0, 1 << 30),
            Ext::IDictionaryExtension::Rand.Next(0, 1 << 30),
            Ext::IListExtension::Rand.Next(0, 1 << 30),
            Ext::ListExtension::Rand.Next(0, 1 << 30)};
}

TEST(SessionSeed, OneSeedSetsEverySharedGenerator) {
    VekoApp::Session::SeedGenerators(5);
    const auto first = Draws();
    // Draw more so every generator has moved on, then seed again.
    Draws();
    // Seeding again has to bring back the whole first row. A generator left out of the seeding
    // would carry on from where it was and differ.
    VekoApp::Session::SeedGenerators(5);
    EXPECT_EQ(Draws(), first);
    VekoApp::Session::SeedGenerators(6);
    const auto other = Draws();
    // Each position is compared alone, so one generator that ignores the seed is named by its
    // index even when the others change.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_NE(other[i], first[i]) << "generator " << i;
}

TEST_F(SessionTest, ASignalOnlySetsAFlagThatTheNextFrameTurnsIntoAQuit) {
    VekoApp::Session session;
    session.Start();
    VekoApp::Session::InstallSignalHandlers();
    ASSERT_TRUE(session.Step());
    // raise returns only after the handler has run, so the flag can be checked on the next line.
    std::raise(SIGTERM);
    EXPECT_TRUE(session.QuitRequested());
    EXPECT_TRUE(Engine::Host::IsPlaying()) << "nothing quits inside the handler";
    int frames = 0;
    while (session.Step()) ASSERT_LT(++frames, 600);
    EXPECT_FALSE(Engine::Host::IsPlaying());
    // Signal handlers belong to the process, so they are put back before other tests run.
    VekoApp::Session::RestoreSignalHandlers();
}

TEST_F(SessionTest, TheGameWindowsCoinCounterShowsTheRecordsCoins) {
    VekoApp::Session session;
    session.Start();
    // Gives the game up to 600 frames, ten simulated seconds, to reach play. The assertion after
    // the loop tells arriving from running out of frames.
    for (int i = 0; i < 600 && VekoApp::GameReading::Phase() != GamePhaseType::Gaming; ++i) session.Step();
    ASSERT_EQ(VekoApp::GameReading::Phase(), GamePhaseType::Gaming);
    const auto counter = GameEntity<>::UI()->GetWindow<UIGame>()->Transform()->Find("CoinText");
    ASSERT_TRUE(counter);
    const auto text = counter->SceneObject()->GetComponent<Engine::Text>();
    // Writes the coins straight into the save record, with no event or setter, so one step is
    // enough only if the window reads the record on each frame.
    GameEntity<>::Save()->Data->Coin = 1234;
    session.Step();
    EXPECT_EQ(text->GetText(), Engine::String("1234"));
    // Zero has to be shown as "0" and not as an empty text.
    GameEntity<>::Save()->Data->Coin = 0;
    session.Step();
    EXPECT_EQ(text->GetText(), Engine::String("0"));
}

TEST_F(SessionTest, RejectsASecondStartAndStepsBeforeStart) {
    VekoApp::Session session;
    // The failed step must leave the session able to start, as the next line does.
    EXPECT_ANY_THROW(session.Step());
    session.Start();
    EXPECT_ANY_THROW(session.Start());
}

}  // namespace
