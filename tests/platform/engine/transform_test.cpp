/*
 * Exercises the transform hierarchy through live scene objects: world and local placement,
 * parenting, sibling and root order, movement, and the swap of a plain transform for a rect
 * transform. Make builds each node and ExpectNear absorbs the float error of chained rotations and
 * scales. The order checks read names back through the public child and root lists, so they see
 * what other callers would see.
 */
#include <gmock/gmock.h>

#include "engine_fixture.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/engine/rect_transform.h"
#include "platform/math/matrix4x4.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Transforms : public EngineTest::EngineFixture {};

// Parents with false, so the new node keeps its local values and its world placement follows from
// the parent. With an empty parent the node stays a scene root.
Ref<Transform> Make(const char* name, const Ref<Transform>& parent = Ref<Transform>()) {
    Ref<Transform> t = SceneObject::Create(name)->Transform();
    if (parent) t->SetParent(parent, false);
    return t;
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.X, expected.X, 1e-4f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-4f);
    EXPECT_NEAR(actual.Z, expected.Z, 1e-4f);
}

TEST_F(Transforms, WorldPlacementComposesParentTranslationRotationAndScale) {
    Ref<Transform> parent = Make("P");
    parent->Position(Vector3(10, 0, 0));
    parent->Rotation(Quaternion::Euler(0, 90, 0));  // local +z points to world +x
    parent->LocalScale(Vector3(2, 2, 2));
    Ref<Transform> child = Make("C", parent);
    child->LocalPosition(Vector3(0, 0, 1));
    // Scale, rotation and translation apply in that order: (0, 0, 1) doubles to (0, 0, 2), the 90
    // degree yaw turns it to (2, 0, 0), and the parent's (10, 0, 0) brings it to 12.
    ExpectNear(child->Position(), Vector3(12, 0, 0));
    ExpectNear(child->Forward(), Vector3(1, 0, 0));
    ExpectNear(child->LossyScale(), Vector3(2, 2, 2));
    ExpectNear(parent->TransformPoint(Vector3(0, 0, 1)), Vector3(12, 0, 0));
    ExpectNear(parent->InverseTransformPoint(Vector3(12, 0, 0)), Vector3(0, 0, 1));
    // A direction is only rotated and keeps its length of 1, while a vector is also scaled and
    // comes out as 2. Neither takes in the parent's position.
    ExpectNear(parent->TransformDirection(Vector3(0, 0, 1)), Vector3(1, 0, 0));
    ExpectNear(parent->TransformVector(Vector3(0, 0, 1)), Vector3(2, 0, 0));
    ExpectNear(parent->InverseTransformVector(Vector3(2, 0, 0)), Vector3(0, 0, 1));
    ExpectNear(parent->InverseTransformDirection(Vector3(1, 0, 0)), Vector3(0, 0, 1));
    ExpectNear(parent->LocalToWorldMatrix().MultiplyPoint(Vector3(0, 0, 1)), Vector3(12, 0, 0));
    ExpectNear(parent->WorldToLocalMatrix().MultiplyPoint(Vector3(12, 0, 0)), Vector3(0, 0, 1));

    // Setting world values writes the matching local ones; the cache follows parent changes.
    child->Position(Vector3(10, 4, 0));
    // The world offset from the parent is (0, 4, 0). The yaw leaves y alone and the scale of 2
    // halves it.
    ExpectNear(child->LocalPosition(), Vector3(0, 2, 0));
    parent->Position(Vector3(0, 0, 0));
    // Only the parent moved, so the local y of 2 still scales to 4, now measured from the origin.
    ExpectNear(child->Position(), Vector3(0, 4, 0));
}

TEST_F(Transforms, SetParentKeepsWorldPlacementOrLocalValues) {
    Ref<Transform> parent = Make("P");
    parent->Position(Vector3(5, 0, 0));
    parent->LocalScale(Vector3(2, 1, 1));
    Ref<Transform> a = Make("A");
    a->Position(Vector3(7, 0, 0));
    a->SetParent(parent, true);
    ExpectNear(a->Position(), Vector3(7, 0, 0));
    // Keeping the world placement means solving for new local values: x is (7 - 5) / 2 = 1, and a
    // world scale of 1 under a parent scale of 2 becomes 0.5.
    ExpectNear(a->LocalPosition(), Vector3(1, 0, 0));
    ExpectNear(a->LocalScale(), Vector3(0.5f, 1, 1));
    Ref<Transform> b = Make("B");
    b->Position(Vector3(7, 0, 0));
    b->SetParent(parent, false);
    ExpectNear(b->LocalPosition(), Vector3(7, 0, 0));
    // Here the local 7 is read anew under the parent: 5 + 2 * 7 = 19.
    ExpectNear(b->Position(), Vector3(19, 0, 0));

    Log::Capture capture;
    // This would close a loop in the hierarchy, so the call is refused with one logged error and
    // parent stays a root.
    parent->SetParent(a);  // a is a child of parent
    EXPECT_FALSE(parent->Parent());
    EXPECT_EQ(capture.Messages(LogType::Error).size(), 1u);
    EXPECT_TRUE(a->IsChildOf(parent));
    // A transform counts as a child of itself.
    EXPECT_TRUE(parent->IsChildOf(parent));
    EXPECT_FALSE(parent->IsChildOf(a));
    EXPECT_EQ(a->Root(), parent);
}

TEST_F(Transforms, ChildrenKeepTheirOrder) {
    Ref<Transform> p = Make("P");
    Ref<Transform> a = Make("A", p);
    Ref<Transform> b = Make("B", p);
    Ref<Transform> c = Make("C", p);
    auto names = [&] {
        std::vector<std::string> out;
        for (int32_t i = 0; i < p->ChildCount(); ++i) out.push_back(p->GetChild(i)->SceneObject()->Name().ToUtf8());
        return out;
    };
    c->SetAsFirstSibling();
    EXPECT_THAT(names(), ElementsAre("C", "A", "B"));
    // An index past the end is clamped to the last place.
    c->SetSiblingIndex(99);
    EXPECT_THAT(names(), ElementsAre("A", "B", "C"));
    b->SetSiblingIndex(0);
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    a->SetAsLastSibling();
    EXPECT_THAT(names(), ElementsAre("B", "C", "A"));
    // Reading is stricter than moving: with three children the valid indices are 0 to 2, and 3
    // throws.
    EXPECT_THROW(p->GetChild(3), ArgumentOutOfRangeException);

    Ref<Transform> deep = Make("Deep", a);
    // The path is walked one name per level, and a step without a match gives an empty reference.
    EXPECT_EQ(p->Find("A/Deep"), deep);
    EXPECT_FALSE(p->Find("A/Nope"));
    deep->SceneObject()->SetActive(false);
    EXPECT_EQ(p->Find("A/Deep"), deep) << "inactive children are found";

    p->DetachChildren();
    EXPECT_EQ(p->ChildCount(), 0);
    EXPECT_FALSE(a->Parent());
    // The four roots are P and its three former children. Deep stays under A and is not counted.
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 4);
}

// Removed objects leave the lists at once for every reader; the rest keep their order and indices.
TEST_F(Transforms, RemovalsKeepTheOrderOfWhatStays) {
    Ref<Transform> p = Make("P");
    std::vector<Ref<Transform>> kids;
    for (const char* name : {"A", "B", "C", "D", "E"}) kids.push_back(Make(name, p));
    auto names = [&] {
        std::vector<std::string> out;
        for (int32_t i = 0; i < p->ChildCount(); ++i) out.push_back(p->GetChild(i)->SceneObject()->Name().ToUtf8());
        return out;
    };
    kids[1]->SetParent(Ref<Transform>(), false);  // B leaves
    Object::DestroyImmediate(kids[3]->SceneObject());  // D goes
    EXPECT_EQ(p->ChildCount(), 3);
    // E began at index 4, and the two removals in front of it bring it to 2.
    EXPECT_EQ(kids[4]->GetSiblingIndex(), 2);
    EXPECT_THAT(names(), ElementsAre("A", "C", "E"));
    kids[0]->SetParent(Ref<Transform>(), false);
    kids[4]->SetAsFirstSibling();
    EXPECT_THAT(names(), ElementsAre("E", "C"));
    // B is appended at the end; its earlier index of 1 is not remembered.
    kids[1]->SetParent(p, false);
    EXPECT_THAT(names(), ElementsAre("E", "C", "B"));

    // Roots: P, then B and A left it (B came back under P).
    Scene scene = SceneManager::GetActiveScene();
    auto roots = [&] {
        std::vector<std::string> out;
        for (const auto& r : scene.GetRootSceneObjects()) out.push_back(r->Name().ToUtf8());
        return out;
    };
    EXPECT_THAT(roots(), ElementsAre("P", "A"));
    Ref<Transform> q = Make("Q");
    // The children of P go with it instead of becoming roots, so A and Q remain and Q moves from
    // index 2 to 1.
    Object::DestroyImmediate(p->SceneObject());
    EXPECT_EQ(scene.RootCount(), 2);
    EXPECT_EQ(q->GetSiblingIndex(), 1);
    EXPECT_THAT(roots(), ElementsAre("A", "Q"));
    q->SetAsFirstSibling();
    EXPECT_THAT(roots(), ElementsAre("Q", "A"));
}

TEST_F(Transforms, MovementHelpers) {
    Ref<Transform> t = Make("T");
    t->Rotation(Quaternion::Euler(0, 90, 0));
    t->Translate(Vector3(0, 0, 1));  // local forward = world +x
    ExpectNear(t->Position(), Vector3(1, 0, 0));
    t->Translate(Vector3(0, 0, 1), Space::World);
    ExpectNear(t->Position(), Vector3(1, 0, 1));

    // Rotates about the local axes by default, so the yaw grows from 90 to 180 degrees and forward
    // turns to -z.
    t->Rotate(Vector3(0, 90, 0));
    ExpectNear(t->Forward(), Vector3(0, 0, -1));
    t->Rotate(Vector3::Up(), -180.0f, Space::World);
    ExpectNear(t->Forward(), Vector3(0, 0, 1));

    Ref<Transform> orbit = Make("O");
    orbit->Position(Vector3(1, 0, 0));
    orbit->RotateAround(Vector3::Zero(), Vector3::Up(), 90.0f);
    // A positive angle about up carries +z to +x and +x to -z, so a quarter turn from (1, 0, 0)
    // ends at (0, 0, -1).
    ExpectNear(orbit->Position(), Vector3(0, 0, -1));

    orbit->LookAt(Vector3(0, 0, 5));
    ExpectNear(orbit->Forward(), Vector3(0, 0, 1));
    orbit->Forward(Vector3(1, 0, 0));
    ExpectNear(orbit->Right(), Vector3(0, 0, -1));
    orbit->Up(Vector3(0, 0, 1));
    ExpectNear(orbit->Up(), Vector3(0, 0, 1));
}

TEST_F(Transforms, HasChangedIsSetOnTheSubtree) {
    Ref<Transform> p = Make("P");
    Ref<Transform> c = Make("C", p);
    // Both flags are cleared first, so that only the move below can set them.
    p->HasChanged(false);
    c->HasChanged(false);
    p->LocalPosition(Vector3(1, 0, 0));
    EXPECT_TRUE(p->HasChanged());
    // The child's local values did not change, but its world placement did, and that is enough to
    // set its flag.
    EXPECT_TRUE(c->HasChanged());
}

TEST_F(Transforms, RectTransformReplacesTheTransformAndKeepsItsPlace) {
    Ref<Transform> parent = Make("Canvas");
    Ref<SceneObject> o = SceneObject::Create("Panel");
    Ref<Transform> old = o->Transform();
    old->SetParent(parent);
    old->LocalPosition(Vector3(1, 2, 3));
    Ref<Transform> kid = Make("Kid", old);
    // The swap happens inside AddComponent: the old handle goes empty, while the parent link, the
    // child links and the local position carry over.
    Ref<RectTransform> rect = o->AddComponent<RectTransform>();
    ASSERT_TRUE(rect);
    EXPECT_FALSE(old) << "the plain transform is gone";
    EXPECT_EQ(o->Transform(), rect);
    EXPECT_EQ(rect->Parent(), parent);
    EXPECT_EQ(kid->Parent(), rect);
    EXPECT_EQ(parent->GetChild(0), rect);
    ExpectNear(rect->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_THROW(o->AddComponent<RectTransform>(), InvalidOperationException);

    // Offsets and the rectangle under a rect parent.
    Ref<RectTransform> canvas = parent->SceneObject()->AddComponent<RectTransform>();
    canvas->SizeDelta(Vector2(200, 100));
    rect->AnchorMin(Vector2(0, 0));
    rect->AnchorMax(Vector2(1, 1));
    rect->SizeDelta(Vector2(-20, -10));
    // The size is the part of the parent spanned by the anchors plus SizeDelta: 200 - 20 = 180 and
    // 100 - 10 = 90. X is -90 because the rectangle is measured from a pivot in its middle.
    EXPECT_FLOAT_EQ(rect->Rect().Width(), 180.0f);
    EXPECT_FLOAT_EQ(rect->Rect().Height(), 90.0f);
    EXPECT_FLOAT_EQ(rect->Rect().X(), -90.0f);
    // The size delta of (-20, -10) is split around the centred pivot, which puts the upper corner
    // at (-10, -5). Moving the lower corner has to change size and position together to hold it
    // there.
    rect->OffsetMin(Vector2(5, 5));
    EXPECT_EQ(rect->OffsetMin(), Vector2(5, 5));
    EXPECT_EQ(rect->OffsetMax(), Vector2(-10, -5)) << "the upper corner stays";

    Ref<SceneObject> clone = Object::Instantiate(o);
    Ref<RectTransform> cloned = clone->Transform().As<RectTransform>();
    ASSERT_TRUE(cloned);
    EXPECT_EQ(cloned->SizeDelta(), rect->SizeDelta());
    EXPECT_EQ(cloned->AnchorMax(), Vector2(1, 1));
}

struct IPoke {
    virtual ~IPoke() = default;
    virtual void Poke() = 0;
};
class Pokeable : public ScriptComponent, public IPoke {
public:
    int Pokes = 0;
    void Poke() override { ++Pokes; }
};

TEST_F(Transforms, ReceiversAreFoundByInterface) {
    Ref<SceneObject> o = SceneObject::Create("O");
    Ref<Pokeable> a = o->AddComponent<Pokeable>();
    Ref<Pokeable> b = o->AddComponent<Pokeable>();
    // The walk has to cope with a callback that destroys a receiver it has not reached yet, so the
    // list it started from cannot be relied on.
    o->ForEachReceiver<IPoke>([&](IPoke& r) {
        r.Poke();
        Object::DestroyImmediate(b);  // removed while walking: skipped
    });
    EXPECT_EQ(a->Pokes, 1);
    EXPECT_FALSE(b);
    Ref<IPoke> asInterface = o->GetComponent<IPoke>();
    // With b gone, a is the one component left on the object that implements the interface.
    EXPECT_EQ(asInterface, a.Get());
}

}  // namespace
