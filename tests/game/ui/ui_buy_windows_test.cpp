/*
 * Runs the two purchase windows, one for land and one for boxes, against a built game and checks
 * the button, the price text, the coins and the player's input flag. Coins and box level are
 * written straight into the save record, and showing or refreshing a window makes it read them
 * again. Purchases go either through a pointer click on the button or through a direct call, which
 * also reaches the window's own checks when the button is hidden.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/runtime/events/u_event.h"
#include "framework/runtime/ui/ui_event_listener.h"
#include "game/core/settings.h"
#include "game/ui/ui_unlock_land.h"
#include "game/ui/ui_upgrade_box.h"
#include "tests/game/ui/ui_game_fixture.h"

namespace {

using Engine::Ref;

class BuyWindowsTest : public GameTest::UIGameFixture {
protected:
    // Both windows get their text and button before Open() runs. Input is then switched on, so
    // that a later false can only come from a window being shown.
    void SetUp() override {
        UIGameFixture::SetUp();
        unlock = AddWindow<UIUnlockLand>("Unlock");
        Wire(unlock);
        upgrade = AddWindow<UIUpgradeBox>("Upgrade");
        Wire(upgrade);
        Open();
        state->EnableInput = true;
    }
    // Serves both window classes because they use the same field names. The controls are made as
    // children of the window's object.
    template <typename W>
    void Wire(const Ref<W>& window) {
        window->Text = Make("Text", window->SceneObject())->template AddComponent<Engine::Text>();
        window->BtnBuy = Make("Buy", window->SceneObject())->template AddComponent<Engine::Button>();
    }
    static std::string Text(const Ref<Engine::Text>& text) { return text->GetText().ToUtf8(); }
    static bool Shown(const Ref<Engine::Button>& button) { return button->SceneObject()->ActiveSelf(); }
    // Sends the click through the event listener of the button object, so the test also covers the
    // link between button and purchase.
    static void Click(const Ref<Engine::Button>& button) {
        Engine::PointerEventData data(nullptr);
        Veko::UI::UIEventListener::Get(button->SceneObject())->OnPointerClick(data);
    }
    // The locked land is the last in the list. A purchase appends a new one, so the same call then
    // returns a different land; keep a reference first if the bought land is still needed.
    Ref<Land> Locked() const { return level->LandList.back(); }

    Ref<UIUnlockLand> unlock;
    Ref<UIUpgradeBox> upgrade;
};

TEST_F(BuyWindowsTest, UnlockButtonShowsOnlyWhenTheCoinsReachTheCostOfALockedLand) {
    struct Case {
        int coin;
        bool locked;
        bool shown;
    };
    // The price is 1000: 999 hides the button, 1000 and 1001 show it. In the last case 5000 coins
    // are enough, but the land is not locked, so the button stays hidden while the text is still
    // filled in.
    for (const Case& k : std::vector<Case>{{999, true, false}, {1000, true, true}, {1001, true, true}, {5000, false, false}}) {
        SCOPED_TRACE(std::to_string(k.coin) + (k.locked ? " locked" : " bought"));
        save->Data->Coin = k.coin;
        Locked()->Data->Lock = k.locked;
        ui->ShowWindow<UIUnlockLand>();
        EXPECT_EQ(unlock->Target, Locked());
        EXPECT_EQ(Shown(unlock->BtnBuy), k.shown);
        EXPECT_EQ(unlock->CanBuy(), k.shown);
        EXPECT_EQ(Text(unlock->Text), std::to_string(k.coin) + " / 1000");
        // Showing a window that is already on top does nothing, so it has to be closed for the
        // next case to be evaluated.
        ui->HideAllWindow();
    }
}

TEST_F(BuyWindowsTest, UnlockingSpendsTheCostBuysTheLandAndCloses) {
    save->Data->Coin = 250;
    ui->ShowWindow<UIUnlockLand>();
    EXPECT_EQ(Text(unlock->Text), "250 / 1000");
    EXPECT_FALSE(state->EnableInput) << "input off while open";
    // Called directly while the button is hidden: 250 is below 1000, and Unlock has to refuse by
    // itself.
    unlock->Unlock();
    EXPECT_EQ(save->Data->Coin, 250) << "not enough coins: nothing happens";
    EXPECT_TRUE(Locked()->Lock());

    save->Data->Coin = 1000;
    // The window is still open and the coins were changed behind its back; Refresh makes the
    // button appear.
    unlock->Refresh();
    ASSERT_TRUE(Shown(unlock->BtnBuy));
    const Ref<Land> bought = Locked();
    Click(unlock->BtnBuy);
    EXPECT_EQ(save->Data->Coin, 0);
    EXPECT_FALSE(bought->Lock());
    EXPECT_EQ(level->LandList.size(), 3u) << "the next land comes locked";
    EXPECT_TRUE(SaveSlotData::Load("SaveSlotData")) << "the purchase stores the record";
    EXPECT_TRUE(ui->WindowStack.empty()) << "closed by Back";
    EXPECT_FALSE(unlock->SceneObject()->ActiveSelf());
    EXPECT_TRUE(state->EnableInput) << "input back on";

    // The coins are restored so that money cannot be the reason for the refusal; only the state of
    // the land is left to stop a second payment.
    save->Data->Coin = 1000;
    Click(unlock->BtnBuy);  // a second listener or click after the purchase
    unlock->Unlock();
    EXPECT_EQ(save->Data->Coin, 1000) << "a land no longer locked costs nothing";
    EXPECT_EQ(level->LandList.size(), 3u);
}

TEST_F(BuyWindowsTest, UpgradeButtonFollowsCoinsAndTheLastBoxLevel) {
    ASSERT_EQ(GeneralSetting::Ins()->BoxList.size(), 3u);
    struct Case {
        int boxIndex;
        int coin;
        bool shown;
        const char* text;
    };
    // The prices for index 0, 1 and 2 are 300, 600 and 900. Index 2 is the last of the three
    // boxes, so its button stays hidden even with 100000 coins.
    const std::vector<Case> cases = {
        {0, 299, false, "299 / 300"}, {0, 300, true, "300 / 300"}, {1, 601, true, "601 / 600"},
        {1, 599, false, "599 / 600"}, {2, 100000, false, "100000 / 900"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.boxIndex) + "/" + std::to_string(k.coin));
        save->Data->BoxIndex = k.boxIndex;
        save->Data->Coin = k.coin;
        ui->ShowWindow<UIUpgradeBox>();
        EXPECT_EQ(Shown(upgrade->BtnBuy), k.shown);
        EXPECT_EQ(upgrade->IsMaxLevel(), k.boxIndex == 2);
        EXPECT_EQ(Text(upgrade->Text), k.text);
        ui->HideAllWindow();
    }
}

// Its address identifies the listener below; the value plays no part.
const int UpgradeToken = 0;

// Two upgrades traced from 1000 coins: minus 300 leaves 700, minus 600 leaves 100, and the index
// goes from 0 to 2.
TEST_F(BuyWindowsTest, UpgradingToTheLastBoxClosesTheWindowAndKeepsTheButtonHidden) {
    using Veko::Events::UEvent;
    int upgrades = 0;
    UEvent::Listen(GameEvent::UpgradeBox, UEvent::Callback::FromLambda(&UpgradeToken, [&upgrades] { ++upgrades; }));
    save->Data->Coin = 1000;
    save->Data->BoxIndex = 0;
    ui->ShowWindow<UIUpgradeBox>();
    Click(upgrade->BtnBuy);
    EXPECT_EQ(save->Data->Coin, 700) << "the price of level 1";
    EXPECT_EQ(save->Data->BoxIndex, 1);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(ui->Current, upgrade.As<UIWindow>()) << "not the last level: the window stays";
    EXPECT_EQ(Text(upgrade->Text), "700 / 600");
    EXPECT_FALSE(state->EnableInput);

    upgrade->UpgradeBox();
    EXPECT_EQ(save->Data->Coin, 100);
    EXPECT_EQ(save->Data->BoxIndex, 2);
    EXPECT_EQ(upgrades, 2);
    EXPECT_TRUE(ui->WindowStack.empty()) << "the last level closes the window";
    EXPECT_TRUE(state->EnableInput);

    // More than enough for the 900 shown at the last box, so only the level check can refuse.
    save->Data->Coin = 100000;
    upgrade->UpgradeBox();  // a second call past the last level
    EXPECT_EQ(save->Data->BoxIndex, 2) << "never past BoxList";
    EXPECT_EQ(save->Data->Coin, 100000);
    EXPECT_EQ(upgrades, 2);
    ui->ShowWindow<UIUpgradeBox>();
    EXPECT_FALSE(Shown(upgrade->BtnBuy));
    EXPECT_FALSE(SaveSlotData::Load("SaveSlotData")) << "the upgrade stores nothing itself";
    // The dispatcher outlives this test and the listener refers to the local counter, so it must
    // be removed before the function returns.
    Veko::Events::EventManager::GetDispatcher<GameEvent>().RemoveAllListener();
}

}  // namespace
