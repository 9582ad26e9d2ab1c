/*
 * Grants timed buffs to a spawned player and reads their effect from the player's state, as a
 * speed multiplier or an invincible flag. The buff manager's list shows the timing behind it:
 * duration, timer and whether the buff is active. SetUp enters Gaming because buff time advances
 * only in that phase, and the tests move it on in steps of 0.1 s.
 */
#include <gtest/gtest.h>

#include "game/player/buff_invincible.h"
#include "game/player/buff_shift.h"
#include "framework/runtime/util/type_reference.h"
#include "platform/lang/exceptions.h"
#include "tests/game/player/player_fixture.h"

namespace {

using Engine::Ref;

class BuffTest : public PlayerTest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        player = SpawnPlayer();
        EnterGaming();
    }
    float Speed() const { return player->State->SpeedMultiply; }
    Ref<Player> player;
};

TEST_F(BuffTest, AGrantWhileRunningExtendsTheBuffAndRaisesTheSpeedOnce) {
    auto buff = player->Buff;
    buff->AddBuff<BuffShift>(3.0f, {0.5f});
    EXPECT_FLOAT_EQ(Speed(), 1.5f);
    Step(10, 0.1f);  // 1 s
    buff->AddBuff<BuffShift>(3.0f, {2.0f});
    EXPECT_FLOAT_EQ(Speed(), 1.5f) << "extended, not started again: the first arguments stay";
    ASSERT_EQ(buff->BuffManager->BuffList.size(), 1u);
    // The second grant adds its 3 s to the first 3 s, so the end lies 6 s after the first grant,
    // not 3 s after the second.
    EXPECT_FLOAT_EQ(buff->BuffManager->BuffList[0]->Duration, 6.0f);
    Step(49, 0.1f);  // 5.9 s after the first grant
    EXPECT_FLOAT_EQ(Speed(), 1.5f);
    Step(2, 0.1f);  // past 6 s
    EXPECT_FLOAT_EQ(Speed(), 1.0f);
    // An ended buff stays in the list, switched off, so index 0 is still valid here.
    EXPECT_FALSE(buff->BuffManager->BuffList[0]->Active);
    EXPECT_FLOAT_EQ(buff->BuffManager->BuffList[0]->RemainTime(), 0.0f);
}

TEST_F(BuffTest, TimersStandStillOutsideGamingAndABuffGrantedThereStartsAtOnce) {
    game->Enter<GameWin>();
    player->Buff->AddBuff<BuffInvincible>(1.0f);
    EXPECT_TRUE(player->State->IsInvincible);
    // Three seconds pass for a one-second buff, yet its timer stays at 0 because the phase is Win.
    Step(30, 0.1f);
    EXPECT_TRUE(player->State->IsInvincible);
    EXPECT_FLOAT_EQ(player->Buff->BuffManager->BuffList[0]->Timer, 0.0f);
    EnterGaming();
    // Five steps make 0.5 s of 1 s, so progress is one half; the six steps after that bring the
    // total to 1.1 s and end the buff.
    Step(5, 0.1f);
    EXPECT_NEAR(player->Buff->BuffManager->BuffList[0]->Progress(), 0.5f, 1e-4f);
    Step(6, 0.1f);
    EXPECT_FALSE(player->State->IsInvincible);
}

TEST_F(BuffTest, StopEndsOnlyARunningBuffAndInitialisationEndsEveryBuff) {
    auto buff = player->Buff;
    buff->StopBuff<BuffShift>();  // never granted: nothing
    buff->AddBuff<BuffShift>(5.0f, {0.25f});
    buff->AddBuff<BuffInvincible>(5.0f);
    buff->StopBuff<BuffShift>();
    EXPECT_FLOAT_EQ(Speed(), 1.0f);
    buff->StopBuff<BuffShift>();  // not running any more: nothing
    EXPECT_FLOAT_EQ(Speed(), 1.0f);

    // Invincibility is still running at this point while the shift has been stopped, so Init meets
    // one buff of each kind.
    player->Init();
    for (const auto& b : buff->BuffManager->BuffList) EXPECT_FALSE(b->Active);
    EXPECT_FLOAT_EQ(Speed(), 1.0f) << "the state's own initialisation runs after the buffs'";
    EXPECT_FALSE(player->State->IsInvincible);
    EXPECT_EQ(buff->BuffManager->BuffList.size(), 2u) << "instances stay for reuse";
}

TEST_F(BuffTest, BuffsAreMadeFromAReferencedTypeAndOtherTypesGrantNothing) {
    Veko::Types::TypeReference shift(rttr::type::get<BuffShift>());
    player->Buff->AddBuff(shift.Type(), 2.0f, {1.0f});
    EXPECT_FLOAT_EQ(Speed(), 2.0f);
    // None of these three types can be made into a buff: one is a setting, one has no registered
    // type and one is abstract. The list must stay at the single shift.
    player->Buff->AddBuff(rttr::type::get<GeneralSetting>(), 2.0f, {1.0f});
    player->Buff->AddBuff(rttr::type::get_by_name("NoSuchBuff"), 2.0f);
    player->Buff->AddBuff(rttr::type::get<BuffBase>(), 2.0f);  // abstract: no constructor
    EXPECT_EQ(player->Buff->BuffManager->BuffList.size(), 1u);
    EXPECT_EQ(player->Buff->BuffManager->BuffList[0]->Target, player);
}

TEST_F(BuffTest, AShiftWithoutArgumentsFailsCheckedInsteadOfReadingPastTheArray) {
    // Start is called on a bare buff, without the player's buff manager, so the exception comes
    // straight from reading the missing first argument.
    BuffShift shift;
    shift.Target = player;
    EXPECT_THROW(shift.Start(1.0f, {}, {}, {}), Engine::IndexOutOfRangeException);
}

}  // namespace
