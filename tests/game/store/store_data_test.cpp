/*
 * Checks the avatar and item group stores at the data level, with no window involved: what loads,
 * how an entry moves from locked to unlocked, bought and selected, and what is stored. Each
 * setting is fetched through Ins(), and its entries point back to it for prices and limits.
 * Loading already draws an unlock candidate and stores it, so scripted draws must be in place
 * before the first Ins(). Coins come from a SaveManager that a test creates with Coins(); a test
 * that skips this runs without a save record.
 */
#include <gmock/gmock.h>

#include "game/store/avatar_setting.h"
#include "game/store/item_group_setting.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "tests/game/store/store_fixture.h"

namespace {

using StoreTest::Stored;
using testing::ElementsAre;
using testing::IsEmpty;

class StoreDataTest : public StoreTest::StoreFixture {};

TEST_F(StoreDataTest, TheSettingsLoadFromTheirPathsAndNameTheirStores) {
    EXPECT_EQ(AvatarSetting::Path(), Engine::String("Setting/AvatarSetting"));
    EXPECT_EQ(ItemGroupSetting::Path(), Engine::String("Setting/ItemGroupSetting"));
    auto avatars = AvatarSetting::Ins();
    auto groups = ItemGroupSetting::Ins();
    ASSERT_EQ(avatars->Datas.size(), 3u);
    ASSERT_EQ(groups->Datas.size(), 2u);
    // A price belongs to the number of paid purchases so far, not to an avatar: the first one
    // costs 200 whichever avatar it buys, the second 400.
    EXPECT_THAT(avatars->Costs, ElementsAre(200, 400, 800));
    EXPECT_THAT(groups->UnlockValues, ElementsAre(100, 100));
    EXPECT_EQ(avatars->SaveKey(), Engine::String("Avatar"));
    EXPECT_EQ(groups->SaveKey(), Engine::String("ItemGroup"));
    EXPECT_EQ(groups->Datas[1]->SaveKey(), Engine::String("ItemGroup"));
    EXPECT_EQ(avatars->Datas[2]->ID, 2);
    // The back reference is what lets an entry find its price; AnEntryOutsideAStoreIsAClearError
    // covers an entry without one.
    EXPECT_EQ(avatars->Datas[2]->Setting, avatars.Get());
    EXPECT_TRUE(avatars->Datas[1]->PreviewTemplate);
    EXPECT_EQ(groups->Datas[1]->Templates.size(), 2u);
    EXPECT_EQ(avatars->Datas[0]->UnlockMode(), UnlockMode::FixedValue);
    EXPECT_EQ(groups->Datas[0]->UnlockMode(), UnlockMode::ChangeValue);
    EXPECT_EQ(Stored<int32_t>("ItemGroup_SelectIndex"), std::nullopt) << "read lazily, written at the first change";
    EXPECT_EQ(Stored<int32_t>("ItemGroup_UnlockIndex"), 1) << "the first candidate is drawn and stored at once";
}

// One avatar through its states; each step gives its result, its events and the state after it.
TEST_F(StoreDataTest, AnEntryGoesThroughItsStates) {
    // Installed before Ins(), because loading takes the first draw; unlocking the candidate takes
    // the second.
    auto picks = ScriptPicks({1, 0});  // candidates: [1, 2] -> 2, then [1] -> 1
    auto save = Coins(200);
    auto store = AvatarSetting::Ins();
    auto& d = store->Datas;

    // Fresh install: entry 0 is owned and seen, entry 2 drawn as the candidate.
    EXPECT_EQ(store->SelectIndex(), 0);
    EXPECT_TRUE(d[0]->IsShow->Value());
    EXPECT_FALSE(d[0]->NeedShow());
    EXPECT_FALSE(d[1]->IsShow->Value());
    EXPECT_EQ(store->UnlockIndex(), 2);
    EXPECT_EQ(store->UnlockProgress(), 0);
    EXPECT_TRUE(store->ExistLockData());
    EXPECT_FALSE(store->CanUnlock()) << "nothing raises the progress to 100";
    EXPECT_EQ(store->CurrentBuyCost(), 200);
    EXPECT_EQ(store->CurrentSelectData(), d[0]);
    EXPECT_EQ(d[1]->UnlockValue(), 100);

    // One row of the table: the call and its result, then the state expected after it. An empty
    // flags list checks no stored flag, while an empty events list demands that nothing was
    // logged.
    struct Step {
        const char* name;
        std::function<bool()> op;
        bool result;
        std::vector<std::string> events;
        std::vector<std::pair<const char*, bool>> flags;
        int32_t coins, buyCount, unlockIndex, cost;
    };
    // Rows run in order and build on each other. Buy(true) takes coins and raises the buy count,
    // which moves the price from 200 to 400; Buy(false) does neither, so the price stays 400.
    // Buying works on a locked entry too and leaves it the candidate. The last row gives -1 for
    // index and cost although Costs still has an entry for count 1, because nothing is locked any
    // more.
    const std::vector<Step> steps = {
        {"unlock the candidate", [&] { return d[2]->Unlock(); }, true, {"Unlock Avatar 2"},
         {{"Avatar_2_Unlock", true}}, 200, 0, 1, 200},
        {"unlock it again", [&] { return d[2]->Unlock(); }, false, {}, {{"Avatar_2_Unlock", true}}, 200, 0, 1, 200},
        {"select it", [&] { d[2]->Select(); return true; }, true, {"Select Avatar 2"},
         {{"Avatar_2_Show", true}}, 200, 0, 1, 200},
        {"select it again", [&] { d[2]->Select(); return true; }, true, {}, {}, 200, 0, 1, 200},
        {"buy it with exactly its cost", [&] { return d[2]->Buy(true); }, true, {"Buy Avatar 2"},
         {{"Avatar_2_Buy", true}}, 0, 1, 1, 400},
        {"buy it again", [&] { return d[2]->Buy(true); }, false, {}, {}, 0, 1, 1, 400},
        {"buy the next without the coins", [&] { return d[1]->Buy(true); }, false, {}, {}, 0, 1, 1, 400},
        {"buy the next after a video", [&] { return d[1]->Buy(false); }, true, {"Buy Avatar 1"},
         {{"Avatar_1_Buy", true}}, 0, 1, 1, 400},
        {"unlock the last locked one", [&] { return d[1]->Unlock(); }, true, {"Unlock Avatar 1"},
         {{"Avatar_1_Unlock", true}}, 0, 1, -1, -1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Cleared for each step, so the comparison below sees only what this step logged.
        Analysis->Events.clear();
        EXPECT_EQ(s.op(), s.result);
        EXPECT_EQ(Analysis->Events, s.events);
        for (const auto& [key, value] : s.flags) EXPECT_EQ(Stored<bool>(key), value) << key;
        EXPECT_EQ(save->Coin(), s.coins);
        EXPECT_EQ(store->BuyCount(), s.buyCount);
        // The count may have no stored value before the first paid purchase, which reads as 0
        // here.
        EXPECT_EQ(Stored<int32_t>("Avatar_BuyCount").value_or(0), s.buyCount);
        EXPECT_EQ(store->UnlockIndex(), s.unlockIndex);
        EXPECT_EQ(store->CurrentBuyCost(), s.cost);
    }
    EXPECT_EQ(picks->Left(), 0u);
    EXPECT_FALSE(store->ExistLockData());
    EXPECT_EQ(store->CurrentUnlockData(), nullptr);
    EXPECT_TRUE(d[1]->NeedShow()) << "owned, never selected";
    EXPECT_TRUE(store->ExistNeedShow());
    EXPECT_EQ(SaveSlotData::Load("SaveSlotData")->Coin, 0) << "the paid purchase stored the record";

    // A restart reads every value back.
    Engine::Preferences::Reload();
    // Both the preferences and the values held by SaveData are dropped, and Load() is used instead
    // of Ins(), so the checks below read stored values and not the object the steps changed.
    Veko::Data::Persistent::SaveData::Reset();
    auto again = AvatarSetting::Load();
    EXPECT_EQ(again->SelectIndex(), 2);
    EXPECT_EQ(again->UnlockIndex(), -1);
    EXPECT_EQ(again->BuyCount(), 1);
    EXPECT_EQ(again->UnlockProgress(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(again->Datas[i]->IsUnLock->Value()) << i;
        EXPECT_TRUE(again->Datas[i]->IsBuy->Value()) << i;
    }
    EXPECT_TRUE(again->Datas[1]->IsShow->Value()) << "never stored: its default is now owned and bought";
    EXPECT_TRUE(again->Datas[2]->IsShow->Value());
    // The selected entry's list is its templates: index 2 was stored by the select step.
    EXPECT_THAT(again->SelectedAvatarList(), ElementsAre(again->Datas[2]->Templates[0]));
}

// With three templates, indexes 3 and 40 both give the last one, index 2. An empty group gives
// null for index 0, and a negative index throws instead of being clamped.
TEST_F(StoreDataTest, TheItemGroupIndexerClampsToItsTemplates) {
    ItemGroupData group;
    EXPECT_EQ(group[0], nullptr);
    for (const char* name : {"A", "B", "C"}) group.Templates.push_back(Make(name));
    EXPECT_EQ(group[0], group.Templates[0]);
    EXPECT_EQ(group[1], group.Templates[1]);
    EXPECT_EQ(group[2], group.Templates[2]);
    EXPECT_EQ(group[3], group.Templates[2]);
    EXPECT_EQ(group[40], group.Templates[2]);
    EXPECT_THROW(group[-1], Engine::ArgumentOutOfRangeException);
}

TEST_F(StoreDataTest, ItemGroupsPriceAndUnlockByTheBuyCount) {
    auto store = ItemGroupSetting::Ins();
    EXPECT_EQ(store->Datas[1]->Cost(), 300);
    store->BuyCount(1);
    EXPECT_EQ(store->Datas[1]->Cost(), 600);
    EXPECT_EQ(store->Datas[1]->UnlockValue(), 100);
    // Both lists are read at the buy count. UnlockValues holds two values, so counts 0 and 1 give
    // 100 and count 2 is past the end; the price fails at the same count.
    store->BuyCount(2);
    EXPECT_THROW(store->Datas[1]->Cost(), Engine::ArgumentOutOfRangeException) << "a price per purchase";
    EXPECT_THROW(store->Datas[1]->UnlockValue(), Engine::ArgumentOutOfRangeException);
}

TEST_F(StoreDataTest, ReadsPastTheListsFail) {
    auto store = AvatarSetting::Ins();
    // The setter takes any index unchecked; the failure comes at the read. With three entries, 3
    // is one past the end.
    store->SelectIndex(3);
    EXPECT_THROW(store->CurrentSelectData(), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(store->SelectedAvatarList(), Engine::ArgumentOutOfRangeException);
    // -1 means no selection: the current entry is null, but the avatar list has nothing to fall
    // back on and throws.
    store->SelectIndex(-1);
    EXPECT_EQ(store->CurrentSelectData(), nullptr);
    EXPECT_THROW(store->SelectedAvatarList(), Engine::ArgumentOutOfRangeException);
    store->UnlockValues.clear();
    EXPECT_THROW(store->Datas[1]->UnlockValue(), Engine::ArgumentOutOfRangeException);
    // One price is left, at index 0, so a buy count of 1 reads past it. Entries are still locked
    // here, otherwise the cost would be -1 and not an error.
    store->Costs.resize(1);
    store->BuyCount(1);
    EXPECT_THROW(store->CurrentBuyCost(), Engine::ArgumentOutOfRangeException);
}

TEST_F(StoreDataTest, AnEntryOutsideAStoreIsAClearError) {
    AvatarData loose;
    EXPECT_THROW(loose.Cost(), Engine::InvalidOperationException);
    EXPECT_THROW(loose.Unlock(), Engine::InvalidOperationException);
}

TEST_F(StoreDataTest, NoRecordMeansNoCoins) {
    // No Coins() call comes first, so there is no save manager to ask: the coin checks answer
    // false, and a paid purchase is refused without logging an event.
    auto store = AvatarSetting::Ins();
    EXPECT_FALSE(store->Datas[1]->IsCoinEnough());
    EXPECT_FALSE(store->EnoughBuyCost());
    EXPECT_FALSE(store->Datas[1]->Buy(true));
    EXPECT_THAT(Analysis->Events, IsEmpty());
}

}  // namespace
