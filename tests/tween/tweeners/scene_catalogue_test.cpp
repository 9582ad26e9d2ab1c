/*
 * Checks that Swoop calls on scene components start tweens that end on the requested value. The
 * usual path is to create a component, call a Swoop form with a value and a duration, step the
 * engine host past that duration and read the component back. Float properties share one
 * table-driven test, while bodies, transforms and flags need checks of their own. The transform
 * test steps no frames and samples its tweener directly, so it can look at exact factors.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/render/video_player.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/facade/swoop_catalogue.h"

namespace {

using namespace Veko::Mirel;
using Engine::Vector3;

class SceneCatalogueTest : public TweenTests::TweenEngineFixture {
protected:
    // Time moves only by these steps, so a test picks enough of them to outlast its tween: 30
    // steps of 0.02 s make 0.6 s for a tween of 0.5 s.
    static void Frames(int count, float delta) {
        for (int i = 0; i < count; ++i) Engine::Host::Step(delta);
    }
};

// Each row: a float group's to form on a fresh component, and the property it reaches.
struct FloatRow {
    // Names the created object and also labels a failing row in the trace.
    const char* group;
    std::function<std::function<float()>()> play;  // plays to 0.75 over 0.5 s, returns the reader
};

// C appears in no parameter, so callers name it, while the two lambda types are deduced. Wrapping
// both in std::function lets rows for different components share one vector.
template <class C, class Group, class Read>
FloatRow Row(const char* name, Group group, Read read) {
    return {name, [name, group, read] {
                auto c = Engine::SceneObject::Create(name)->AddComponent<C>();
                group(c);
                // The reader holds its own copy of the reference and reads the property when
                // called, so it still works after play has returned and sees later frames.
                return std::function<float()>([c, read] { return read(*c); });
            }};
}

TEST_F(SceneCatalogueTest, FloatGroupsReachTheirProperty) {
    const std::vector<FloatRow> rows = {
        Row<Engine::Light>("Intensity", [](auto c) { Swoop::Intensity(c, 0.75f, 0.5f); }, [](auto& c) { return c.Intensity(); }),
        Row<Engine::Light>("Range", [](auto c) { Swoop::Range(c, 0.75f, 0.5f); }, [](auto& c) { return c.Range(); }),
        Row<Engine::LineRenderer>("StartWidth", [](auto c) { Swoop::StartWidth(c, 0.75f, 0.5f); },
                                  [](auto& c) { return c.StartWidth(); }),
        Row<Engine::LineRenderer>("EndWidth", [](auto c) { Swoop::EndWidth(c, 0.75f, 0.5f); },
                                  [](auto& c) { return c.EndWidth(); }),
        Row<Engine::TrailRenderer>("TrailStartWidth", [](auto c) { Swoop::StartWidth(c, 0.75f, 0.5f); },
                                   [](auto& c) { return c.StartWidth(); }),
        Row<Engine::TrailRenderer>("TrailEndWidth", [](auto c) { Swoop::EndWidth(c, 0.75f, 0.5f); },
                                   [](auto& c) { return c.EndWidth(); }),
        Row<Engine::TrailRenderer>("Time", [](auto c) { Swoop::Time(c, 0.75f, 0.5f); }, [](auto& c) { return c.Time(); }),
        Row<Engine::VideoPlayer>("PlaybackSpeed", [](auto c) { Swoop::PlaybackSpeed(c, 0.75f, 0.5f); },
                                 [](auto& c) { return c.PlaybackSpeed(); }),
    };
    // Start the tweens before the first step, so that one run of frames serves the whole table.
    std::vector<std::function<float()>> readers;
    for (const auto& row : rows) readers.push_back(row.play());
    // 0.04 s of 0.5 s has passed, so a form that wrote its end value at once would be caught
    // below.
    Frames(2, 0.02f);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].group);
        EXPECT_NE(readers[i](), 0.75f);  // under way, not jumped to the end
    }
    // With the two frames above this makes 0.64 s, past the end of the tweens.
    Frames(30, 0.02f);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].group);
        EXPECT_NEAR(readers[i](), 0.75f, 1e-5f);
    }
}

TEST_F(SceneCatalogueTest, RigidBodiesMoveThroughTheirMoveOperations) {
    auto body = Engine::SceneObject::Create("Body")->AddComponent<Engine::Rigidbody>();
    // Kinematic and without gravity, the body is moved by the tween alone.
    body->IsKinematic(true);
    body->UseGravity(false);
    auto tweener = Swoop::Position(body, Vector3(0, 0, 4), 0.5f);
    EXPECT_EQ(tweener->From, Vector3(0, 0, 0));
    tweener->Value(Vector3(0, 0, 1));
    EXPECT_EQ(body->Position(), Vector3(0, 0, 0));  // a move-to, taken at the next physics step
    // 0.8 s leaves spare frames after the 0.5 s tween, so the last requested move also gets its
    // physics step.
    Frames(40, 0.02f);
    EXPECT_NEAR(body->Position().Z, 4.0f, 1e-4f);

    auto turning = Swoop::EulerAngles(body, Vector3(0, 90, 0), 0.5f);
    Frames(40, 0.02f);
    EXPECT_NEAR(body->Rotation().EulerAngles().Y, 90.0f, 1e-2f);
    EXPECT_NEAR(turning->Value().Y, 90.0f, 1e-2f);

    auto flat = Engine::SceneObject::Create("Flat")->AddComponent<Engine::Rigidbody2D>();
    flat->GravityScale(0.0f);
    // Position and rotation run together on one body, and neither may undo the other's moves.
    Swoop::Position(flat, Engine::Vector2(2, 1), 0.5f);
    Swoop::Rotation(flat, 45.0f, 0.5f);
    Frames(40, 0.02f);
    EXPECT_NEAR(flat->Position().X, 2.0f, 1e-4f);
    EXPECT_NEAR(flat->Rotation(), 45.0f, 1e-3f);
}

TEST_F(SceneCatalogueTest, TransformTweenerSamplesBetweenTwoTransforms) {
    auto from = Engine::SceneObject::Create("From");
    auto to = Engine::SceneObject::Create("To");
    to->TransformRef().Position(Vector3(4, 0, 0));
    to->TransformRef().EulerAngles(Vector3(0, 90, 0));
    to->TransformRef().LocalScale(Vector3(3, 3, 3));
    // The parent sits at Y 10, so world and local positions differ and a mix-up of the two shows.
    auto moved = ChildTransform({0, 10, 0}, {0, 0, 0});
    auto tweener = Swoop::Transform(moved, Engine::Ref<Engine::Transform>(&from->TransformRef()),
                                    Engine::Ref<Engine::Transform>(&to->TransformRef()), 1.0f);
    tweener->PreSample();
    // Halfway from (0, 0, 0) to (4, 0, 0) is (2, 0, 0), 0 to 90 degrees gives 45, and scale 1 to 3
    // gives 2.
    tweener->Sample(0.5f);
    EXPECT_EQ(moved->Position(), Vector3(2, 0, 0));  // world, though it hangs under a parent
    EXPECT_NEAR(moved->EulerAngles().Y, 45.0f, 1e-3f);
    EXPECT_EQ(moved->LocalScale(), Vector3(2, 2, 2));

    // Axes pick the parts: X position, Y rotation, Z scale.
    tweener->SetAxis(AxisConstraint::Z);
    // Only scale follows to its end of 3. Position keeps the (2, 0, 0) of the earlier sample
    // instead of going to (4, 0, 0).
    tweener->Sample(1.0f);
    EXPECT_EQ(moved->Position(), Vector3(2, 0, 0));
    EXPECT_EQ(moved->LocalScale(), Vector3(3, 3, 3));

    // Local space clamps the factor and reads the local values.
    tweener->SetAxis(AxisConstraint::All);
    tweener->Space = SpaceMode::Local;
    // Without the clamp a factor of 1.5 would put X at 6.
    tweener->Sample(1.5f);
    EXPECT_EQ(moved->LocalPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(moved->Position(), Vector3(4, 10, 0));
}

TEST_F(SceneCatalogueTest, ActiveFlagAndTimeScaleGroups) {
    auto object = Engine::SceneObject::Create("Blinker");
    object->SetActive(false);
    auto active = Swoop::Active(object, true, 0.5f);
    static_assert(std::is_same_v<decltype(active), std::shared_ptr<TweenSceneObjectActive>>);
    EXPECT_FALSE(active->From);  // read from the object
    Frames(30, 0.02f);
    EXPECT_TRUE(object->ActiveSelf());
    // The from-to form starts from the given true. The first tween is over by now, so the two do
    // not compete for the flag.
    Swoop::Active(object, true, false, 0.5f);
    Frames(30, 0.02f);
    EXPECT_FALSE(object->ActiveSelf());

    auto slow = Swoop::TimeScale(0.5f, 0.2f);
    static_assert(std::is_same_v<decltype(slow), std::shared_ptr<TweenTimeScale>>);
    EXPECT_EQ(slow->From, 1.0f);
    EXPECT_EQ(slow->Target, nullptr);
    // 0.8 s is ample for a 0.2 s tween, even if the halved time scale slowed the tween itself to
    // 0.4 s.
    Frames(40, 0.02f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    Swoop::TimeScale(2.0f, 1.0f, 0.1f);
    Frames(40, 0.02f);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

}  // namespace
