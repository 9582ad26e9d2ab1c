/*
 * Drives the avatar and item group store windows as a player would: show a window, press or call
 * its actions, step frames, then read cells, coins and settings. The fixture builds both windows
 * and their cell templates in code under one UIController, and two tests use the authored asset
 * and the start scene instead. Pressing buy starts a timed run that highlights locked entries one
 * after another and only at its end unlocks, buys and selects the last one lit. HighlightProbe
 * writes those highlights to a static list, which tests clear after showing a window and before
 * buying.
 */
#include <gmock/gmock.h>

#include <rttr/registration.h>

#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/settings.h"
#include "game/items/item_base.h"
#include "game/player/player.h"
#include "game/store/ui_avatar_store.h"
#include "game/store/ui_item_group_store.h"
#include "game/ui/ui_ready.h"
#include "game/world/level.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/resources.h"
#include "platform/lang/log.h"
#include "platform/ui/text.h"
#include "tests/game/store/store_fixture.h"

namespace StoreWindowTest {

// Records which entry's highlight is switched on, in order.
class HighlightProbe : public Engine::ScriptComponent {
public:
    // Static, so the probes of different cells write to one list and the order across cells is
    // kept. It outlives a test, which is why the fixture clears it on both sides.
    inline static std::vector<int32_t> Lit;
    int32_t EntryID() const;
    void OnEnable() override { Lit.push_back(EntryID()); }  // cells light up at spawn too: tests clear after a show
};

// Looks exactly one level up for the cell, so the probe must sit on a direct child of it. The
// result is -1 for a cell that has no data yet, such as a template, and for a parent that is
// neither kind of cell.
int32_t HighlightProbe::EntryID() const {
    const auto cell = SceneObject()->Transform()->Parent()->SceneObject();
    if (auto avatar = cell->GetComponent<UIAvatarItem>()) return avatar->Data ? avatar->Data->ID : -1;
    if (auto group = cell->GetComponent<UIItemGroupItem>()) return group->Data ? group->Data->ID : -1;
    return -1;
}

// Counts how often the level dresses it.
class DressedItem : public ItemBase<> {
public:
    int32_t Dressed = 0;
    void InitRenderer() override { ++Dressed; }
};

}  // namespace StoreWindowTest

// The macro's body runs during static initialisation, so the type is registered before any test
// starts.
RTTR_REGISTRATION { Engine::RegisterComponent<StoreWindowTest::HighlightProbe>("HighlightProbe"); }

namespace StoreWindowTest {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Scene for the window tests: a UI root with the ready window and both stores, the ready window
// showing, and a save record with 0 coins. A test sets its coins before it shows a window, or
// calls Refresh() afterwards.
class StoreWindows : public StoreTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        HighlightProbe::Lit.clear();
        // The fixed seed makes ListExtension's draws repeat from run to run. The tests still
        // compare highlight passes as sets and do not rely on the order this seed gives.
        Veko::Extension::ListExtension::Rand.Use(std::make_shared<Engine::Random>(7));
        SDKUtil::Init();
        save = Coins(0);

        auto root = Make("UI");
        ready = Make("Ready", root)->AddComponent<UIReady>();
        avatarCell = MakeCell<UIAvatarItem>("AvatarCell");
        groupCell = MakeCell<UIItemGroupItem>("GroupCell");
        avatars = MakeWindow<UIAvatarStore>("AvatarStore", root, avatarCell);
        avatars->PreviewTrans = Make("Preview", avatars->SceneObject())->Transform();
        groups = MakeWindow<UIItemGroupStore>("GroupStore", root, groupCell);
        // Added once the windows are in place under the root, since nothing here hands them to the
        // controller one by one.
        ui = root->AddComponent<UIController>();
        // The ready window goes on the stack first, so a store shown later is second and Back()
        // has something to return to.
        ui->ShowWindow<UIReady>();
        Analysis->Events.clear();
    }
    void TearDown() override {
        HighlightProbe::Lit.clear();
        StoreFixture::TearDown();
    }

    template <typename TCell>
    Engine::Ref<TCell> MakeCell(const char* name) {
        auto object = Make(name);
        auto child = [&](const char* n) { return Make(n, object); };
        // The lambdas' types depend on TCell, so the compiler needs the word template before
        // AddComponent's angle brackets.
        auto button = [&](const char* n) { return child(n)->template AddComponent<Engine::Button>(); };
        auto cell = object->AddComponent<TCell>();
        cell->Icon = child("Icon")->template AddComponent<Engine::Image>();
        cell->UnGetIcon = child("UnGetIcon")->template AddComponent<Engine::Image>();
        cell->Locked = child("Locked");
        cell->UnBuy = child("UnBuy");
        cell->Highlight = child("Highlight");
        // The probe finds its entry through this object's parent, so the highlight has to stay a
        // direct child of the cell.
        cell->Highlight->template AddComponent<HighlightProbe>();
        cell->SelectState = child("SelectState");
        cell->UnlockBtn = button("UnlockBtn");
        cell->RewardUnlockBtn = button("RewardUnlockBtn");
        cell->BuyBtn = button("BuyBtn");
        cell->RewardBuyBtn = button("RewardBuyBtn");
        object->SetActive(false);  // a template, not a cell
        return cell;
    }
    // Wires up the members both store windows share. The cell template stays outside the window,
    // so ItemTrans receives only spawned cells; the preview's parent exists only for avatars and
    // is set by the caller.
    template <typename TWindow, typename TCell>
    Engine::Ref<TWindow> MakeWindow(const char* name, const Engine::Ref<Engine::SceneObject>& root,
                                    const Engine::Ref<TCell>& cell) {
        auto object = Make(name, root);
        auto window = object->AddComponent<TWindow>();
        window->ItemTemplate = cell;
        window->ItemTrans = Make("Items", object)->Transform();
        window->BtnBuy = Make("BtnBuy", object)->AddComponent<Engine::Button>();
        window->TextCost = Make("TextCost", object)->AddComponent<Engine::Text>();
        return window;
    }
    // Entry IDs in cell order. Every cell passed in must already have its data.
    static std::vector<int32_t> Shown(const std::vector<Engine::Ref<UIAvatarItem>>& cells) {
        std::vector<int32_t> ids;
        for (const auto& c : cells) ids.push_back(c->Data->ID);
        return ids;
    }
    // Reads the object's own active flag, so a hidden parent does not change the answer. For a
    // button this is separate from Enabled(): a store button can be visible yet disabled.
    static bool On(const Engine::Ref<Engine::SceneObject>& o) { return o->ActiveSelf(); }
    static bool On(const Engine::Ref<Engine::Button>& b) { return b->SceneObject()->ActiveSelf(); }
    // Live cells of the avatar cell template.
    int32_t UIPoolCount() const { return GameEntity<>::UIPool()[avatarCell->SceneObject()].SpawnPrefabsCount(); }
    // Steps frames until the window's buy run is over (or the limit).
    void RunBuy(float seconds) { Step(static_cast<int>(seconds / 0.05f) + 4, 0.05f); }

    Engine::Ref<SaveManager> save;
    Engine::Ref<UIController> ui;
    Engine::Ref<UIReady> ready;
    Engine::Ref<UIAvatarItem> avatarCell;
    Engine::Ref<UIItemGroupItem> groupCell;
    Engine::Ref<UIAvatarStore> avatars;
    Engine::Ref<UIItemGroupStore> groups;
};

TEST_F(StoreWindows, ShowBuildsCellsForVisibleEntriesAndTheHiddenOnesStillCountForTheButton) {
    auto& d = AvatarSetting::Ins()->Datas;
    // Hides the entry from the window only. It stays locked in the store and can still keep the
    // buy button visible.
    d[1]->Show = false;
    save->Data->Coin = 200;
    ui->ShowWindow<UIAvatarStore>();
    EXPECT_THAT(Shown(avatars->ItemInsList), ElementsAre(0, 2));
    for (const auto& cell : avatars->ItemInsList) EXPECT_EQ(cell->Transform()->Parent(), avatars->ItemTrans);
    EXPECT_TRUE(On(avatars->BtnBuy));
    EXPECT_EQ(avatars->TextCost->GetText(), Engine::String("200"));
    EXPECT_TRUE(avatars->BtnBuy->Enabled());

    d[2]->Unlock();
    // The entry was unlocked behind the window's back, so the window has to be told to redraw.
    avatars->Refresh();
    EXPECT_TRUE(On(avatars->BtnBuy)) << "the hidden entry is still locked";

    // A second show rebuilds the cells from the pool.
    ui->ShowWindow<UIReady>();
    ui->ShowWindow<UIAvatarStore>();
    EXPECT_THAT(Shown(avatars->ItemInsList), ElementsAre(0, 2));
    // Two live cells, not four: the cells of the first show were given back before the second show
    // took its own.
    EXPECT_EQ(UIPoolCount(), 2);
}

TEST_F(StoreWindows, CellsShowTheirEntrysStateAndAskForVideosOnlyWhereTheyCanShow) {
    auto& d = AvatarSetting::Ins()->Datas;
    d[1]->Unlock();
    // Drops the unlock event, so the final check sees only what showing the window logged.
    Analysis->Events.clear();
    ui->ShowWindow<UIAvatarStore>();
    const auto& cells = avatars->ItemInsList;
    struct Expect {
        bool selected, locked, unBuy, unlockBtn, rewardUnlockBtn, buyBtn, rewardBuyBtn;
    };
    // One row per cell, in the order of the fields above. A locked entry offers the unlock pair of
    // buttons, an unlocked one the buy pair, and an owned one neither.
    const Expect expect[] = {
        {true, false, false, false, false, false, false},   // owned from the start, selected
        {false, false, true, false, false, true, true},     // unlocked, not bought
        {false, true, true, true, true, false, false},      // locked
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(On(cells[i]->SelectState), expect[i].selected);
        EXPECT_EQ(On(cells[i]->Locked), expect[i].locked);
        EXPECT_EQ(On(cells[i]->UnBuy), expect[i].unBuy);
        EXPECT_EQ(On(cells[i]->UnlockBtn), expect[i].unlockBtn);
        EXPECT_EQ(On(cells[i]->RewardUnlockBtn), expect[i].rewardUnlockBtn);
        EXPECT_EQ(On(cells[i]->BuyBtn), expect[i].buyBtn);
        EXPECT_EQ(On(cells[i]->RewardBuyBtn), expect[i].rewardBuyBtn);
        EXPECT_FALSE(On(cells[i]->Highlight));
        EXPECT_EQ(cells[i]->Icon->Sprite(), d[i]->Icon);
    }
    // Two questions for three cells: one for the unlocked entry's video purchase and one for the
    // locked entry's video unlock. The owned entry offers no video and asks nothing.
    EXPECT_THAT(Analysis->Events, ElementsAre("RewardVideo Avatar is ready : True", "RewardVideo Avatar is ready : True"));
}

TEST_F(StoreWindows, TooFewCoinsShowTheButtonDisabledAndBuyDoesNothing) {
    // One coin short of the first price, 200.
    save->Data->Coin = 199;
    ui->ShowWindow<UIAvatarStore>();
    HighlightProbe::Lit.clear();
    EXPECT_TRUE(On(avatars->BtnBuy));
    EXPECT_FALSE(avatars->BtnBuy->Enabled());
    // Called directly, past the disabled button, so Buy() itself must refuse. The 2 seconds are
    // longer than a run over two locked entries would take: four steps of 0.25 s.
    avatars->Buy();
    RunBuy(2.0f);
    EXPECT_TRUE(On(avatars->BtnBuy));
    EXPECT_THAT(HighlightProbe::Lit, IsEmpty());
    EXPECT_EQ(save->Coin(), 199);
    EXPECT_EQ(AvatarSetting::Ins()->BuyCount(), 0);
}

TEST_F(StoreWindows, OneLockedEntryIsHighlightedTwiceThenUnlockedBoughtAndSelected) {
    auto store = AvatarSetting::Ins();
    store->Datas[1]->Unlock();
    // Bought without coins, so the buy count stays 0 and the remaining entry still costs 200.
    store->Datas[1]->Buy(false);
    save->Data->Coin = 200;
    ui->ShowWindow<UIAvatarStore>();
    HighlightProbe::Lit.clear();
    avatars->Buy();
    EXPECT_FALSE(On(avatars->BtnBuy)) << "hidden while the run goes";
    Analysis->Events.clear();
    // 0.1 / 0.05 + 4 gives 6 frames, or 0.3 s: past the first 0.25 s step, but short of the 0.5 s
    // that two steps take.
    RunBuy(0.1f);
    EXPECT_FALSE(store->Datas[2]->IsUnLock->Value()) << "nothing happens before the run's last step";
    EXPECT_EQ(save->Coin(), 200);
    RunBuy(0.5f);
    EXPECT_THAT(HighlightProbe::Lit, ElementsAre(2, 2));
    EXPECT_TRUE(store->Datas[2]->IsUnLock->Value());
    EXPECT_TRUE(store->Datas[2]->IsBuy->Value());
    EXPECT_EQ(store->SelectIndex(), 2);
    EXPECT_EQ(save->Coin(), 0);
    EXPECT_EQ(store->BuyCount(), 1);
    EXPECT_FALSE(On(avatars->BtnBuy)) << "nothing is left to buy";
    // The order matters as much as the set: the entry is unlocked, then paid for, then selected.
    EXPECT_THAT(Analysis->Events, ElementsAre("Unlock Avatar 2", "Buy Avatar 2", "Select Avatar 2"));
    EXPECT_TRUE(On(avatars->ItemInsList[2]->SelectState)) << "the window redrew";
}

TEST_F(StoreWindows, ThreeLockedEntriesGiveSixHighlightStepsAndTheLastWins) {
    auto store = ItemGroupSetting::Ins();
    // Three groups, all locked but the first: candidates 1, 2, 3.
    for (int i = 0; i < 2; ++i) store->Datas.push_back(std::make_shared<ItemGroupData>(*store->Datas[1]));
    store->Costs = {300, 600, 900};
    // Both copies carry the ID of the entry they were made from. Init() runs again so that the
    // four entries have the IDs 0 to 3, which the checks below use as indexes.
    store->Init();
    save->Data->Coin = 300;
    ui->ShowWindow<UIItemGroupStore>();
    HighlightProbe::Lit.clear();
    groups->Buy();
    // Three locked entries lit twice make six steps of 0.25 s, 1.5 s in all; RunBuy adds four
    // frames of margin.
    RunBuy(6 * 0.25f);
    const auto& lit = HighlightProbe::Lit;
    ASSERT_EQ(lit.size(), 6u);
    // The run goes over the candidates in two full passes, so each half holds every locked ID
    // once, in whatever order was drawn.
    EXPECT_THAT(std::vector<int32_t>(lit.begin(), lit.begin() + 3), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(std::vector<int32_t>(lit.begin() + 3, lit.end()), UnorderedElementsAre(1, 2, 3));
    const int32_t winner = lit.back();
    for (int32_t id = 1; id <= 3; ++id) {
        EXPECT_EQ(store->Datas[id]->IsUnLock->Value(), id == winner) << id;
        EXPECT_EQ(store->Datas[id]->IsBuy->Value(), id == winner) << id;
    }
    EXPECT_EQ(store->SelectIndex(), winner);
    EXPECT_EQ(save->Coin(), 0);
    EXPECT_TRUE(On(groups->BtnBuy));
    // One paid purchase moves the price from 300 to 600. Two groups are still locked, so the
    // button is back, but with 0 coins it is disabled.
    EXPECT_EQ(groups->TextCost->GetText(), Engine::String("600"));
    EXPECT_FALSE(groups->BtnBuy->Enabled());
}

TEST_F(StoreWindows, HidingTheWindowEndsTheRunBeforeAnythingIsSpent) {
    save->Data->Coin = 200;
    ui->ShowWindow<UIAvatarStore>();
    avatars->Buy();
    // 6 + 4 frames make 0.5 s, the middle of a run that needs four steps, 1 s, for two locked
    // entries. The 3 seconds after hiding would be enough for it to finish if it were still going.
    RunBuy(0.3f);
    ui->ShowWindow<UIReady>();
    RunBuy(3.0f);
    EXPECT_EQ(save->Coin(), 200);
    EXPECT_FALSE(AvatarSetting::Ins()->Datas[1]->IsUnLock->Value());
    EXPECT_FALSE(AvatarSetting::Ins()->Datas[2]->IsUnLock->Value());
}

TEST_F(StoreWindows, ThePreviewFollowsTheSelection) {
    auto store = AvatarSetting::Ins();
    ui->ShowWindow<UIAvatarStore>();
    auto first = avatars->PreviewInstance;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Name().StartsWith("Avatar_0_Preview"));
    EXPECT_EQ(first->Transform()->Parent(), avatars->PreviewTrans);
    EXPECT_EQ(first->Transform()->LocalPosition(), Engine::Vector3::Zero());

    // The entry must be owned before it is selected, because selecting an unbought one leaves the
    // selection where it was.
    store->Datas[2]->Unlock();
    store->Datas[2]->Buy(false);
    avatars->ItemInsList[2]->Select();
    ASSERT_TRUE(avatars->PreviewInstance);
    EXPECT_TRUE(avatars->PreviewInstance->Name().StartsWith("Avatar_2_Preview"));
    // The handle taken before the change stays usable: a pooled preview is switched off, not
    // destroyed.
    EXPECT_FALSE(first->ActiveSelf()) << "the old preview went back to the pool";
}

TEST_F(StoreWindows, RewardedActionsUnlockOrBuyWithoutCoins) {
    auto store = AvatarSetting::Ins();
    ui->ShowWindow<UIAvatarStore>();
    auto cell = avatars->ItemInsList[1];
    Analysis->Events.clear();
    // The fixture sets no fake ad channel here, and the reward arrives within the call, so the
    // checks follow without stepping a frame.
    cell->RewardUnlock();
    EXPECT_TRUE(store->Datas[1]->IsUnLock->Value());
    EXPECT_EQ(store->SelectIndex(), 0) << "unlocked, not bought: not selected";
    cell->RewardBuy();
    EXPECT_TRUE(store->Datas[1]->IsBuy->Value());
    EXPECT_EQ(store->SelectIndex(), 1);
    // A video purchase does not count as a paid one, so the price of the next purchase does not
    // rise.
    EXPECT_EQ(store->BuyCount(), 0);
    EXPECT_EQ(save->Coin(), 0);
    EXPECT_EQ(Analysis->Events.front(), "RewardVideo Unlock Avatar Start");
    // Searched for instead of compared by position, because other events are logged between the
    // start and this one.
    EXPECT_NE(std::find(Analysis->Events.begin(), Analysis->Events.end(), "RewardVideo Buy Avatar Success"),
              Analysis->Events.end());
}

TEST_F(StoreWindows, SelectingReinitialisesThePlayerOrRedressesTheItemsAndLeavesAnUnboughtEntryAlone) {
    auto manager = Make("Game")->AddComponent<GameManager>();
    manager->Player = Make("Player")->AddComponent<Player>();
    // Moved to a position of its own, so that a return to the spawn position shows that the player
    // was initialised again.
    manager->Player->Position(Engine::Vector3(5, 0, -3));
    ui->ShowWindow<UIAvatarStore>();
    Analysis->Events.clear();
    // Entry 1 is still locked: the selection stays at 0 and nothing is logged, yet the player is
    // initialised all the same.
    avatars->ItemInsList[1]->Select();
    EXPECT_EQ(AvatarSetting::Ins()->SelectIndex(), 0);
    EXPECT_THAT(Analysis->Events, IsEmpty());
    EXPECT_EQ(manager->Player->Position(), GeneralSetting::Ins()->PlayerSpawnPos) << "the player was initialised again";

    auto levels = Make("Levels")->AddComponent<LevelManager>();
    levels->Level = Make("Level")->AddComponent<Level>();
    auto item = Make("Item", levels->Level->SceneObject())->AddComponent<DressedItem>();
    // Listed by hand, since the level's items are dressed from this list.
    levels->Level->ItemList.push_back(item);
    ui->ShowWindow<UIItemGroupStore>();
    Analysis->Events.clear();
    groups->ItemInsList[1]->Select();
    EXPECT_EQ(ItemGroupSetting::Ins()->SelectIndex(), 0);
    EXPECT_THAT(Analysis->Events, IsEmpty());
    // Exactly one: the call comes from the selection, and showing the window added none.
    EXPECT_EQ(item->Dressed, 1) << "the level's items were dressed again";
}

TEST_F(StoreWindows, BackShowsTheReadyWindowOnTop) {
    ui->ShowWindow<UIAvatarStore>();
    // The ready window from SetUp plus the store. Back() must leave one entry, so it returns to
    // the existing ready window and does not stack it again.
    EXPECT_EQ(ui->WindowStack.size(), 2u);
    avatars->Back();
    ASSERT_EQ(ui->WindowStack.size(), 1u);
    EXPECT_EQ(ui->Current.Get(), ready.Get());
    EXPECT_TRUE(ready->SceneObject()->ActiveSelf());
    EXPECT_FALSE(avatars->SceneObject()->ActiveSelf());
}

TEST_F(StoreWindows, TheAuthoredWindowAndCellsLoadAndTheirButtonsReachTheActions) {
    // Starts before anything is loaded, so errors and warnings from loading and wiring the asset
    // count as well.
    Engine::Log::Capture capture;
    // A second root with a controller of its own, apart from the windows SetUp built; the save
    // record is shared.
    auto root = Make("Canvas");
    Make("Ready", root)->AddComponent<UIReady>();
    auto asset = Engine::Resources::Load<Engine::SceneObject>("Store/UIAvatarStore");
    ASSERT_TRUE(asset);
    auto window = Engine::Object::Instantiate(asset, root->Transform())->GetComponent<UIAvatarStore>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->ItemTemplate && window->ItemTrans && window->BtnBuy && window->TextCost && window->PreviewTrans);
    EXPECT_FLOAT_EQ(window->BuyAnimaInterval, 0.25f);
    auto controller = root->AddComponent<UIController>();
    controller->ShowWindow<UIReady>();
    controller->ShowWindow<UIAvatarStore>();
    ASSERT_EQ(window->ItemInsList.size(), 3u);

    auto store = AvatarSetting::Ins();
    auto cell = window->ItemInsList[1];
    ASSERT_TRUE(cell->UnlockBtn && cell->RewardUnlockBtn && cell->BuyBtn && cell->RewardBuyBtn && cell->Highlight);
    // Clicks go through the buttons' own events and not through the cell's methods, so a handler
    // missing in the asset makes the checks fail.
    cell->UnlockBtn->OnClick().Invoke();
    EXPECT_TRUE(store->Datas[1]->IsUnLock->Value());
    cell->RewardBuyBtn->OnClick().Invoke();
    EXPECT_TRUE(store->Datas[1]->IsBuy->Value());
    EXPECT_EQ(store->SelectIndex(), 1);
    window->ItemInsList[0]->SceneObject()->GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(store->SelectIndex(), 0) << "the cell itself selects";

    save->Data->Coin = 200;
    // Coins set directly do not reach the window, so it is refreshed before the buy button is
    // pressed. The earlier video purchase left the price at 200.
    window->Refresh();
    window->BtnBuy->OnClick().Invoke();
    // One locked entry means two steps, 0.5 s, and the extra frames carry the run past its end.
    RunBuy(0.5f);
    EXPECT_TRUE(store->Datas[2]->IsBuy->Value());
    EXPECT_EQ(save->Coin(), 0);

    window->SceneObject()->Transform()->Find("BtnBack")->SceneObject()->GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_FALSE(window->SceneObject()->ActiveSelf());
    EXPECT_THAT(capture.Messages(Engine::LogType::Error), IsEmpty());
    EXPECT_THAT(capture.Messages(Engine::LogType::Warning), IsEmpty());
}

// Leaves out the hand-built UI of StoreWindows, because its test takes the controller from the
// loaded scene.
class StoreScene : public StoreTest::StoreFixture {};

TEST_F(StoreScene, TheStartScenesControllerHoldsBothStores) {
    // Clears the host before the scene starts. The scene loader has to be installed before
    // Start(), which loads the scene by name.
    Engine::Host::Reset();
    Engine::Resources::InstallSceneLoader();
    Engine::Host::Start("Main");
    UIController* controller = GameEntity<>::UI();
    ASSERT_NE(controller, nullptr);
    const auto avatars = controller->GetWindow<UIAvatarStore>();
    const auto groups = controller->GetWindow<UIItemGroupStore>();
    ASSERT_TRUE(avatars && groups);
    EXPECT_TRUE(avatars->ItemTemplate && avatars->ItemTrans && avatars->BtnBuy && avatars->TextCost && avatars->PreviewTrans);
    // The item group window has no preview, so that member is checked for avatars only.
    EXPECT_TRUE(groups->ItemTemplate && groups->ItemTrans && groups->BtnBuy && groups->TextCost);
    EXPECT_FALSE(avatars->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace StoreWindowTest
