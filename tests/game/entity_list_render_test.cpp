/*
 * Checks how EntityListRender keeps its list of spawned instances in step with their layout. Spawn
 * and DeSpawn edit InsList and run Refresh for each instance added or removed, and Refresh places
 * the instances through GetTransInfo. CoinStack hooks into both virtual methods, to count the
 * refreshes and to swap the base layout for a row.
 */
#include <gtest/gtest.h>

#include "framework/runtime/pool/pool_manager.h"
#include "game/core/entity_list_render.h"
#include "game_fixture.h"
#include "platform/engine/component_registry.h"

namespace {

using Engine::Ref;
using Engine::Vector3;

class Coin : public GameEntity<> {};

class CoinStack : public EntityListRender<Coin> {
public:
    int Refreshes = 0;
    bool Row = false;
    void Refresh() override {
        ++Refreshes;
        EntityListRender<Coin>::Refresh();
    }
    // In a row, index 2 with the anchor at (3, 1, 0) lands on (5, 1, 0).
    std::tuple<Vector3, Vector3, Vector3> GetTransInfo(int32_t index) override {
        if (!Row) return EntityListRender<Coin>::GetTransInfo(index);
        return {RenderTrans->Position() + Vector3(static_cast<float>(index), 0, 0), Vector3(0, 90, 0),
                Vector3(2, 2, 2)};
    }
};

}  // namespace

RTTR_REGISTRATION {
    Engine::RegisterComponent<Coin>("GameTest.Coin");
    Engine::RegisterComponent<CoinStack>("GameTest.CoinStack");
}

namespace {

class EntityListRenderTest : public GameTest::GameFixture {
protected:
    // The base step has to come first, because it resets and starts the engine these objects are
    // made in.
    void SetUp() override {
        GameFixture::SetUp();
        stack = Make("Stack")->AddComponent<CoinStack>();
        stack->Template = Engine::SceneObject::CreateTemplate("Coin")->AddComponent<Coin>();
        stack->RenderTrans = Make("Anchor")->Transform();
        stack->RenderTrans->Position(Vector3(3, 1, 0));
    }
    Ref<CoinStack> stack;
};

TEST_F(EntityListRenderTest, SpawnAndDespawnTheLast) {
    int seen = 0;
    auto first = stack->Spawn([&](const Ref<Coin>& c) {
        ++seen;
        EXPECT_EQ(stack->InsList.back(), c) << "listed before the callback";
    });
    auto more = stack->Spawn(2, nullptr);
    EXPECT_EQ(seen, 1);
    ASSERT_EQ(stack->InsList.size(), 3u);
    EXPECT_EQ(more.size(), 2u);
    EXPECT_EQ(first->Trans->Parent(), stack->RenderTrans);
    // One refresh for the first spawn and two for the pair make 3. DeSpawn adds a fourth, and Init
    // removes the remaining two coins with one each, which gives 6.
    EXPECT_EQ(stack->Refreshes, 3);

    stack->DeSpawn();
    ASSERT_EQ(stack->InsList.size(), 2u);
    EXPECT_FALSE(more[1]->SceneObject()->ActiveSelf()) << "the last went back to the pool";
    EXPECT_EQ(stack->Refreshes, 4);
    stack->Init();
    EXPECT_TRUE(stack->InsList.empty());
    EXPECT_EQ(stack->Refreshes, 6);
}

TEST_F(EntityListRenderTest, DespawnOnAnEmptyListDoesNothing) {
    stack->DeSpawn();
    // A count larger than the list is accepted too, and without a removal there is no refresh.
    stack->DeSpawn(3);
    EXPECT_TRUE(stack->InsList.empty());
    EXPECT_EQ(stack->Refreshes, 0);
}

TEST_F(EntityListRenderTest, BaseLayoutStacksAtTheAnchorAndAnOverrideLaysOutARow) {
    stack->Spawn(3, nullptr);
    for (const auto& coin : stack->InsList) {
        EXPECT_EQ(coin->Position(), Vector3(3, 1, 0));
        EXPECT_EQ(coin->LocalScale(), Vector3::One());
    }
    // The flag is only read in GetTransInfo, so coins already spawned stay where they are until
    // Refresh is called.
    stack->Row = true;
    stack->Refresh();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stack->InsList[i]->Position(), Vector3(3.0f + i, 1, 0));
        EXPECT_EQ(stack->InsList[i]->LocalScale(), Vector3(2, 2, 2));
        EXPECT_NEAR(stack->InsList[i]->EulerAngles().Y, 90.0f, 1e-3);
    }
}

}  // namespace
