/*
 * Drives the per-component helpers for 3D and 2D rigid bodies on live scene objects and compares
 * whole vectors with exact numbers. The fixture builds a body with a collider and without gravity,
 * so that stepping the engine moves it by nothing but the velocity a test gave it. A test sets a
 * starting state through the body itself, calls one helper, then reads the body back. Setters are
 * also expected to return the very reference they were given, which lets calls be chained. Null
 * and destroyed bodies share one error, covered at the end.
 */
#include "framework/extension/rigidbody_extension.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine_fixture.h"
#include "framework/extension/rigidbody2d_extension.h"
#include "platform/lang/exceptions.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/box_collider2d.h"

namespace {

using namespace Veko::Extension;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Rigidbody;
using Engine::Rigidbody2D;
using Engine::Vector2;
using Engine::Vector3;

class RigidbodyExtensionTest : public ExtensionTest::EngineFixture {
protected:
    static Ref<Rigidbody> Body(Vector3 position = Vector3()) {
        Ref<Engine::SceneObject> o = Engine::SceneObject::Create("Body");
        o->Transform()->Position(position);
        o->AddComponent<Engine::BoxCollider>();
        Ref<Rigidbody> body = o->AddComponent<Rigidbody>();
        // Gravity would add to the Y velocity in every step, and the exact comparisons after Step
        // would no longer hold.
        body->UseGravity(false);
        return body;
    }
    static Ref<Rigidbody2D> Body2D(Vector2 position) {
        Ref<Engine::SceneObject> o = Engine::SceneObject::Create("Body2D");
        o->Transform()->Position(Vector3(position));
        o->AddComponent<Engine::BoxCollider2D>();
        Ref<Rigidbody2D> body = o->AddComponent<Rigidbody2D>();
        body->GravityScale(0);
        return body;
    }
};

TEST_F(RigidbodyExtensionTest, ClearMomentumStopsAMovingSpinningBody) {
    Ref<Rigidbody> body = Body();
    body->Velocity(Vector3(1, 2, 3));
    body->AngularVelocity(Vector3(0, 4, 0));
    Step(2, 0.02f);
    // The speed starts at sqrt(1 + 4 + 9), about 3.74, so a limit of 1 proves real motion before
    // the clear and still tolerates some loss during the two steps.
    ASSERT_GT(body->Velocity().Magnitude(), 1.0f);
    EXPECT_EQ(RigidbodyExtension::ClearMomentum(body), body);
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
    EXPECT_EQ(body->AngularVelocity(), Vector3::Zero());
    // Taken after the clear: any velocity left over would shift the body in the next two steps and
    // break the comparison below.
    const Vector3 parked = body->Position();
    Step(2, 0.02f);
    EXPECT_EQ(body->Position(), parked);
}

TEST_F(RigidbodyExtensionTest, PerComponentAccessTouchesOnlyTheNamedComponent) {
    // One row of the table: the call under test, the vector it should affect, and that vector's
    // full value afterwards. Comparing the full vector also catches a write that spills into a
    // neighbouring axis.
    struct Case {
        const char* name;
        std::function<Ref<Rigidbody>(const Ref<Rigidbody>&)> change;
        std::function<Vector3(const Rigidbody&)> read;
        Vector3 expected;
    };
    auto position = [](const Rigidbody& b) { return b.Position(); };
    auto velocity = [](const Rigidbody& b) { return b.Velocity(); };
    auto angular = [](const Rigidbody& b) { return b.AngularVelocity(); };
    // The expected values start from the state set in the loop: position (1, 2, 3), velocity (1,
    // 3, 0), angular velocity (0, 0.5, 0). SetVelocityY replaces 3 by 7, while AddVelocityY gives
    // 3 + 2 = 5.
    const std::vector<Case> cases = {
        {"SetPositionX", [](auto& b) { return RigidbodyExtension::SetPositionX(b, 9); }, position, {9, 2, 3}},
        {"SetPositionZ", [](auto& b) { return RigidbodyExtension::SetPositionZ(b, -1); }, position, {1, 2, -1}},
        {"SetVelocityY", [](auto& b) { return RigidbodyExtension::SetVelocityY(b, 7); }, velocity, {1, 7, 0}},
        {"AddVelocityY", [](auto& b) { return RigidbodyExtension::AddVelocityY(b, 2); }, velocity, {1, 5, 0}},
        {"AddVelocityZ", [](auto& b) { return RigidbodyExtension::AddVelocityZ(b, -2); }, velocity, {1, 3, -2}},
        {"SetAngularVelocityX", [](auto& b) { return RigidbodyExtension::SetAngularVelocityX(b, 5); }, angular,
         {5, 0.5f, 0}},
        {"AddAngularVelocityY", [](auto& b) { return RigidbodyExtension::AddAngularVelocityY(b, 1); }, angular,
         {0, 1.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new body for each row keeps one row's change out of the next row's result.
        Ref<Rigidbody> body = Body(Vector3(1, 2, 3));
        body->Velocity(Vector3(1, 3, 0));
        body->AngularVelocity(Vector3(0, 0.5f, 0));
        EXPECT_EQ(c.change(body), body);
        EXPECT_EQ(c.read(*body), c.expected);
    }
    // The nine numbers all differ, so a getter that reads the wrong vector or the wrong axis
    // cannot pass by chance.
    Ref<Rigidbody> body = Body(Vector3(1, 2, 3));
    body->Velocity(Vector3(4, 5, 6));
    body->AngularVelocity(Vector3(-1, -2, -3));
    EXPECT_FLOAT_EQ(RigidbodyExtension::GetPositionY(body), 2);
    EXPECT_FLOAT_EQ(RigidbodyExtension::GetVelocityZ(body), 6);
    EXPECT_FLOAT_EQ(RigidbodyExtension::GetAngularVelocityX(body), -1);
}

TEST_F(RigidbodyExtensionTest, RotationComponentsAreWrittenWithoutNormalising) {
    Ref<Rigidbody> body = Body();
    // A unit quaternion, as 0.36 + 0.64 = 1. Setting W to 2 makes its length about 2.09;
    // normalising would then turn Y into about 0.29, so Y staying at 0.6 is the proof that nothing
    // was rescaled.
    body->Rotation(Quaternion(0, 0.6f, 0, 0.8f));
    EXPECT_FLOAT_EQ(RigidbodyExtension::GetRotationY(body), 0.6f);
    EXPECT_EQ(RigidbodyExtension::SetRotationW(body, 2), body);
    const Quaternion q = body->Rotation();
    EXPECT_FLOAT_EQ(q.W, 2);
    EXPECT_FLOAT_EQ(q.Y, 0.6f);
    EXPECT_FLOAT_EQ(RigidbodyExtension::GetRotationW(body), 2);
}

TEST_F(RigidbodyExtensionTest, EulerSettersReplaceOneAngleOfTheCurrentRotation) {
    Ref<Rigidbody> body = Body();
    body->Rotation(Quaternion::Euler(10, 20, 30));
    EXPECT_EQ(RigidbodyExtension::SetEulerAnglesY(body, 50), body);
    // q and -q are the same rotation; compare by the angle between them.
    EXPECT_NEAR(Quaternion::Angle(body->Rotation(), Quaternion::Euler(10, 50, 30)), 0, 0.05f);
    EXPECT_NEAR(RigidbodyExtension::GetEulerAnglesX(body), 10, 1e-3f);
    EXPECT_NEAR(RigidbodyExtension::GetEulerAnglesY(body), 50, 1e-3f);
    EXPECT_NEAR(RigidbodyExtension::GetEulerAnglesZ(body), 30, 1e-3f);
    RigidbodyExtension::SetEulerAnglesX(body, -20);
    RigidbodyExtension::SetEulerAnglesZ(body, 90);
    EXPECT_NEAR(Quaternion::Angle(body->Rotation(), Quaternion::Euler(-20, 50, 90)), 0, 0.05f);
    // Guards against a Z setter that does nothing: the old angle of 30 must now be clearly away
    // from the current rotation.
    EXPECT_GT(Quaternion::Angle(body->Rotation(), Quaternion::Euler(-20, 50, 30)), 1.0f);
}

TEST_F(RigidbodyExtensionTest, Body2DPerComponentAccess) {
    Ref<Rigidbody2D> body = Body2D(Vector2(4, 7));
    EXPECT_EQ(Rigidbody2DExtension::SetPositionX(body, 1), body);
    EXPECT_EQ(body->Position(), Vector2(1, 7));
    Rigidbody2DExtension::SetPositionY(body, -3);
    EXPECT_EQ(body->Position(), Vector2(1, -3));
    EXPECT_FLOAT_EQ(Rigidbody2DExtension::GetPositionX(body), 1);
    EXPECT_FLOAT_EQ(Rigidbody2DExtension::GetPositionY(body), -3);
    body->Velocity(Vector2(1, 3));
    // From (1, 3), adding 2 to Y and -0.5 to X gives (0.5, 5); both additions work on the current
    // velocity.
    EXPECT_EQ(Rigidbody2DExtension::AddVelocityY(body, 2), body);
    Rigidbody2DExtension::AddVelocityX(body, -0.5f);
    EXPECT_EQ(body->Velocity(), Vector2(0.5f, 5));
    Rigidbody2DExtension::SetVelocityX(body, 8);
    Rigidbody2DExtension::SetVelocityY(body, 9);
    EXPECT_FLOAT_EQ(Rigidbody2DExtension::GetVelocityX(body), 8);
    EXPECT_FLOAT_EQ(Rigidbody2DExtension::GetVelocityY(body), 9);
}

TEST_F(RigidbodyExtensionTest, MissingOrDestroyedBodyIsTheNullReferenceError) {
    EXPECT_THROW(RigidbodyExtension::ClearMomentum(nullptr), Engine::NullReferenceException);
    EXPECT_THROW(RigidbodyExtension::GetRotationW(nullptr), Engine::NullReferenceException);
    EXPECT_THROW(Rigidbody2DExtension::AddVelocityX(nullptr, 1), Engine::NullReferenceException);
    Ref<Rigidbody> body = Body();
    Engine::Object::Destroy(body->SceneObject());
    // The step lets the frame finish, so the destruction is done before the call. The variable
    // still holds its reference, yet the helper must treat it like nullptr.
    Step();
    EXPECT_THROW(RigidbodyExtension::SetEulerAnglesY(body, 5), Engine::NullReferenceException);
}

}  // namespace
