/*
 * Tests gates that add to or multiply a player's score, together with the label and the tip they
 * show. A table drives most of it: each row builds a gate, sets the score, enters the gate and
 * compares label, new score and tip colour. The other tests cover a loss on an invincible player
 * and a gate that has neither text nor tip.
 */
#include "game/items/item_point.h"

#include <gtest/gtest.h>

#include <limits>

#include "framework/runtime/pool/pool_manager.h"
#include "platform/haptics/haptics.h"
#include "platform/text/mesh_text_world.h"
#include "services/haptics/vibration_controller.h"
#include "tests/game/items/catalogue_fixture.h"

using Engine::Color;
using Engine::Ref;
using Engine::String;

namespace {

const Color kGood(0, 1, 0, 1);
const Color kBad(1, 0, 0, 1);
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

class ItemPointTest : public CatalogueTest::CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        player = SpawnPlayer();
    }
    // All values are set before Init, and the label text sits on the gate's own object.
    Ref<ItemPoint> Gate(int32_t add, float multiply) {
        auto gate = MakeItem<ItemPoint>("Gate", [&](ItemPoint& p) {
            p.AddValue = add;
            p.MultiplyValue = multiply;
            p.ShowTip = true;
            p.GoodTipColor = kGood;
            p.BadTipColor = kBad;
            p.Text = p.SceneObject()->AddComponent<Engine::MeshTextWorld>();
        });
        gate->Init();
        return gate;
    }
    Ref<PlayerState> state() const { return player->State; }
    // The tips now shown.
    std::vector<Ref<UITipItem>> Tips() const { return tip->GetComponentsInChildren<UITipItem>(false); }

    Ref<Player> player;
};

TEST_F(ItemPointTest, LabelsAndScoreChanges) {
    struct Case {
        int32_t add;
        float multiply;
        int32_t point;
        const char16_t* label;
        int32_t newPoint;  // before the floor at 0
        // Colour follows whether the score rises, not the label: doubling 0 shows a multiply sign
        // but leaves 0, so the tip is the bad one.
        bool good;
    };
    // A factor of 1 or less is labelled as a division by its reciprocal: 0.5 shows 2 and 0.3 shows
    // 3.333333. Fractions are cut, so 5 * 1.5 = 7.5 becomes 7, and a product beyond the int32
    // range stops at its maximum.
    const Case cases[] = {
        {0, 0.5f, 6, u"\u00F72", 3, false},
        {-3, 1.0f, 5, u"\uFF0D3", 2, false},
        {3, 1.0f, 5, u"\uFF0B3", 8, true},
        {0, 1.5f, 5, u"\u00D71.5", 7, true},
        {0, 1.0f, 4, u"\u00F71", 4, false},
        {0, 2.0f, 0, u"\u00D72", 0, false},
        {0, 0.3f, 10, u"\u00F73.333333", 3, false},
        {-10, 1.0f, 4, u"\uFF0D10", -6, false},
        {0, 1e10f, 5, u"\u00D71E+10", kMax, true},
        {kMin, 1.0f, 0, u"\uFF0D2147483648", kMin, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(c.label).ToUtf8());
        // Tips of earlier rows would otherwise still be showing and break the check for exactly
        // one.
        UITip::Pool().DeSpawnAll(false);
        auto gate = Gate(c.add, c.multiply);
        EXPECT_EQ(gate->TextValue, String(c.label));
        EXPECT_EQ(gate->Text->Text(), String(c.label));
        state()->Point = c.point;
        state()->PointChanged = false;
        gate->OnEnter(player);
        EXPECT_EQ(state()->Point, std::max(c.newPoint, 0));
        // The flag is raised even when the score stays the same, as in the row that goes from 4 to
        // 4.
        EXPECT_TRUE(state()->PointChanged);
        const auto tips = Tips();
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_EQ(tips[0]->Text->GetText(), String(c.label));
        EXPECT_EQ(tips[0]->Text->Color(), c.good ? kGood : kBad);
    }
}

TEST_F(ItemPointTest, ALossOnAnInvinciblePlayerChangesNothingWhileTheItemsEffectRuns) {
    auto haptics = Make("Vibration")->AddComponent<VibrationController>();
    // Clears earlier vibrations, so the list below can hold only the one from this gate.
    Engine::Haptics::ClearPlayed();
    state()->IsInvincible = true;
    state()->Point = 5;
    auto loss = Gate(-3, 1.0f);
    loss->VibrationType = Engine::HapticTypes::LightImpact;
    loss->OnEnter(player);
    EXPECT_EQ(state()->Point, 5);
    EXPECT_FALSE(state()->PointChanged);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Engine::Haptics::Played(), std::vector<Engine::HapticTypes>{Engine::HapticTypes::LightImpact});
    EXPECT_FALSE(loss->SceneObject()->ActiveSelf()) << "it leaves the level all the same";

    // Invincibility blocks losses only: 5 * 2 = 10 goes through.
    auto gain = Gate(0, 2.0f);
    gain->OnEnter(player);
    EXPECT_EQ(state()->Point, 10) << "gains still count";
}

TEST_F(ItemPointTest, WithoutTipOrTextOnlyTheScoreChanges) {
    auto gate = MakeItem<ItemPoint>("Gate", [](ItemPoint& p) { p.AddValue = 4; });
    // The label is ready before Init and does not need a text component.
    EXPECT_EQ(gate->TextValue, String(u"\uFF0B4"));
    gate->Init();
    state()->Point = 1;
    gate->OnEnter(player);
    EXPECT_EQ(state()->Point, 5);
    EXPECT_TRUE(Tips().empty());
}

}  // namespace
