// The whole loop on the engine stand-in in simulated time: autoplay runs as the program runs
// them, each on a data folder of its own, with the process reset between runs as a restart would.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/game_reading.h"
#include "framework/data/persistent/save_data.h"
#include "framework/runtime/pool/entity_pool.h"
#include "game/core/save_manager.h"
#include "game/player/player.h"
#include "game/player/player_render.h"
#include "game/player/stack_list.h"
#include "game/store/avatar_setting.h"
#include "game/store/item_group_setting.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "game/world/rubbish.h"
#include "platform/engine/application.h"
#include "platform/engine/host.h"
#include "platform/engine/input.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/screen.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/log.h"
#include "framework/runtime/singleton/singleton_manager.h"
#include "tween/engine/swoop_manager.h"

namespace {

namespace fs = std::filesystem;
using VekoApp::Autoplay;
using VekoApp::ProgramOptions;

// What a run leaves in the game: the record, the level counter, the stores and the lands.
struct Snapshot {
    int32_t Coin = -1, BoxIndex = -1, LevelIndex = -1;
    std::vector<std::vector<int32_t>> Rows;     // index, lock, recycle money, rubbish count
    std::vector<std::vector<int32_t>> Lands;    // index, lock, pieces in the land's list
    std::vector<int32_t> Stores;                // counters and flags of both stores

    static Snapshot Take() {
        Snapshot s;
        SaveManager* save = GameEntity<>::Save();
        if (!save || !save->Data) return s;
        s.Coin = save->Data->Coin;
        s.BoxIndex = save->Data->BoxIndex;
        s.LevelIndex = save->LevelIndex.Value();
        for (const auto& row : save->Data->LandDatas)
            s.Rows.push_back({row->Index, row->Lock, row->RecycleMoney, row->RubbishCount});
        if (const auto level = VekoApp::GameReading::CurrentLevel())
            for (const auto& land : level->LandList)
                s.Lands.push_back({land->Index(), land->Lock(), static_cast<int32_t>(land->RubbishList.size())});
        auto store = [&](auto& setting) {
            s.Stores.insert(s.Stores.end(), {setting.SelectIndex(), setting.UnlockIndex(), setting.BuyCount(),
                                             setting.UnlockProgress()});
            for (const auto& data : setting.Datas)
                s.Stores.insert(s.Stores.end(), {data->IsUnLock->Value(), data->IsBuy->Value(), data->IsShow->Value()});
        };
        store(*AvatarSetting::Ins());
        store(*ItemGroupSetting::Ins());
        return s;
    }
};

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        const char* data = std::getenv("VEKO_DATA_DIR");
        work = fs::path(data && *data ? data : fs::temp_directory_path().string()) /
               ("e2e-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(work);
        fs::create_directories(work);
        Restart();
    }
    void TearDown() override {
        Restart();
        Engine::Application::PersistentDataPath(Engine::String());
        fs::remove_all(work);
    }
    // The process as a new run finds it.
    static void Restart() {
        Engine::Input::Source(nullptr);
        Engine::Input::Reset();
        Engine::Host::Reset();
        Engine::Screen::Reset();
        Veko::Mirel::SwoopManager::ResetApplicationIsQuitting();
        Veko::Singletons::SceneSingletonBase::ResetAppQuitting();
        Veko::Data::Persistent::SaveData::Reset();
    }
    ProgramOptions Options(double minutes, const std::string& folder = "save") const {
        ProgramOptions o;
        o.Mode = VekoApp::ViewMode::Autoplay;
        o.Minutes = minutes;
        o.Seed = 1;
        o.DataDir = (work / folder).string();
        return o;
    }
    // A whole run; its lines, and the game as it stood when it quit.
    std::vector<std::string> RunWhole(const ProgramOptions& options, Snapshot* atQuit = nullptr) {
        std::vector<std::string> lines;
        Autoplay run(options, [&](const std::string& l) { lines.push_back(l); });
        if (atQuit) run.GetSession().OnQuit([atQuit] { *atQuit = Snapshot::Take(); });
        run.Run();
        Restart();
        return lines;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& start) {
        for (const auto& l : lines)
            if (l.rfind(start, 0) == 0) return true;
        return false;
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        return all;
    }

    fs::path work;
};

TEST_F(EndToEnd, SeedOneBuysLandOneInFourMinutesAndASecondRunRebuildsTheSameGame) {
    Snapshot end;
    std::vector<std::string> lines;
    {
        Engine::Log::Capture log;
        lines = RunWhole(Options(4), &end);
        for (const auto& e : log.Entries())
            EXPECT_TRUE(e.Type != Engine::LogType::Error && e.Type != Engine::LogType::Exception)
                << e.Message.ToUtf8();
    }
    EXPECT_TRUE(Has(lines, "unlock land=1 cost=200 ")) << Joined(lines);
    ASSERT_GE(end.Rows.size(), 3u) << Joined(lines);
    EXPECT_EQ(end.Rows[1][1], 0) << "row 1 unlocked";
    EXPECT_EQ(end.Rows.back()[1], 1) << "the last row locked";

    // Restarted on the folder: the record, the counters and the stores as they were stored.
    ProgramOptions again = Options(1);
    Autoplay second(again, nullptr);
    second.Start();
    const Snapshot loaded = Snapshot::Take();
    EXPECT_EQ(loaded.Coin, end.Coin);
    EXPECT_EQ(loaded.BoxIndex, end.BoxIndex);
    EXPECT_EQ(loaded.LevelIndex, end.LevelIndex);
    EXPECT_EQ(loaded.Rows, end.Rows);
    EXPECT_EQ(loaded.Stores, end.Stores);
    // The loading phases rebuild the lands, each with its saved rubbish count.
    for (int i = 0; i < 600 && VekoApp::GameReading::Phase() != GamePhaseType::Gaming; ++i) second.Step();
    const Snapshot rebuilt = Snapshot::Take();
    ASSERT_EQ(rebuilt.Lands.size(), end.Rows.size());
    for (size_t i = 0; i < end.Rows.size(); ++i) {
        EXPECT_EQ(rebuilt.Lands[i][0], end.Rows[i][0]);
        EXPECT_EQ(rebuilt.Lands[i][1], end.Rows[i][1]) << "land " << i;
        EXPECT_EQ(rebuilt.Lands[i][2], end.Rows[i][3]) << "land " << i << "'s pieces";
    }
    second.Finish();
}

TEST_F(EndToEnd, TheSameSeedGivesTheSameLines) {
    const auto first = RunWhole(Options(1.5, "a"));
    const auto second = RunWhole(Options(1.5, "b"));
    EXPECT_GE(first.size(), 10u);
    EXPECT_EQ(first, second);
}

// Every live piece of the "Rubbish" pool is a land's or the stack's; returns how many live.
int ExpectNoGhostRubbish(const char* when) {
    std::set<const Engine::Object*> owned;
    const auto level = VekoApp::GameReading::CurrentLevel();
    EXPECT_TRUE(level) << when;
    if (!level) return 0;
    for (const auto& land : level->LandList)
        for (const auto& piece : land->RubbishList) owned.insert(piece.Get());
    if (const auto player = VekoApp::GameReading::UserPlayer(); player && player->Render && player->Render->StackList)
        for (const auto& entry : player->Render->StackList->List) owned.insert(entry.Get());
    int live = 0;
    for (const auto& [key, list] : GameEntity<>::RubbishPool().PoolListDic())
        for (const auto& object : list->Values()) {
            ++live;
            const auto piece = object->GetComponent<Rubbish>();
            EXPECT_TRUE(piece && owned.count(piece.Get())) << when << ": " << object->Name().ToUtf8() << " is a ghost";
        }
    return live;
}

TEST_F(EndToEnd, ARetryMidRunLeavesNoGhostRubbishAndPlayGoesOn) {
    Autoplay run(Options(10), nullptr);
    run.Start();
    // Play until the stack is carried, then press the game window's retry through the pointer.
    for (int i = 0; i < 60 * 60 && VekoApp::GameReading::Carried() < 5; ++i) ASSERT_TRUE(run.Step());
    ASSERT_GE(VekoApp::GameReading::Carried(), 5);
    const Engine::Ref<UIGame> game = GameEntity<>::UI()->GetWindow<UIGame>();
    const auto retry = game->Transform()->Find("Retry");
    ASSERT_TRUE(retry);
    run.GetSession().Pointer().Click(VekoApp::GameReading::ScreenCenter(*retry.As<Engine::RectTransform>()));
    bool restarted = false;
    for (int i = 0; i < 120 && !restarted; ++i) {
        ASSERT_TRUE(run.Step());
        restarted = VekoApp::GameReading::Phase() == GamePhaseType::Ready;
    }
    ASSERT_TRUE(restarted) << "the retry started the level again";
    for (int i = 0; i < 600 && VekoApp::GameReading::Phase() != GamePhaseType::Gaming; ++i) ASSERT_TRUE(run.Step());
    ASSERT_EQ(VekoApp::GameReading::Phase(), GamePhaseType::Gaming);
    // The lands hold what the record held at its last save; what lay there since is gone.
    ExpectNoGhostRubbish("after the retry");
    EXPECT_EQ(VekoApp::GameReading::Carried(), 0) << "the stack starts empty";

    // Play goes on: the pilot collects again, and still no ghosts.
    int32_t carried = 0;
    for (int i = 0; i < 30 * 60 && carried < 3; ++i) {
        ASSERT_TRUE(run.Step());
        carried = VekoApp::GameReading::Carried();
    }
    EXPECT_GE(carried, 3);
    EXPECT_GT(ExpectNoGhostRubbish("after more play"), 0);
    run.Finish();
}

}  // namespace
