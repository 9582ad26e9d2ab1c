/*
 * Runs the typed overlap and raycast helpers against a small started scene and checks which
 * components come back, in what order and how often. The tests place colliders at chosen points,
 * ask for a component type and compare the names of the objects that own the results. A collider
 * stands for the component on its own object or on the nearest ancestor that has one. When nothing
 * is found, the single forms give a null reference, the counted forms give no value, and
 * OverlapSphere gives an empty list.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "framework/runtime/util/physics2d_util.h"
#include "framework/runtime/util/physics_util.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/script_component.h"
#include "platform/engine/transform.h"
#include "platform/math/layer_mask.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/sphere_collider.h"

using namespace Engine;
namespace PU = Veko::Util::PhysicsUtil;
namespace P2U = Veko::Util::Physics2DUtil;

namespace {

// Both component types are empty, because the queries tell them apart by type alone.
class Pickup : public ScriptComponent {};
class Marker : public ScriptComponent {};

class PhysicsUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The host is reset before it is started, so objects left from earlier code cannot turn up
        // in a query.
        Host::Reset();
        Host::Start();
    }
    void TearDown() override { Host::Reset(); }

    // The parent is set before the position, so attaching the object cannot shift it after it has
    // been placed.
    static Ref<SceneObject> Object(const char* name, Vector3 position, const Ref<SceneObject>& parent = nullptr) {
        Ref<SceneObject> o = SceneObject::Create(name);
        if (parent) o->Transform()->SetParent(parent->Transform(), false);
        o->Transform()->Position(position);
        return o;
    }
    // With pickup false the object has a collider but nothing for a Pickup query to return. The
    // collider keeps its default radius of 0.5, which the raycast tests rely on.
    static Ref<SceneObject> Sphere(const char* name, Vector3 position, bool pickup = true) {
        Ref<SceneObject> o = Object(name, position);
        o->AddComponent<SphereCollider>();
        if (pickup) o->AddComponent<Pickup>();
        return o;
    }
    static Ref<SceneObject> Circle(const char* name, Vector3 position, bool pickup = true) {
        Ref<SceneObject> o = Object(name, position);
        o->AddComponent<CircleCollider2D>();
        if (pickup) o->AddComponent<Pickup>();
        return o;
    }
    // Gives one name per found component and keeps repeats and order, since the tests compare
    // both.
    static std::vector<String> Names(const std::vector<Ref<Pickup>>& found) {
        std::vector<String> names;
        for (const auto& p : found) names.push_back(p->SceneObject()->Name());
        return names;
    }
    // The "<null>" entry keeps a missing list apart from an empty one, which would otherwise both
    // compare as no names.
    static std::vector<String> Names(const std::optional<std::vector<Ref<Pickup>>>& found) {
        return found ? Names(*found) : std::vector<String>{String("<null>")};
    }
    static String Name(const Ref<Pickup>& found) { return found ? found->SceneObject()->Name() : String("<none>"); }
};

TEST_F(PhysicsUtilTest, TwoCollidersOfOneObjectCountTwiceIn2DAndOnceIn3D) {
    Ref<SceneObject> twin2d = Circle("Twin2D", Vector3(0, 0, 0));
    twin2d->AddComponent<CircleCollider2D>();
    Ref<SceneObject> twin3d = Sphere("Twin3D", Vector3(0, 0, 0));
    twin3d->AddComponent<BoxCollider>();

    // The 2D query gives one entry per collider, so a caller that acts on each entry acts twice on
    // this object. The 3D query folds the sphere and the box into one entry. Both objects stand at
    // the origin with a Pickup, so this also shows that each query sees just its own kind of
    // collider.
    EXPECT_EQ(Names(P2U::OverlapCircleAll<Pickup>(Vector2(0, 0), 1.0f, Physics2D::AllLayers)),
              (std::vector<String>{String("Twin2D"), String("Twin2D")}));
    EXPECT_EQ(Names(PU::OverlapSphere<Pickup>(Vector3(0, 0, 0), 1.0f, Physics::AllLayers)),
              (std::vector<String>{String("Twin3D")}));
}

TEST_F(PhysicsUtilTest, ChildColliderStandsForTheNearestAncestorsComponentAndBareCollidersAreSkipped) {
    // Root and Parent both carry a Pickup and the colliders sit on Child. The lookup climbs from
    // Child and must stop at Parent, without going on to Root.
    Ref<SceneObject> root = Object("Root", Vector3(0, 0, 0));
    root->AddComponent<Pickup>();
    Ref<SceneObject> parent = Object("Parent", Vector3(0, 0, 0), root);
    parent->AddComponent<Pickup>();
    Ref<SceneObject> child = Object("Child", Vector3(0, 0, 0), parent);
    child->AddComponent<SphereCollider>();
    child->AddComponent<CircleCollider2D>();
    child->AddComponent<Marker>();  // another type on the collider's own object does not count
    // The bare objects lie well inside the radius, so the missing component is the one thing that
    // can keep them out of the results.
    Sphere("Bare", Vector3(0.2f, 0, 0), false);
    Circle("Bare2D", Vector3(0.2f, 0, 0), false);

    EXPECT_EQ(Names(PU::OverlapSphere<Pickup>(Vector3::Zero(), 1.0f, Physics::AllLayers)),
              (std::vector<String>{String("Parent")}));
    EXPECT_EQ(Names(P2U::OverlapCircleAll<Pickup>(Vector2(0, 0), 1.0f, Physics2D::AllLayers)),
              (std::vector<String>{String("Parent")}));
    // Marker is on the collider's own object, so here the lookup succeeds without climbing.
    Ref<Marker> marker = PU::OverlapSphereNearest<Marker>(Vector3::Zero(), 1.0f, Physics::AllLayers);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->SceneObject()->Name(), String("Child"));
}

TEST_F(PhysicsUtilTest, LayerMaskAndIntegerMaskFilterAlike) {
    Sphere("Near", Vector3(0.1f, 0, 0));
    Ref<SceneObject> far = Sphere("Far", Vector3(0.5f, 0, 0));
    // A layer number is a bit position: layer 8 is matched by 1 << 8, which is 256.
    far->Layer(8);
    const LayerMask onlyEight(1 << 8);
    // Near is closer, at 0.1 against 0.5, so Far can win only if the mask removes Near before
    // distances are compared.
    EXPECT_EQ(Name(PU::OverlapSphereNearest<Pickup>(Vector3::Zero(), 1.0f, onlyEight)), String("Far"));
    // The inverted mask takes in every layer but 8 and leaves Near. Nothing is on layer 9, so the
    // mask after it gives a list without a value.
    EXPECT_EQ(Names(PU::OverlapSphereNearest<Pickup>(Vector3::Zero(), 1.0f, ~(1 << 8), 5)),
              (std::vector<String>{String("Near")}));
    EXPECT_EQ(Names(PU::OverlapSphereNearest<Pickup>(Vector3::Zero(), 1.0f, 1 << 9, 5)),
              (std::vector<String>{String("<null>")}));
}

TEST_F(PhysicsUtilTest, SingleNearestAndFarthestKeepTheFirstListedOnTies) {
    // A and B tie for nearest, C and D for farthest; the engine lists them in creation order.
    Sphere("C", Vector3(0, 0.8f, 0));
    Sphere("A", Vector3(0.3f, 0, 0));
    Sphere("B", Vector3(-0.3f, 0, 0));
    Sphere("D", Vector3(0, -0.8f, 0));
    Circle("C", Vector3(0, 0.8f, 0));
    Circle("A", Vector3(0.3f, 0, 0));
    Circle("B", Vector3(-0.3f, 0, 0));
    Circle("D", Vector3(0, -0.8f, 0));

    // Replacing the current best needs a strictly smaller or strictly larger distance. If equal
    // distances also replaced it, B would be the nearest and D the farthest.
    EXPECT_EQ(Name(PU::OverlapSphereNearest<Pickup>(Vector3::Zero(), 2.0f, Physics::AllLayers)), String("A"));
    EXPECT_EQ(Name(PU::OverlapSphereFarthest<Pickup>(Vector3::Zero(), 2.0f, Physics::AllLayers)), String("C"));
    EXPECT_EQ(Name(P2U::OverlapCircleAllNearest<Pickup>(Vector2(0, 0), 2.0f, Physics2D::AllLayers)), String("A"));
    EXPECT_EQ(Name(P2U::OverlapCircleAllFarthest<Pickup>(Vector2(0, 0), 2.0f, Physics2D::AllLayers)), String("C"));
}

TEST_F(PhysicsUtilTest, NothingFoundGivesNullSinglesAndNullLists) {
    // Matching objects do exist, but 50 units away, so the empty answers below come from the
    // radius and not from an empty scene.
    Sphere("Away", Vector3(50, 0, 0));
    Circle("Away2D", Vector3(50, 0, 0));
    EXPECT_FALSE(PU::OverlapSphereNearest<Pickup>(Vector3::Zero(), 1.0f, Physics::AllLayers));
    EXPECT_FALSE(PU::OverlapSphereFarthest<Pickup>(Vector3::Zero(), 1.0f, Physics::AllLayers));
    EXPECT_FALSE(P2U::OverlapCircleAllNearest<Pickup>(Vector2(0, 0), 1.0f, Physics2D::AllLayers));
    EXPECT_FALSE(P2U::OverlapCircleAllFarthest<Pickup>(Vector2(0, 0), 1.0f, Physics2D::AllLayers));
    // Passing a count selects the list form, whose answer for no hits is no value, not an empty
    // list.
    EXPECT_FALSE(PU::OverlapSphereNearest<Pickup>(Vector3::Zero(), 1.0f, Physics::AllLayers, 3).has_value());
    EXPECT_FALSE(PU::OverlapSphereFarthest<Pickup>(Vector3::Zero(), 1.0f, Physics::AllLayers, 3).has_value());
    EXPECT_FALSE(P2U::OverlapCircleAllNearest<Pickup>(Vector3::Zero(), 1.0f, Physics2D::AllLayers, 3).has_value());
    EXPECT_FALSE(P2U::OverlapCircleAllFarthest<Pickup>(Vector3::Zero(), 1.0f, Physics2D::AllLayers, 3).has_value());
    EXPECT_TRUE(PU::OverlapSphere<Pickup>(Vector3::Zero(), 1.0f, Physics::AllLayers).empty());
}

TEST_F(PhysicsUtilTest, NearestAndFarthestFewSortAndCut) {
    // The objects are created out of distance order, so a sorted result cannot simply be the order
    // in which the engine lists them.
    Sphere("Mid", Vector3(0.6f, 0, 0));
    Sphere("Far", Vector3(1.2f, 0, 0));
    Sphere("Near", Vector3(0.2f, 0, 0));
    struct Case {
        bool nearest;
        int32_t count;
        std::vector<const char*> expected;
    };
    // A count above the number found returns everything found, as with 10 for three objects. A
    // count of 0 or below cuts the list to nothing.
    const Case cases[] = {
        {true, 2, {"Near", "Mid"}},  {true, 10, {"Near", "Mid", "Far"}}, {false, 1, {"Far"}},
        {false, 3, {"Far", "Mid", "Near"}}, {true, 0, {}},               {false, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "nearest " << c.nearest << " count " << c.count);
        auto found = c.nearest ? PU::OverlapSphereNearest<Pickup>(Vector3::Zero(), 2.0f, Physics::AllLayers, c.count)
                               : PU::OverlapSphereFarthest<Pickup>(Vector3::Zero(), 2.0f, Physics::AllLayers, c.count);
        // The list must have a value even when the count is 0 or -1, because colliders were found
        // and then cut away. This is how a caller tells it from finding nothing.
        ASSERT_TRUE(found.has_value());
        std::vector<String> expected;
        for (const char* n : c.expected) expected.emplace_back(n);
        EXPECT_EQ(Names(*found), expected);
    }
}

TEST_F(PhysicsUtilTest, Circle2DSinglesMeasureInThePlaneButListsInSpace) {
    // In the plane Deep is nearest; with z counted Flat is.
    Circle("Deep", Vector3(0.1f, 0, 5));
    Circle("Flat", Vector3(0.5f, 0, 0));
    // The single forms take a 2D point and ignore z, so Deep is 0.1 away and Flat 0.5.
    EXPECT_EQ(Name(P2U::OverlapCircleAllNearest<Pickup>(Vector2(0, 0), 1.0f, Physics2D::AllLayers)), String("Deep"));
    EXPECT_EQ(Name(P2U::OverlapCircleAllFarthest<Pickup>(Vector2(0, 0), 1.0f, Physics2D::AllLayers)), String("Flat"));
    // The list forms measure from a 3D point: Flat stays at 0.5, while Deep is the root of 0.01 +
    // 25, about 5. Deep is still listed despite the radius of 1, because the radius limits x and y
    // but not z. Switching a caller from the single to the list form can therefore change which
    // object comes first.
    EXPECT_EQ(Names(P2U::OverlapCircleAllNearest<Pickup>(Vector3::Zero(), 1.0f, Physics2D::AllLayers, 2)),
              (std::vector<String>{String("Flat"), String("Deep")}));
    EXPECT_EQ(Names(P2U::OverlapCircleAllFarthest<Pickup>(Vector3::Zero(), 1.0f, Physics2D::AllLayers, 1)),
              (std::vector<String>{String("Deep")}));
    // The circle of the list forms sits at the position's x and y, whatever its z.
    EXPECT_EQ(Names(P2U::OverlapCircleAllNearest<Pickup>(Vector3(0, 0, -40), 1.0f, Physics2D::AllLayers, 1)),
              (std::vector<String>{String("Flat")}));
}

TEST_F(PhysicsUtilTest, TypedRaycastFindsTheHitObjectsOrAncestorsComponent) {
    Ref<SceneObject> holder = Object("Holder", Vector3(0, 0, 5));
    holder->AddComponent<Pickup>();
    // The collider is on Shell and the Pickup on its parent, so the ray hits one object and the
    // answer names the other.
    Object("Shell", Vector3(0, 0, 5), holder)->AddComponent<SphereCollider>();
    Sphere("Plain", Vector3(3, 0, 5), false);

    EXPECT_EQ(Name(PU::Raycast<Pickup>(Vector3::Zero(), Vector3(0, 0, 7), 10.0f, Physics::AllLayers)),
              String("Holder"));
    // The ray does hit Plain, but neither it nor an ancestor has a Pickup. The null result looks
    // the same as a miss, so a caller cannot tell the two apart.
    EXPECT_FALSE(PU::Raycast<Pickup>(Vector3(3, 0, 0), Vector3::Forward(), 10.0f, Physics::AllLayers));
    // The surface of Shell begins at 5 - 0.5 = 4.5, just out of reach for a length of 4.
    EXPECT_FALSE(PU::Raycast<Pickup>(Vector3::Zero(), Vector3::Forward(), 4.0f, Physics::AllLayers));
    EXPECT_FALSE(PU::Raycast<Pickup>(Vector3::Zero(), Vector3::Forward(), 10.0f, 1 << 9));
}

TEST_F(PhysicsUtilTest, PlainRaycastGivesTheHitPointOrNoValue) {
    Sphere("Ball", Vector3(0, 0, 5));
    // The direction has length 3, yet the hit lies on the near surface at 5 - 0.5 = 4.5, so the
    // length of the direction does not scale the result.
    std::optional<Vector3> hit = PU::Raycast(Vector3::Zero(), Vector3(0, 0, 3), 10.0f, Physics::AllLayers);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->Z, 4.5f, 1e-4f);
    EXPECT_FALSE(PU::Raycast(Vector3::Zero(), Vector3::Forward(), 4.0f, Physics::AllLayers).has_value());
    EXPECT_FALSE(PU::Raycast(Vector3::Zero(), Vector3::Back(), 10.0f, Physics::AllLayers).has_value());
}

}  // namespace
