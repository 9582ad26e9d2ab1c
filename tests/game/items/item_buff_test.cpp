/*
 * Checks a pick-up that finds a buff class by its type name and grants it to the player who
 * touches it. The effect is read back from the player's state and from the buff manager's list. A
 * repeated grant lengthens the running buff instead of stacking a second one.
 */
#include "game/items/item_buff.h"

#include <gtest/gtest.h>

#include "game/player/buff_shift.h"
#include "tests/game/items/catalogue_fixture.h"

using Engine::Ref;

namespace {

class ItemBuffTest : public CatalogueTest::CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        player = SpawnPlayer();
    }
    // The item stays armed and in the level after each contact, so a test can grant from it
    // repeatedly.
    Ref<ItemBuff> PickUp(Veko::Types::TypeReference type, float duration, std::vector<float> args) {
        auto item = MakeItem<ItemBuff>("Buff", [&](ItemBuff& b) {
            b.EffectMode = ItemEffectMode::UnLimit;
            b.DeSpawnMode = ItemDeSpawnMode::None;
            b.Type = std::move(type);
            b.Duration = duration;
            b.Args = std::move(args);
        });
        item->Init();
        return item;
    }
    float Speed() const { return player->State->SpeedMultiply; }
    const std::vector<std::shared_ptr<BuffBase>>& Buffs() const { return player->Buff->BuffManager->BuffList; }

    Ref<Player> player;
};

TEST_F(ItemBuffTest, GrantsTheNamedBuffAndGrantingAgainExtendsIt) {
    EnterGaming();
    // The argument 0.5 raises the speed multiplier from 1 to 1.5.
    auto item = PickUp({"Veko 1.0", "BuffShift"}, 3.0f, {0.5f});
    item->OnEnter(player);
    EXPECT_FLOAT_EQ(Speed(), 1.5f);
    ASSERT_EQ(Buffs().size(), 1u);
    EXPECT_TRUE(Buffs()[0]->Active);

    Step(10, 0.1f);
    item->OnExit(player);
    item->OnEnter(player);
    EXPECT_FLOAT_EQ(Speed(), 1.5f) << "raised once";
    // The second grant adds its 3 s to the first 3 s. 1 s has passed, so 49 more steps reach 5.9 s
    // with the buff still running, and two more pass 6 s and end it.
    EXPECT_FLOAT_EQ(Buffs()[0]->Duration, 6.0f);
    Step(49, 0.1f);
    EXPECT_FLOAT_EQ(Speed(), 1.5f);
    Step(2, 0.1f);
    EXPECT_FLOAT_EQ(Speed(), 1.0f) << "6 s after the first grant";
    // The expired buff stays in the list, merely inactive.
    EXPECT_FALSE(Buffs()[0]->Active);
}

TEST_F(ItemBuffTest, GrantsWhateverBuffClassItNames) {
    auto item = PickUp({"Veko 1.0", "BuffInvincible"}, 2.0f, {});
    item->OnEnter(player);
    EXPECT_TRUE(player->State->IsInvincible);
}

TEST_F(ItemBuffTest, ANameThatIsNoBuffClassGrantsNothing) {
    // The four ways to miss: an unknown class, a class that is not a buff, a buff name under
    // another assembly, and an empty reference.
    const Veko::Types::TypeReference names[] = {
        {"Veko 1.0", "NoSuchBuff"}, {"Veko 1.0", "UIWin"}, {"Other 1.0", "BuffShift"}, {}};
    for (const auto& name : names) {
        auto item = PickUp(name, 3.0f, {0.5f});
        item->OnEnter(player);
    }
    EXPECT_TRUE(Buffs().empty());
    EXPECT_FLOAT_EQ(Speed(), 1.0f);
}

}  // namespace
