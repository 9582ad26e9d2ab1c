/*
 * Checks how an item trigger answers contacts, mostly by calling OnEnter, OnStay and OnExit
 * directly on an item that counts its hook calls. Init arms the item. An accepted contact then
 * raises the counter, may run the effect, and may switch the activation lists, disarm the item or
 * despawn it. One test swaps the direct calls for real colliders, to cover the layer filter and
 * repeated binding. The remaining tests cover value comparison, land ranges, the render pool and
 * items loaded from JSON text.
 */
#include "game/items/item_base.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/runtime/pool/pool_manager.h"
#include "game/items/item_land_base.h"
#include "game/items/item_show_ui.h"
#include "game/player/player.h"
#include "game/player/player_state.h"
#include "platform/engine/asset_loader.h"
#include "platform/engine/time.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "services/haptics/vibration_controller.h"
#include "tests/game/game_fixture.h"

using Engine::Ref;
using Engine::SceneObject;
using Engine::String;
using Engine::Vector3;

namespace {

// What an item touches.
class Probe : public GameEntity<> {};

// Stands in for a concrete item: each hook raises its own counter, so a test can tell a contact
// that was noticed from one that had an effect.
class TestItem : public ItemBase<Probe> {
public:
    int effects = 0;
    int enters = 0;
    int stays = 0;
    int exits = 0;
    bool throwOnEffect = false;
    float step = 0.0f;  // a delta time of its own when positive

    // With step set, calling OnStay by hand advances the stay time by a known amount without
    // running the host clock; at 0 the base's own delta time applies.
    float DeltaTime() const override { return step > 0.0f ? step : ItemBase<Probe>::DeltaTime(); }
    // The counter goes up before the throw, so a failing effect still counts as one that was run.
    void OnTargetEffect(Ref<Probe>) override {
        ++effects;
        if (throwOnEffect) throw std::runtime_error("boom");
    }
    void OnTargetEnter(Ref<Probe>) override { ++enters; }
    void OnTargetStay(Ref<Probe>) override { ++stays; }
    void OnTargetExit(Ref<Probe>) override { ++exits; }
};

// Refuses until the test sets pass, so a single item can be seen both refused and accepted.
class Switch : public ItemCondition {
public:
    bool pass = false;
    bool CheckCondition(const Ref<Engine::Component>&) override { return pass; }
};

// The effect is empty because the land test reads only the position, the sizes and the land data.
class TestLandItem : public ItemLandBase<Probe> {
public:
    void OnTargetEffect(Ref<Probe>) override {}
};

class ItemBaseTest : public GameTest::GameFixture {
protected:
    Ref<TestItem> item;
    Ref<Probe> probe;
    Ref<SceneObject> shown;   // in ActiveList
    Ref<SceneObject> hidden;  // in DeActiveList

    void SetUp() override {
        GameFixture::SetUp();
        auto root = Make("Item");
        item = root->AddComponent<TestItem>();
        shown = Make("Shown");
        hidden = Make("Hidden");
        // The null entries stand after the real one here and before it in the next list, so
        // switching has to step over a null in either place.
        item->ActiveList = {shown, nullptr};
        item->DeActiveList = {nullptr, hidden};
        // The probe has no collider yet; unless a test adds one, its contacts exist only as direct
        // calls.
        probe = Make("Probe")->AddComponent<Probe>();
    }
};

TEST_F(ItemBaseTest, EffectStateMachine) {
    // One row sets up the item, plays a string of contacts and lists the expected end state.
    // counter is compared with EffectCounter, which can run ahead of effects: in count mode a
    // contact below the threshold is counted without firing.
    struct Case {
        const char* name;
        ItemEffectMode mode;
        ItemDeSpawnMode despawn;
        int count;
        // E enter, S stay (0.02 s), X exit; a digit repeats the next letter that many times ten.
        std::string contacts;
        int effects, counter;
        bool active, despawned;
        int stays;
        bool switched = true;  // the activation lists (on the first counted effect only)
    };
    // Count 3 over EXEX gives counter 2 and no effect; the third enter fires and disarms the item,
    // so later enters add nothing. Its lists stay unswitched because the effect did not come at
    // counter 1. E7S is an enter and 70 stays of 0.02 s, or 1.4 s: one effect on entering, one
    // after the first second. In E7SSSSSSXE3S there are 75 stays (1.5 s), then 30 more (0.6 s):
    // the second enter makes three effects, and 0.5 + 0.6 s gives the fourth.
    const Case cases[] = {
        {"once", ItemEffectMode::Once, ItemDeSpawnMode::None, 1, "EXEXE", 1, 1, false, false, 0},
        {"once leaves after its effect", ItemEffectMode::Once, ItemDeSpawnMode::Effect, 1, "EXE", 1, 1, false, true, 0},
        {"unlimit with the default despawn leaves at once", ItemEffectMode::UnLimit, ItemDeSpawnMode::Effect, 1, "EXE",
         1, 1, false, true, 0},
        {"unlimit kept", ItemEffectMode::UnLimit, ItemDeSpawnMode::None, 1, "EXEXES", 3, 3, true, false, 0},
        {"count 3", ItemEffectMode::Count, ItemDeSpawnMode::Effect, 3, "EXEX", 0, 2, true, false, 0, false},
        {"count 3 third fires", ItemEffectMode::Count, ItemDeSpawnMode::None, 3, "EXEXEXEXE", 1, 3, false, false, 0, false},
        {"count 0 is unlimited", ItemEffectMode::Count, ItemDeSpawnMode::None, 0, "EXE", 2, 2, true, false, 0},
        {"stay: enter, then one per second", ItemEffectMode::Stay, ItemDeSpawnMode::None, 1, "E7S", 2, 2, true, false,
         70},
        // 1.5 s, out, in again: the half second left over plus 0.6 s gives one more.
        {"stay keeps the remainder", ItemEffectMode::Stay, ItemDeSpawnMode::None, 1, "E7SSSSSSXE3S", 4, 4, true, false,
         105},
        {"exit mode leaves on exit", ItemEffectMode::UnLimit, ItemDeSpawnMode::Exit, 1, "EX", 1, 1, false, true, 0},
        {"exit mode leaves once inactive", ItemEffectMode::Once, ItemDeSpawnMode::Exit, 1, "E", 1, 1, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item->EffectMode = c.mode;
        item->DeSpawnMode = c.despawn;
        item->EffectCount = c.count;
        item->step = 0.02f;
        // These two counters belong to the test class and need clearing by hand. EffectCounter is
        // left to Init, and the rows would add up if Init did not reset it.
        item->effects = item->stays = 0;
        // Runs after the fields are set, and has to undo the row before: rearm the item, show its
        // object again if it had despawned, and turn the lists back.
        item->Init();
        ASSERT_TRUE(item->Active);
        EXPECT_FALSE(shown->ActiveSelf());
        EXPECT_TRUE(hidden->ActiveSelf());
        int repeat = 1;
        // A digit only stores a repeat count and the next letter uses it, so 7S means 70 stays.
        // One digit allows counts from 10 to 90 in tens.
        for (char ch : c.contacts) {
            if (ch >= '1' && ch <= '9') {
                repeat = (ch - '0') * 10;
                continue;
            }
            for (int i = 0; i < repeat; ++i) {
                if (ch == 'E') item->OnEnter(probe);
                if (ch == 'S') item->OnStay(probe);
                if (ch == 'X') item->OnExit(probe);
            }
            // Back to single contacts, otherwise the letters after a repeated one would be
            // multiplied too.
            repeat = 1;
        }
        EXPECT_EQ(item->effects, c.effects);
        EXPECT_EQ(item->EffectCounter, c.counter);
        EXPECT_EQ(item->Active, c.active);
        // Despawning shows as the item's object being inactive. That is separate from Active: a
        // row may end disarmed but still visible.
        EXPECT_EQ(!item->SceneObject()->ActiveSelf(), c.despawned);
        EXPECT_EQ(item->stays, c.stays);
        EXPECT_EQ(shown->ActiveSelf(), c.switched);
        EXPECT_EQ(hidden->ActiveSelf(), !c.switched);
    }
}

TEST_F(ItemBaseTest, ActivationListsSwitchOnlyOnTheFirstEffect) {
    item->EffectMode = ItemEffectMode::UnLimit;
    item->DeSpawnMode = ItemDeSpawnMode::None;
    item->Init();
    item->OnEnter(probe);
    // The lists are turned back by hand after the first effect, so a second switch would be
    // visible below.
    shown->SetActive(false);
    hidden->SetActive(true);
    item->OnEnter(probe);
    EXPECT_EQ(item->effects, 2);
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_TRUE(hidden->ActiveSelf());
}

TEST_F(ItemBaseTest, TargetHeldUntilExitAndClearedByInit) {
    item->EffectMode = ItemEffectMode::UnLimit;
    item->DeSpawnMode = ItemDeSpawnMode::None;
    item->Init();
    auto other = Make("Other")->AddComponent<Probe>();
    item->OnEnter(probe);
    // A second probe enters while the first is held; it must not replace the target.
    item->OnEnter(other);
    EXPECT_EQ(item->Target, probe) << "the first target is held";
    // The probe leaving is not the held one, yet the target is cleared, so the next enter can set
    // a new one.
    item->OnExit(other);
    EXPECT_FALSE(item->Target) << "any exit clears it";
    item->OnEnter(other);
    EXPECT_EQ(item->Target, other);
    item->Init();
    EXPECT_FALSE(item->Target);
    // Still one from the OnExit above: Init drops the target without calling the exit hook.
    EXPECT_EQ(item->exits, 1);
}

TEST_F(ItemBaseTest, FailingConditionKeepsOnceArmed) {
    auto condition = std::make_shared<Switch>();
    // The leading null must be skipped, not taken as a refusal; otherwise the second contact below
    // could not pass.
    item->Conditions = {nullptr, condition};
    item->DeSpawnMode = ItemDeSpawnMode::None;
    item->Init();
    item->OnEnter(probe);
    // A refused contact uses up nothing: neither the counter nor the armed state changes, so the
    // same item can still fire later.
    EXPECT_EQ(item->effects, 0);
    EXPECT_EQ(item->EffectCounter, 0);
    EXPECT_TRUE(item->Active);
    condition->pass = true;
    item->OnEnter(probe);
    EXPECT_EQ(item->effects, 1);
    EXPECT_FALSE(item->Active);
}

// The exception must stay inside the effect call. Vibration, hiding the renderer, switching the
// lists and despawning are still expected on the same contact.
TEST_F(ItemBaseTest, ThrowingEffectIsLoggedAndTheRestRuns) {
    auto controller = Make("Vibration")->AddComponent<VibrationController>();
    // The record of played haptics is shared between tests, so it is emptied before the exact
    // comparison below.
    Engine::Haptics::ClearPlayed();
    item->throwOnEffect = true;
    item->VibrationType = Engine::HapticTypes::HeavyImpact;
    item->DeActiveRender = true;
    auto renderer = Make("Renderer", item->SceneObject());
    item->RendererTrans = renderer->Transform();
    item->Init();
    // Opened after Init, so the single expected error can only come from the contact.
    Engine::Log::Capture log;
    item->OnEnter(probe);
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 matches only at the start of the string, which makes this a prefix
    // check.
    EXPECT_EQ(errors[0].ToUtf8().rfind("On Item Effect\n", 0), 0u) << errors[0].ToUtf8();
    EXPECT_NE(errors[0].ToUtf8().find("boom"), std::string::npos);
    EXPECT_EQ(Engine::Haptics::Played(), std::vector<Engine::HapticTypes>{Engine::HapticTypes::HeavyImpact});
    EXPECT_FALSE(renderer->ActiveSelf());
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(item->SceneObject()->ActiveSelf()) << "despawned";
}

TEST_F(ItemBaseTest, WithoutVibrationControllerTheEffectGoesOn) {
    // The precondition of this test: a controller left over from another test would hide the case
    // being checked.
    ASSERT_FALSE(VibrationController::Instance);
    item->VibrationType = Engine::HapticTypes::HeavyImpact;
    item->Init();
    Engine::Log::Capture log;
    item->OnEnter(probe);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    EXPECT_EQ(item->effects, 1);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(item->SceneObject()->ActiveSelf());
}

TEST_F(ItemBaseTest, ExcludedItemsFallSilent) {
    auto other = Make("Other")->AddComponent<TestItem>();
    // The other item must be armed before the contact. An Init after it would arm the item again
    // and undo the exclusion.
    other->Init();
    item->ExcludeItems = {nullptr, other};
    item->Init();
    item->OnEnter(probe);
    EXPECT_FALSE(other->Active);
    other->OnEnter(probe);
    EXPECT_EQ(other->effects, 0);
}

TEST_F(ItemBaseTest, RenderInstancesFromTheGamePool) {
    auto model = Make("Model");
    // The template itself is inactive, so the active instances below show that taking one from the
    // pool turns it on.
    model->SetActive(false);
    auto renderer = Make("Renderer", item->SceneObject());
    item->RendererTrans = renderer->Transform();
    item->RenderTemplates = {model, nullptr};
    item->RenderRandomTemplates = {model};
    item->Init();
    // One instance comes from RenderTemplates, whose null is skipped, and one from the random
    // list, which has a single candidate and so a certain outcome.
    ASSERT_EQ(item->RenderInstanceList.size(), 2u);
    const auto first = item->RenderInstanceList;
    for (const auto& ins : first) {
        EXPECT_EQ(ins->Transform()->Parent(), renderer->Transform());
        EXPECT_TRUE(ins->ActiveSelf());
    }
    // An instance moved elsewhere is not taken back by the next run.
    first[1]->Transform()->SetParent(nullptr, true);
    item->Init();
    // Two children, not three: the returned instance is used again and one new instance replaces
    // the one that was moved away.
    EXPECT_EQ(renderer->Transform()->ChildCount(), 2) << "the first instance went back and served again";
    EXPECT_TRUE(first[1]->ActiveSelf()) << "left alone";
    // Despawning has to switch off the instances as well as disarm the item.
    item->DeSpawn();
    for (const auto& ins : item->RenderInstanceList) EXPECT_FALSE(ins->ActiveSelf());
    EXPECT_FALSE(item->Active);
}

// Real contacts: the filters take the target type and the layer mask; Init binds afresh.
TEST_F(ItemBaseTest, ColliderListenersBindTargetTypeAndLayer) {
    // The fixed step equals the host step used below, so one Host::Step amounts to one physics
    // step.
    Engine::Time::FixedDeltaTime(0.02f);
    auto zone = Make("Zone", item->SceneObject());
    zone->AddComponent<Engine::BoxCollider>()->IsTrigger(true);
    // Bit 8 of the mask admits layer 8, where the probe is put. The stranger on layer 9 has the
    // right component type, so only the mask can keep it out.
    item->LayerMask = Engine::LayerMask(1 << 8);
    item->EffectMode = ItemEffectMode::Stay;
    item->DeSpawnMode = ItemDeSpawnMode::None;
    item->Init();
    // Called twice on purpose: if Init added listeners without dropping the old ones, a single
    // enter would be counted twice.
    item->Init();
    ASSERT_EQ(item->ColliderListeners.size(), 1u);

    auto body = probe->SceneObject();
    body->Layer(8);
    body->AddComponent<Engine::BoxCollider>();
    body->AddComponent<Engine::Rigidbody>()->IsKinematic(true);
    auto stranger = Make("Stranger");
    stranger->Layer(9);
    stranger->AddComponent<Probe>();
    stranger->AddComponent<Engine::BoxCollider>();
    stranger->AddComponent<Engine::Rigidbody>()->IsKinematic(true);
    // 60 steps of 0.02 s are 1.2 s of contact, long enough for one stay effect and too short for a
    // second.
    for (int i = 0; i < 60; ++i) Engine::Host::Step(0.02f);
    EXPECT_EQ(item->enters, 1) << "one filter per phase after two Init calls; the stranger's layer is out";
    EXPECT_EQ(item->effects, 2) << "the enter, then one after a second of stay";
    // Moved far outside the zone; the steps that follow let physics notice the lost contact and
    // report the exit.
    body->Transform()->Position(Vector3(50, 0, 0));
    Engine::Host::Step(0.02f);
    Engine::Host::Step(0.02f);
    EXPECT_EQ(item->exits, 1);
}

TEST(ItemCondition, CheckValue) {
    struct Case {
        float value, compare;
        CompareType type;
        bool expected;
    };
    // Equal allows a small tolerance: a difference of about 0.0000005 passes and 0.00001 does not.
    // The strict comparisons reject 3 against 3. The last row casts 9, which matches none of the
    // types used above, and expects false.
    const Case cases[] = {
        {3, 3.0000005f, CompareType::Equal, true},     {3, 3.00001f, CompareType::Equal, false},
        {3, 2, CompareType::Greater, true},            {3, 3, CompareType::Greater, false},
        {3, 3, CompareType::GreaterEqual, true},       {3, 3, CompareType::LessEqual, true},
        {2, 3, CompareType::Less, true},               {3, 3, CompareType::Less, false},
        {3, 3, static_cast<CompareType>(9), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemCondition::CheckValue(c.value, c.compare, c.type), c.expected)
            << c.value << " vs " << c.compare << " type " << static_cast<int>(c.type);
    }
}

TEST_F(ItemBaseTest, LandItemRangeAndRandomPosition) {
    auto landItem = Make("Pile")->AddComponent<TestLandItem>();
    landItem->Position(Vector3(10, 5, 20));
    // Size is the full extent around the position: X runs from 10 - 2 to 10 + 2 and Z from 20 - 1
    // to 20 + 1, edges included. Y plays no part, so a height of 100 still counts as inside.
    landItem->Size = Vector3(4, 0, 2);
    EXPECT_TRUE(landItem->CheckInRange(Vector3(12, 100, 21))) << "on the edge, height ignored";
    EXPECT_TRUE(landItem->CheckInRange(Vector3(8, 0, 19)));
    EXPECT_FALSE(landItem->CheckInRange(Vector3(12.01f, 0, 20)));
    EXPECT_FALSE(landItem->CheckInRange(Vector3(10, 0, 18.99f)));
    landItem->SpawnSize = Vector3(2, 2, 2);
    // The position is random, so it is drawn repeatedly. A SpawnSize of 2 keeps X in 9 to 11 and Z
    // in 19 to 21, while Y comes out as 0 and not as the item's own 5.
    for (int i = 0; i < 20; ++i) {
        const Vector3 p = landItem->GetRandPosition();
        EXPECT_EQ(p.Y, 0.0f);
        EXPECT_GE(p.X, 9.0f);
        EXPECT_LE(p.X, 11.0f);
        EXPECT_GE(p.Z, 19.0f);
        EXPECT_LE(p.Z, 21.0f);
    }
    EXPECT_FALSE(landItem->Data()) << "no land yet";
}

}  // namespace

namespace {

TEST_F(ItemBaseTest, AuthoredItemWithPolymorphicConditions) {
    Engine::Log::Capture log;
    // The text writes enums both ways, by name and as the number 0, and both must load. The $type
    // entry picks the condition's class, and the null entry must keep its place in the list.
    Ref<SceneObject> o = Engine::Detail::AssetLoader::LoadTemplate("Level/Test", R"({"$type": "SceneObject",
        "Components": [{"$type": "ItemShowUI", "EffectMode": "Stay", "DeSpawnMode": 0, "EffectInterval": 0.5,
            "VibrationType": "HeavyImpact", "ItemGroupIndex": 2,
            "Conditions": [{"$type": "PlayerRankCondition", "Type": "LessEqual", "Rank": 3}, null],
            "AnimatorDataList": [{"Target": "Target", "Clip": "Hit", "DefaultClip": "Idle"}]}]})");
    ASSERT_TRUE(o);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    auto show = o->GetComponent<ItemShowUI>();
    ASSERT_TRUE(show);
    EXPECT_EQ(show->EffectMode, ItemEffectMode::Stay);
    EXPECT_EQ(show->DeSpawnMode, ItemDeSpawnMode::None);
    EXPECT_EQ(show->EffectInterval, 0.5f);
    EXPECT_EQ(show->VibrationType, Engine::HapticTypes::HeavyImpact);
    EXPECT_EQ(show->ItemGroupIndex, 2);
    ASSERT_EQ(show->Conditions.size(), 2u);
    auto rank = std::dynamic_pointer_cast<PlayerRankCondition>(show->Conditions[0]);
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->Type, CompareType::LessEqual);
    EXPECT_EQ(rank->Rank, 3);
    EXPECT_FALSE(show->Conditions[1]);
    // The rank condition must refuse a component of another type instead of reading a rank from
    // it.
    EXPECT_FALSE(rank->CheckCondition(probe)) << "not a player";
    ASSERT_EQ(show->AnimatorDataList.size(), 1u);
    EXPECT_EQ(show->AnimatorDataList[0]->Target, ItemAnimatorTargetMode::Target);
    EXPECT_EQ(show->AnimatorDataList[0]->Clip, String("Hit"));
    // The addresses are compared, so this relies on there being one type object per component
    // class.
    EXPECT_EQ(show->TargetType(), &Engine::ComponentTypeOf<Player>());

    // The abstract base cannot stand for a condition.
    Engine::Log::Capture bad;
    // Without a $type the loader has only the declared base class to go by, which cannot be
    // created, so an error is expected in the log.
    Engine::Detail::AssetLoader::LoadTemplate("Level/Bad", R"({"$type": "SceneObject",
        "Components": [{"$type": "ItemShowUI", "Conditions": [{"Rank": 3}]}]})");
    EXPECT_FALSE(bad.Messages(Engine::LogType::Error).empty());
}

}  // namespace

namespace {

TEST_F(ItemBaseTest, PlayerRankConditionComparesTheRank) {
    auto object = Make("Player");
    auto player = object->AddComponent<::Player>();
    // The state is attached by hand because the condition reads the rank through player->State.
    player->State = object->AddComponent<PlayerState>();
    player->State->Rank = 2;
    PlayerRankCondition condition;
    condition.Type = CompareType::Less;
    condition.Rank = 3;
    EXPECT_TRUE(condition.CheckCondition(player));
    condition.Rank = 2;
    EXPECT_FALSE(condition.CheckCondition(player));
    condition.Type = CompareType::Equal;
    EXPECT_TRUE(condition.CheckCondition(player));
}

}  // namespace
