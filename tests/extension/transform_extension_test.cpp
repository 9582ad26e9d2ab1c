/*
 * Exercises the transform helpers on small hierarchies built with the fixture's Make: component
 * access, searching by name, filling a row of children, walking and destroying children, paths,
 * resets and visibility. Most tests set a known placement, call one helper and read the transform
 * back. The child tests run as sequences in which each call depends on the children the previous
 * one left, so their steps cannot be reordered. Destruction takes effect after Step, which ends
 * the frame.
 */
#include "framework/extension/transform_extension.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine_fixture.h"
#include "platform/lang/exceptions.h"
#include "platform/render/camera.h"

namespace {

using namespace Veko::Extension;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

class TransformExtensionTest : public ExtensionTest::EngineFixture {};

TEST_F(TransformExtensionTest, PerAxisSettersReplaceOnlyTheNamedComponents) {
    // Each row pairs a setter with the property it should affect, so one loop can cover world
    // position, local position and local scale.
    struct Case {
        const char* name;
        std::function<Ref<Transform>(const Ref<Transform>&)> set;
        std::function<Vector3(const Transform&)> read;
        Vector3 expected;
    };
    auto position = [](const Transform& t) { return t.Position(); };
    auto local = [](const Transform& t) { return t.LocalPosition(); };
    auto scale = [](const Transform& t) { return t.LocalScale(); };
    const std::vector<Case> cases = {
        {"PositionY", [](auto& t) { return TransformExtension::SetPositionY(t, 5); }, position, {1, 5, 3}},
        {"PositionXZ", [](auto& t) { return TransformExtension::SetPositionXZ(t, 7, 8); }, position, {7, 2, 8}},
        {"LocalPositionX", [](auto& t) { return TransformExtension::SetLocalPositionX(t, -4); }, local, {-4, 2, 3}},
        {"LocalPositionYZ", [](auto& t) { return TransformExtension::SetLocalPositionYZ(t, 0, 9); }, local, {1, 0, 9}},
        {"LocalScaleXY", [](auto& t) { return TransformExtension::SetLocalScaleXY(t, 2, 3); }, scale, {2, 3, 1}},
        {"LocalScaleUniform", [](auto& t) { return TransformExtension::SetLocalScale(t, 2.0f); }, scale, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        // A new transform for each row keeps one setter's result from leaking into the next. It
        // has no parent, so setting the world position to (1, 2, 3) gives the same local position.
        Ref<Transform> t = Make("T");
        t->Position(Vector3(1, 2, 3));
        // The setters hand back the transform they were given, which lets callers chain them.
        EXPECT_EQ(c.set(t), t) << c.name;
        EXPECT_EQ(c.read(*t), c.expected) << c.name;
    }
}

TEST_F(TransformExtensionTest, GettersAndRotationComponents) {
    Ref<Transform> parent = Make("P");
    parent->Position(Vector3(10, 0, 0));
    Ref<Transform> t = Make("T", parent);
    t->LocalPosition(Vector3(1, 2, 3));
    // World X is the parent's 10 plus the local 1, while the local getter below ignores the
    // parent.
    EXPECT_EQ(TransformExtension::GetPositionXZ(t), Vector2(11, 3));
    EXPECT_EQ(TransformExtension::GetLocalPositionYZ(t), Vector2(2, 3));
    EXPECT_FLOAT_EQ(TransformExtension::GetPositionX(t), 11);

    TransformExtension::SetLocalEulerAnglesY(t, 90);
    EXPECT_NEAR(TransformExtension::GetLocalEulerAnglesY(t), 90, 1e-3);
    EXPECT_NEAR(TransformExtension::GetLocalEulerAnglesX(t), 0, 1e-3);

    // The 90 degree turn is undone first, so that X is 0 and W is the one component that changes.
    // Writing 2 leaves a quaternion that is not of unit length, and it is kept as written.
    t->LocalRotation(Engine::Quaternion::Identity());
    TransformExtension::SetLocalRotationW(t, 2);
    EXPECT_FLOAT_EQ(TransformExtension::GetLocalRotationW(t), 2) << "not normalised";
    EXPECT_FLOAT_EQ(TransformExtension::GetLocalRotationX(t), 0);

    EXPECT_THROW(TransformExtension::SetPositionX(nullptr, 1), Engine::NullReferenceException);
}

TEST_F(TransformExtensionTest, FindInAllChildWalksActiveObjectsDepthFirst) {
    Ref<Transform> root = Make("Entity");
    Ref<Transform> holder = Make("Holder", root);
    Ref<Transform> model = Make("ModelRenderer", holder);
    // The fuzzy search accepts a name that contains the text, the plain one needs the whole name:
    // "Renderer" is found inside "ModelRenderer" by the first and missed by the second. The empty
    // text is contained in every name, so the root, tested first, matches it.
    EXPECT_EQ(TransformExtension::FindInAllChildFuzzy(root, "Renderer"), model);
    EXPECT_EQ(TransformExtension::FindInAllChild(root, "Renderer"), nullptr);
    EXPECT_EQ(TransformExtension::FindInAllChild(root, "ModelRenderer"), model);
    EXPECT_EQ(TransformExtension::FindInAllChildFuzzy(root, ""), root);
    EXPECT_EQ(TransformExtension::FindInAllChildFuzzy(model, "Model"), model) << "itself before any child";
    EXPECT_EQ(TransformExtension::FindInAllChildFuzzy(root, "renderer"), nullptr) << "ordinal, case counts";

    // Model's own active flag is untouched, but an inactive parent hides the whole branch from the
    // search. The third argument, when true, lets the search enter it.
    holder->SceneObject()->SetActive(false);
    EXPECT_EQ(TransformExtension::FindInAllChildFuzzy(root, "Renderer"), nullptr);
    EXPECT_EQ(TransformExtension::FindInAllChildFuzzy(root, "Renderer", true), model);

    // A null name is treated differently by the two searches: the fuzzy one throws, the exact one
    // finds nothing. Only the fuzzy one accepts the empty text as a match for everything, as shown
    // above.
    EXPECT_THROW(TransformExtension::FindInAllChildFuzzy(root, Engine::String()), Engine::ArgumentNullException);
    EXPECT_EQ(TransformExtension::FindInAllChild(root, Engine::String()), nullptr);
}

TEST_F(TransformExtensionTest, UpdateChildReusesCopiesAndHidesChildren) {
    Ref<Transform> row = Make("Row");
    // The first child serves as the template for copies. With no child there is nothing to copy,
    // so the call does nothing even though two are asked for.
    TransformExtension::UpdateChild(row, 2, [](int32_t, const Ref<Transform>&) { FAIL() << "no template"; });
    EXPECT_EQ(row->ChildCount(), 0);

    Ref<Transform> first = Make("Item", row);
    first->LocalPosition(Vector3(1, 0, 0));
    std::vector<int32_t> indexes;
    std::vector<Ref<Transform>> seen;
    auto record = [&](int32_t i, const Ref<Transform>& child) {
        indexes.push_back(i);
        seen.push_back(child);
    };
    // One child exists and three are wanted, so two copies are added. The callback runs once per
    // wanted child in index order, beginning with the template itself.
    TransformExtension::UpdateChild(row, 3, record);
    EXPECT_EQ(indexes, (std::vector<int32_t>{0, 1, 2}));
    ASSERT_EQ(row->ChildCount(), 3);
    EXPECT_EQ(seen[0], first);
    EXPECT_EQ(seen[2], row->GetChild(2));
    EXPECT_EQ(row->GetChild(2)->LocalPosition(), Vector3(1, 0, 0)) << "copies keep the template's local placement";

    indexes.clear();
    // Surplus children are switched off, not destroyed, so the count stays 3 and a later call can
    // use them again.
    TransformExtension::UpdateChild(row, 1, record);
    EXPECT_EQ(indexes, (std::vector<int32_t>{0}));
    EXPECT_EQ(row->ChildCount(), 3);
    EXPECT_TRUE(row->GetChild(0)->SceneObject()->ActiveSelf());
    EXPECT_FALSE(row->GetChild(1)->SceneObject()->ActiveSelf());
    EXPECT_FALSE(row->GetChild(2)->SceneObject()->ActiveSelf());

    // A count of 0 hides the template as well. The next call therefore wakes three hidden children
    // and makes the fourth from an inactive template, which would stay invisible if the copy were
    // not activated.
    TransformExtension::UpdateChild(row, 0, record);
    EXPECT_FALSE(first->SceneObject()->ActiveSelf());
    indexes.clear();
    TransformExtension::UpdateChild(row, 4, record);
    EXPECT_EQ(indexes, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(row->ChildCount(), 4);
    EXPECT_TRUE(row->GetChild(3)->SceneObject()->ActiveSelf()) << "a copy of an inactive template is activated";
}

TEST_F(TransformExtensionTest, ChildWalksAndDestruction) {
    Ref<Transform> parent = Make("P");
    Make("A", parent);
    Make("B", parent);
    Make("C", parent);
    std::vector<Engine::String> order;
    // Children are visited from last to first, and the parent is returned. A null parent is
    // returned as null without the callback being run.
    EXPECT_EQ(TransformExtension::ForeachChild(parent, [&order](const Ref<Transform>& c) { order.push_back(c->SceneObject()->Name()); }), parent);
    EXPECT_EQ(order, (std::vector<Engine::String>{"C", "B", "A"}));
    EXPECT_EQ(TransformExtension::ForeachChild(nullptr, [](const Ref<Transform>&) { FAIL(); }), nullptr);
    EXPECT_EQ(TransformExtension::GetChilds<Transform>(parent).size(), 3u);

    // The children are still attached until the frame ends, so code that counts or adds children
    // right after this call sees the old ones too.
    TransformExtension::DestroyAllChild(parent);
    EXPECT_EQ(parent->ChildCount(), 3) << "destruction waits for the end of the frame";
    Step();
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(TransformExtensionTest, PathRootDepth) {
    Ref<Transform> a = Make("A");
    Ref<Transform> b = Make("B", a);
    Ref<Transform> c = Make("C", b);
    // A path starts with a slash and lists names from the root down. Depth counts ancestors, so C
    // under B under A has depth 2 and a root has 0.
    EXPECT_EQ(TransformExtension::Path(c), Engine::String("/A/B/C"));
    EXPECT_EQ(TransformExtension::Path(a), Engine::String("/A"));
    EXPECT_EQ(TransformExtension::Root(c), a);
    EXPECT_EQ(TransformExtension::Root(a), a);
    EXPECT_EQ(TransformExtension::Depth(c), 2);
    EXPECT_EQ(TransformExtension::Depth(a), 0);
}

TEST_F(TransformExtensionTest, ResetsCopiesAndScaleCancelling) {
    Ref<Transform> parent = Make("P");
    parent->Position(Vector3(5, 5, 5));
    parent->LocalScale(Vector3(2, 4, 1));
    Ref<Transform> t = Make("T");
    t->Position(Vector3(1, 2, 3));
    t->LocalScale(Vector3(3, 3, 3));
    // The old world placement (1, 2, 3) is given up: with local position zero the object lands on
    // its parent at (5, 5, 5), and its scale of 3 returns to one.
    TransformExtension::SetParentAndResetLocal(t, parent);
    EXPECT_EQ(t->Position(), Vector3(5, 5, 5));
    EXPECT_EQ(t->LocalScale(), Vector3::One());

    // The result is the reciprocal of the parent's scale (2, 4, 1), component by component: 1/2,
    // 1/4 and 1.
    EXPECT_EQ(TransformExtension::CounteractLocalScale(t), Vector3(0.5f, 0.25f, 1));
    // The transform passed here has no parent, so there is nothing to cancel and the given scale
    // comes back unchanged.
    EXPECT_EQ(TransformExtension::CounteractLocalScaleRecursion(parent, Vector3(3, 3, 3)), Vector3(3, 3, 3));

    // The offset and scaled parent makes local and world values differ: local (1, 0, 0) is world
    // (7, 5, 5), from 5 + 2 * 1 on X. A copy in the wrong space would therefore show.
    Ref<Transform> source = Make("S", parent);
    source->LocalPosition(Vector3(1, 0, 0));
    source->LocalRotation(Engine::Quaternion::Euler(0, 90, 0));
    source->LocalScale(Vector3(7, 7, 7));
    Ref<Transform> local = Make("L");
    TransformExtension::CopyTrans(local, source, false);
    EXPECT_EQ(local->LocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(local->LocalScale(), Vector3(7, 7, 7));
    Ref<Transform> world = Make("W");
    // With true the world position and rotation are copied, with false the local ones. Neither
    // target has a parent, so what was written can be read back directly.
    TransformExtension::CopyTrans(world, source, true);
    EXPECT_EQ(world->Position(), source->Position());
    EXPECT_EQ(world->Rotation(), source->Rotation());
    EXPECT_EQ(world->LocalScale(), Vector3(7, 7, 7)) << "the scale is always the local one";

    TransformExtension::Reset(world);
    EXPECT_EQ(world->Position(), Vector3::Zero());
    EXPECT_EQ(world->LocalScale(), Vector3::One());
}

TEST_F(TransformExtensionTest, IsInViewNeedsThePointInFront) {
    Ref<Engine::Camera> camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    Ref<Transform> ahead = Make("Ahead");
    // The camera stands at the origin looking along positive Z. The point behind lies on the same
    // axis, so its depth has to be checked, not just its place on the screen. The last point is in
    // front but far outside the view to the side.
    ahead->Position(Vector3(0, 0, 5));
    Ref<Transform> behind = Make("Behind");
    behind->Position(Vector3(0, 0, -5));
    Ref<Transform> aside = Make("Aside");
    aside->Position(Vector3(100, 0, 5));
    EXPECT_TRUE(TransformExtension::IsInView(ahead, camera));
    EXPECT_FALSE(TransformExtension::IsInView(behind, camera));
    EXPECT_FALSE(TransformExtension::IsInView(aside, camera));
}

}  // namespace
