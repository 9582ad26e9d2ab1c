/*
 * Checks a prop that swaps its intact model for a set of fragments and pushes them apart. Creation
 * records each fragment's resting pose, body and collider; Init hides the fragments in that pose,
 * and the first contact breaks the prop, after which each fragment hides on its own delay of 3 to
 * 6 s. Init may run again at any time and has to cancel pending hiding. With breaking disabled,
 * the authored objects stay untouched.
 */
#include "game/items/item_breakable.h"

#include <gtest/gtest.h>

#include "framework/runtime/util/rand_util.h"
#include "platform/render/mesh_renderer.h"
#include "tests/game/items/catalogue_fixture.h"

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

constexpr int kFragments = 6;

// Supplies a player to drive into the prop and a builder for props with known geometry, so the
// expected poses and push directions can be worked out by hand.
class ItemBreakableTest : public CatalogueTest::CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        // The hiding delays are random; a fixed seed makes them the same on every run.
        Veko::Util::RandUtil::SetRandSeed(7);
        player = SpawnPlayer();
    }
    void TearDown() override {
        // The seed is shared state, so it is released here to keep it from carrying over into
        // other tests.
        Veko::Util::RandUtil::ResetRandSeed();
        CatalogueFixture::TearDown();
    }

    // An intact model and six cube fragments in a row; the first brings its own body.
    Ref<ItemBreakable> Prop(bool enableBreak) {
        // The children and lists are filled in the callback because BrokenDatas is recorded when
        // the item is created, before any Init.
        return MakeItem<ItemBreakable>("Prop", [&](ItemBreakable& b) {
            b.EnableBreak = enableBreak;
            b.ExplodeForce = 500.0f;
            // Half a unit below the prop, while the fragments sit half a unit above it, so the
            // blast lifts them.
            b.ExplodeCenter = Vector3(0, -0.5f, 0);
            b.ExplodeRange = 10.0f;
            b.DeSpawnMode = ItemDeSpawnMode::None;
            auto normal = Make("Normal", b.SceneObject());
            auto broken = Make("Broken", b.SceneObject());
            b.NormalTrans = normal->Transform();
            b.BrokenTrans = broken->Transform();
            for (int i = 0; i < kFragments; ++i) {
                auto f = Make("Fragment", broken);
                // X runs from -2.5 to 2.5 in whole steps and never hits 0, so each fragment has a
                // clear side to be pushed to.
                f->Transform()->LocalPosition(Vector3(static_cast<float>(i) - 2.5f, 0.5f, 0));
                f->Transform()->LocalEulerAngles(Vector3(0, 10.0f * static_cast<float>(i), 0));
                f->AddComponent<Engine::MeshFilter>()->Primitive(static_cast<int32_t>(Engine::PrimitiveType::Cube));
                f->AddComponent<Engine::MeshRenderer>();
                // Only fragment 0 brings a body. That lets the creation test tell a body that was
                // kept from one that was added.
                if (i == 0) ownBody = f->AddComponent<Engine::Rigidbody>();
                b.BrokenList.push_back(f->Transform());
            }
            // The trailing null stands for an unassigned slot, which creation must skip.
            b.BrokenList.push_back(nullptr);
        });
    }
    static std::vector<Ref<SceneObject>> Fragments(const Ref<ItemBreakable>& prop) {
        std::vector<Ref<SceneObject>> out;
        for (const auto& t : prop->BrokenList)
            if (t) out.push_back(t->SceneObject());
        return out;
    }
    // Reads each fragment's own flag, not its visibility through the parent, so a count of 0 means
    // the fragments themselves were switched off.
    static int Shown(const Ref<ItemBreakable>& prop) {
        int n = 0;
        for (const auto& f : Fragments(prop)) n += f->ActiveSelf() ? 1 : 0;
        return n;
    }

    Ref<Player> player;
    Ref<Engine::Rigidbody> ownBody;
};

TEST_F(ItemBreakableTest, CreationRecordsEachFragmentWithABodyAndAConvexHullOfItsMesh) {
    auto prop = Prop(true);
    ASSERT_EQ(prop->BrokenDatas.size(), static_cast<size_t>(kFragments)) << "null entries are skipped";
    EXPECT_EQ(prop->BrokenDatas[0]->Rigidbody, ownBody) << "a fragment's own body is kept";
    for (int i = 0; i < kFragments; ++i) {
        const auto& data = *prop->BrokenDatas[static_cast<size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(data.Transform, prop->BrokenList[static_cast<size_t>(i)]);
        ASSERT_TRUE(data.Rigidbody);
        ASSERT_TRUE(data.MeshCollider);
        EXPECT_EQ(data.Rigidbody->SceneObject(), data.Transform->SceneObject());
        EXPECT_TRUE(data.MeshCollider->Convex());
        const auto mesh = data.Transform->SceneObject()->GetComponent<Engine::MeshFilter>()->SharedMesh();
        // The hull must be built from the fragment's own mesh, so its points are compared with the
        // mesh's vertices.
        EXPECT_EQ(data.MeshCollider->Points(), mesh->Vertices());
        // The recorded pose is local to the broken root. Angles are compared with a tolerance,
        // because rotations do not convert back to exactly the same numbers.
        EXPECT_EQ(data.Position, Vector3(static_cast<float>(i) - 2.5f, 0.5f, 0));
        EXPECT_NEAR(data.EulerAngle.Y, 10.0f * static_cast<float>(i), 1e-3f);
    }
}

TEST_F(ItemBreakableTest, BreaksOnceAndItsFragmentsHideThreeToSixSecondsLater) {
    auto prop = Prop(true);
    prop->Init();
    EXPECT_TRUE(prop->NormalTrans->SceneObject()->ActiveSelf());
    EXPECT_FALSE(prop->BrokenTrans->SceneObject()->ActiveSelf());
    EXPECT_EQ(Shown(prop), 0);

    prop->OnEnter(player);
    EXPECT_TRUE(prop->IsBroken);
    EXPECT_FALSE(prop->NormalTrans->SceneObject()->ActiveSelf());
    EXPECT_TRUE(prop->BrokenTrans->SceneObject()->ActiveSelf());
    EXPECT_EQ(Shown(prop), kFragments);
    // The push shows up as velocity only after a physics step.
    Physics();
    const Vector3 center = prop->Position() + prop->ExplodeCenter;
    for (const auto& data : prop->BrokenDatas) {
        const Vector3 away = data->Transform->Position() - center;
        // The product is positive only when velocity and offset have the same sign, so one check
        // serves the fragments on both sides.
        EXPECT_GT(data->Rigidbody->Velocity().X * away.X, 0.0f) << "pushed away from the centre";
        EXPECT_GT(data->Rigidbody->Velocity().Y, 0.0f) << "the centre lies below the fragments";
    }

    // A second break does nothing.
    prop->NormalTrans->SceneObject()->SetActive(true);
    prop->Explode();
    EXPECT_TRUE(prop->NormalTrans->SceneObject()->ActiveSelf());

    // 29 steps of 0.1 s reach 2.9 s, just short of the earliest hiding. The 32 steps further down
    // bring the total to 6.1 s, just past the latest.
    Step(29, 0.1f);
    EXPECT_EQ(Shown(prop), kFragments) << "none hides before 3 s";
    Step(32, 0.1f);
    EXPECT_EQ(Shown(prop), 0) << "all are hidden by 6 s";
}

TEST_F(ItemBreakableTest, InitRestoresTheFragmentsAtRestAndCancelsTheirPendingHiding) {
    auto prop = Prop(true);
    prop->Init();
    prop->OnEnter(player);
    // One second in, the fragments are flying and none has hidden yet, so their hiding is still
    // pending when Init runs.
    Step(10, 0.1f);
    prop->Init();
    EXPECT_FALSE(prop->IsBroken);
    EXPECT_TRUE(prop->NormalTrans->SceneObject()->ActiveSelf());
    EXPECT_FALSE(prop->BrokenTrans->SceneObject()->ActiveSelf());
    for (const auto& data : prop->BrokenDatas) {
        EXPECT_FALSE(data->Transform->SceneObject()->ActiveSelf());
        EXPECT_EQ(data->Transform->LocalPosition(), data->Position);
        EXPECT_NEAR(data->Transform->LocalEulerAngles().Y, data->EulerAngle.Y, 1e-3f);
        // A leftover velocity would carry the fragment away as soon as it is shown again.
        EXPECT_EQ(data->Rigidbody->Velocity(), Vector3::Zero());
    }

    prop->OnEnter(player);
    EXPECT_TRUE(prop->IsBroken);
    // 2.9 s after the second break is 3.9 s after the first. Hiding left over from the first break
    // and due between 3 and 3.9 s would lower the count here.
    Step(29, 0.1f);
    EXPECT_EQ(Shown(prop), kFragments) << "the first break's hiding was cancelled";
}

TEST_F(ItemBreakableTest, WithoutEnableBreakNothingChanges) {
    auto prop = Prop(false);
    prop->Init();
    EXPECT_TRUE(prop->NormalTrans->SceneObject()->ActiveSelf());
    // With breaking disabled, Init must not hide the broken root either; both models stay as they
    // were set up.
    EXPECT_TRUE(prop->BrokenTrans->SceneObject()->ActiveSelf()) << "as authored";
    EXPECT_EQ(Shown(prop), kFragments);
    prop->OnEnter(player);
    EXPECT_FALSE(prop->IsBroken);
    EXPECT_TRUE(prop->NormalTrans->SceneObject()->ActiveSelf());
    // 7 s is beyond the longest hiding delay, so nothing may have been scheduled.
    Step(70, 0.1f);
    EXPECT_EQ(Shown(prop), kFragments);
}

TEST_F(ItemBreakableTest, AutoCacheCollectsTheMeshRenderersUnderTheBrokenRoot) {
    auto prop = Prop(true);
    // Emptied first, so the entries counted below come from the search under the broken root and
    // not from the builder.
    prop->BrokenList.clear();
    auto extra = Make("Hidden", prop->BrokenTrans->SceneObject());
    extra->AddComponent<Engine::MeshRenderer>();
    extra->SetActive(false);
    prop->AutoCache();
    ASSERT_EQ(prop->BrokenList.size(), static_cast<size_t>(kFragments + 1)) << "inactive ones included";
    EXPECT_EQ(prop->BrokenList.back(), extra->Transform());
    // The added object had no body or collider of its own, so collecting it must also prepare it
    // like the other fragments.
    EXPECT_TRUE(extra->GetComponent<Engine::Rigidbody>());
    ASSERT_TRUE(extra->GetComponent<Engine::MeshCollider>());
    EXPECT_TRUE(extra->GetComponent<Engine::MeshCollider>()->Convex());
}

}  // namespace
