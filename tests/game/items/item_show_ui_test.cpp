/*
 * Touches and leaves an ItemShowUI by calling OnEnter and OnExit directly, then compares the UI
 * controller's window stack or scene item list with what should be showing. Time comes from the
 * fixture's realtime, which the tests set by hand, so the one-second limit is checked without
 * waiting. Trigger builds and initialises an item for a named window class, and its callback lets
 * a test change fields before Init runs. The player made in SetUp is the one the items react to.
 */
#include "game/items/item_show_ui.h"

#include <gtest/gtest.h>

#include "game/ui/ui_controller.h"
#include "game/ui/ui_lose.h"
#include "game/ui/ui_win.h"
#include "platform/lang/log.h"
#include "tests/game/items/catalogue_fixture.h"

using Engine::Ref;
using Engine::String;

namespace {

// Keeps the arguments it was shown with.
class ArgsMarker : public UISceneItem<> {
public:
    // Filled by Show, so a test can read the arguments after the item has passed them through the
    // UI controller.
    UIArgs shownArgs;
    void Show(const Ref<GameEntity<>>& target, const UIArgs& args) override {
        UISceneItem<>::Show(target, args);
        shownArgs = args;
    }
};

class ItemShowUITest : public CatalogueTest::CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        player = SpawnPlayer();
    }

    // The callback runs after the defaults, so it can replace any of them, and both are done
    // before Init is called.
    Ref<ItemShowUI> Trigger(const char* windowClass, const std::function<void(ItemShowUI&)>& more = nullptr) {
        auto item = MakeItem<ItemShowUI>("Trigger", [&](ItemShowUI& t) {
            t.EffectMode = ItemEffectMode::UnLimit;
            t.DeSpawnMode = ItemDeSpawnMode::None;
            t.WindowType = Veko::Types::TypeReference("Veko 1.0", windowClass);
            if (more) more(t);
        });
        item->Init();
        return item;
    }
    static std::vector<Ref<UIWindow>> Stack() { return UI()->WindowStack; }
    static Ref<UIWindow> Win() { return UI()->GetWindow<UIWin>(); }

    Ref<Player> player;
};

// The clock stands at 10.0 for the first touch. At 10.9 only 0.9 s have passed, so the touch is
// refused; at 11.0 exactly one second has passed, which is enough.
TEST_F(ItemShowUITest, OpensAtMostOncePerSecondOfRealTimeAndLeavingHidesAndRestartsTheSecond) {
    auto item = Trigger("UIWin");
    item->OnEnter(player);
    ASSERT_EQ(Stack(), std::vector<Ref<UIWindow>>{Win()});
    EXPECT_TRUE(Win()->SceneObject()->ActiveSelf());

    // Emptying the stack by hand makes a refused touch visible: with the window still open, the
    // stack would look the same either way.
    UI()->HideWindow<UIWin>();  // closed by its own button
    realtime = 10.9;
    item->OnEnter(player);
    EXPECT_TRUE(Stack().empty()) << "a second touch within one second opens nothing";
    realtime = 11.0;
    item->OnEnter(player);
    EXPECT_EQ(Stack(), std::vector<Ref<UIWindow>>{Win()});

    // Leaving at 11.25 takes over from the show at 11.0. At 12.2 the show is 1.2 s old but the
    // exit only 0.95 s, so the refusal proves that the exit time counts.
    realtime = 11.25;
    item->OnExit(player);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(Win()->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(item->LastShowTime(), 11.25f);
    realtime = 12.2;
    item->OnEnter(player);
    EXPECT_TRUE(Stack().empty()) << "leaving and coming back within one second opens nothing";
    realtime = 12.25;
    item->OnEnter(player);
    EXPECT_EQ(Stack(), std::vector<Ref<UIWindow>>{Win()});
}

TEST_F(ItemShowUITest, NothingOpensInTheFirstSecondAfterStartUp) {
    // LastShowTime starts at 0, so a clock below 1.0 looks like a show less than a second ago, and
    // the first touch is refused although nothing was shown.
    realtime = 0.5;
    auto item = Trigger("UIWin");
    item->OnEnter(player);
    EXPECT_TRUE(Stack().empty());
    realtime = 1.0;
    item->OnEnter(player);
    EXPECT_EQ(Stack().size(), 1u);
}

TEST_F(ItemShowUITest, OtherPlayersAreIgnored) {
    auto item = Trigger("UIWin");
    auto other = OtherPlayer();
    item->OnEnter(other);
    EXPECT_TRUE(Stack().empty());
    // Had the other player's touch been recorded at 10.0, the user's touch at the same clock time
    // below would be refused.
    EXPECT_FLOAT_EQ(item->LastShowTime(), 0.0f);

    item->OnEnter(player);
    realtime = 10.5;
    item->OnExit(other);
    EXPECT_EQ(Stack().size(), 1u) << "another player's leaving hides nothing";
    EXPECT_FLOAT_EQ(item->LastShowTime(), 10.0f);
}

TEST_F(ItemShowUITest, NamesThatAreNoRegisteredWindowOpenNothing) {
    for (const char* name : {"NoSuchWindow", "BuffShift", ""}) {
        SCOPED_TRACE(name);
        // Each name gets a new item and a later clock, so the one-second limit cannot be what
        // keeps the stack empty.
        realtime += 2.0;
        Engine::Log::Capture log;
        auto item = Trigger(name);
        item->OnEnter(player);
        // Leaving after a touch that opened nothing must also pass without an error in the log.
        item->OnExit(player);
        EXPECT_TRUE(Stack().empty());
        EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    }
}

TEST_F(ItemShowUITest, WithoutAutoHideLeavingOnlyRestartsTheSecond) {
    // With AutoHideAfterExit off, the exit skips the hiding but still moves LastShowTime from 10.0
    // to 10.5.
    auto item = Trigger("UILose", [](ItemShowUI& t) { t.AutoHideAfterExit = false; });
    item->OnEnter(player);
    realtime = 10.5;
    item->OnExit(player);
    EXPECT_EQ(Stack(), std::vector<Ref<UIWindow>>{UI()->GetWindow<UILose>()});
    EXPECT_FLOAT_EQ(item->LastShowTime(), 10.5f);
}

TEST_F(ItemShowUITest, SceneItemModeShowsOnTheTargetWithBoxedArgumentsAndLeavingParksIt) {
    auto markerTemplate = Make("Marker");
    markerTemplate->SetActive(false);
    auto marker = markerTemplate->AddComponent<ArgsMarker>();
    auto item = Trigger("", [&](ItemShowUI& t) {
        t.UIMode = ItemShowUIMode::SceneItem;
        t.SceneItemTemplate = marker;
        t.SceneItemTarget = player;
        t.Args = {"a", "b"};
    });
    item->OnEnter(player);
    auto shown = item->UISceneItemInstance.As<ArgsMarker>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(UI()->SceneItemList, std::vector<Ref<UISceneItem<>>>{item->UISceneItemInstance});
    EXPECT_EQ(shown->Target, Ref<GameEntity<>>(player));
    ASSERT_EQ(shown->shownArgs.size(), 2u);
    EXPECT_EQ(shown->shownArgs[0].get_value<String>(), String("a"));
    EXPECT_EQ(shown->shownArgs[1].get_value<String>(), String("b"));

    realtime = 11.0;
    item->OnExit(player);
    EXPECT_TRUE(UI()->SceneItemList.empty());
    EXPECT_FALSE(shown->SceneObject()->ActiveSelf()) << "back in the UI pool";
    // Dropping the reference is what makes a later exit harmless. A kept one would still point at
    // the marker once the pool had given it to another trigger, and would hide it there.
    EXPECT_FALSE(item->UISceneItemInstance);

    // The parked marker serves another trigger; this one's second leaving leaves it alone.
    auto second = Trigger("", [&](ItemShowUI& t) {
        t.UIMode = ItemShowUIMode::SceneItem;
        t.SceneItemTemplate = marker;
        t.SceneItemTarget = player;
    });
    second->OnEnter(player);
    ASSERT_EQ(UI()->SceneItemList.size(), 1u);
    item->OnExit(player);
    EXPECT_EQ(UI()->SceneItemList.size(), 1u);
}

}  // namespace
