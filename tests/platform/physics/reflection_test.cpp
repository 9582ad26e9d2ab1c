/*
 * Loads scene objects from JSON templates, instantiates them and reads the physics settings back
 * from the clone, in 3D and then in 2D. The 3D test goes on to simulate the clone, which shows
 * that the loaded values reach the physics world, and that the template stays where it was.
 */
#include "physics_fixture.h"
#include "platform/engine/asset_loader.h"
#include "platform/physics/mesh_collider.h"

using namespace Engine;

namespace {

class PhysicsReflection : public PhysicsTest::PhysicsFixture {};

TEST_F(PhysicsReflection, TemplatesCarryBodiesAndCollidersIntoInstances) {
    // Enums are written as a number (Constraints) and as a name (CollisionDetectionMode). The
    // box's base is at local y = 0, while the mesh bounds reach down to -0.5 and the child sphere
    // to -2.
    const char* json = R"({
        "$type": "SceneObject", "Name": "Crate", "Position": [0, 4, 0],
        "Components": [
            {"$type": "Rigidbody", "Mass": 3, "Drag": 0.5, "Constraints": 112, "CollisionDetectionMode": "ContinuousDynamic"},
            {"$type": "BoxCollider", "Size": [2, 1, 2], "Center": [0, 0.5, 0]},
            {"$type": "MeshCollider", "MeshBounds": {"Center": [0, 0, 0], "Extents": [0.5, 0.5, 0.5]}, "Points": [[0, 0, 0], [1, 0, 0], [0, 1, 0]]}
        ],
        "Children": [{"Name": "Sensor", "Components": [{"$type": "SphereCollider", "Radius": 2, "IsTrigger": true}]}]
    })";
    Ref<SceneObject> original = Detail::AssetLoader::LoadTemplate("Crate", json);
    ASSERT_TRUE(original);
    // The fixture has a function called Object too, but a name before :: is looked up among types
    // and namespaces, so this is the engine class.
    Ref<SceneObject> crate = Object::Instantiate(original);
    Ref<Rigidbody> rb = crate->GetComponent<Rigidbody>();
    ASSERT_TRUE(rb);
    EXPECT_EQ(rb->Mass(), 3.0f);
    EXPECT_EQ(rb->Drag(), 0.5f);
    EXPECT_EQ(rb->Constraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(rb->CollisionDetectionMode(), CollisionDetectionMode::ContinuousDynamic);
    EXPECT_EQ(crate->GetComponent<BoxCollider>()->Size(), Vector3(2, 1, 2));
    EXPECT_EQ(crate->GetComponent<BoxCollider>()->Center(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(crate->GetComponent<MeshCollider>()->Points().size(), 3u);
    Ref<SphereCollider> sensor = crate->GetComponentInChildren<SphereCollider>();
    ASSERT_TRUE(sensor);
    EXPECT_TRUE(sensor->IsTrigger());
    EXPECT_EQ(sensor->Radius(), 2.0f);

    Floor();
    Steps(150);
    // Resting at 0 also shows that the trigger sphere carries no weight and that the mesh bounds
    // do not count once points are given; those would hold the crate at 0.5.
    EXPECT_NEAR(crate->Transform()->Position().Y, 0.0f, 0.03f) << "the clone is simulated: its box's base rests on the floor";
    EXPECT_EQ(original->Transform()->Position(), Vector3(0, 4, 0)) << "templates are never simulated";
}

}  // namespace

#include "platform/physics/box_collider2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace {

// An unnamed namespace reopened in one source file is the same namespace, so the fixture class
// above is in reach.
TEST_F(PhysicsReflection, TemplatesCarry2DComponents) {
    const char* json = R"({
        "$type": "SceneObject", "Name": "Panel",
        "Components": [
            {"$type": "Rigidbody2D", "BodyType": "Kinematic", "Mass": 2, "GravityScale": 0.5, "FreezeRotation": true},
            {"$type": "BoxCollider2D", "Size": [3, 1], "Offset": [0, 1], "IsTrigger": true},
            {"$type": "PolygonCollider2D", "Paths": [[[0, 0], [1, 0], [0, 1]], [[2, 2], [3, 2], [2, 3]]]}
        ]
    })";
    Ref<SceneObject> original = Detail::AssetLoader::LoadTemplate("Panel", json);
    ASSERT_TRUE(original);
    Ref<SceneObject> panel = Object::Instantiate(original);
    Ref<Rigidbody2D> rb = panel->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(rb->Mass(), 2.0f);
    EXPECT_EQ(rb->GravityScale(), 0.5f);
    EXPECT_TRUE(rb->FreezeRotation());
    Ref<BoxCollider2D> box = panel->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->Size(), Vector2(3, 1));
    EXPECT_EQ(box->Offset(), Vector2(0, 1));
    EXPECT_TRUE(box->IsTrigger());
    // Counts outlines, not points: two triangles give 2, not 6.
    EXPECT_EQ(panel->GetComponent<PolygonCollider2D>()->PathCount(), 2);
}

}  // namespace
