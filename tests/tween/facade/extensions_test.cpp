/*
 * Compares tweens built through the per-component extension functions with those built by the
 * Swoop factories, then checks look-at turns, script lookups of animations and a running stagger
 * sample. For the comparison, each table row holds two deferred builders, and their results are
 * reduced to plain snapshots that can be tested for equality. The behavioural tests advance time
 * by stepping the engine host by hand, so the number and size of the steps decide which state is
 * seen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/lang/log.h"
#include "platform/math/animation_curve.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_mixer.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/render/video_player.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/facade/extensions/component_extensions.h"
#include "tween/facade/extensions/script_tween_extension.h"
#include "tween/samples/swoop_samples_stagger.h"

namespace {

using namespace Veko::Mirel;
using Engine::Ref;
using Engine::Vector3;

class ExtensionsTest : public TweenTests::TweenEngineFixture {};

// What a factory built: the class, target, start, end, durations and setting flags.
struct Built {
    // Taken from typeid of the object itself, so for a polymorphic tweener it names the class
    // really built, not the one in the pointer's type.
    std::string type;
    int32_t target = 0;
    // Kept as printed text so that one struct can hold floats, vectors, strings or booleans.
    std::string from, to;
    float duration = 0, dataDuration = 0;
    SpaceMode space = SpaceMode::World;
    bool playing = false;
    // The defaulted comparison covers each field exactly, floats included; that works because both
    // sides are computed from the same inputs.
    bool operator==(const Built&) const = default;
};
// Copies what it needs out of the tweener, so the snapshot stays comparable whatever later happens
// to the tween. The tweener must be non-null and already belong to a data, since both are
// dereferenced unchecked.
template <class T>
Built Describe(const std::shared_ptr<T>& t) {
    Built b;
    b.type = typeid(*t).name();
    b.target = t->Target.InstanceId();
    b.from = ::testing::PrintToString(t->From);
    b.to = ::testing::PrintToString(t->To);
    b.duration = t->Duration;
    b.dataDuration = t->Data()->Duration;
    b.space = t->Space;
    b.playing = t->Data()->IsPlaying();
    return b;
}
// Pairs the two ways of building the same tween. Nothing is built when the table is filled; the
// tweens come into being when the loop calls the two functions.
struct Row {
    const char* name;
    std::function<Built()> extension, facade;
};
// Pastes the same arguments into both calls, so the two sides can't drift apart. The lambdas
// capture by reference, which means that the targets named in a row must outlive the table.
#define ROW(Name, Ext, Group, target, ...) \
    Row { Name, [&] { return Describe(Ext(target, __VA_ARGS__)); }, [&] { return Describe(Swoop::Group(target, __VA_ARGS__)); } }

TEST_F(ExtensionsTest, EachOperationBuildsWhatItsFacadeGroupBuilds) {
    auto object = Engine::SceneObject::Create("Subject");
    Ref<Engine::Transform> transform(&object->TransformRef());
    // A position away from the origin makes the start read by the row without an explicit start
    // differ from a default vector.
    transform->Position(Vector3(1, 2, 3));
    auto light = object->AddComponent<Engine::Light>();
    auto line = object->AddComponent<Engine::LineRenderer>();
    auto trail = Engine::SceneObject::Create("Trail")->AddComponent<Engine::TrailRenderer>();
    auto sprite = Engine::SceneObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>();
    auto video = Engine::SceneObject::Create("Video")->AddComponent<Engine::VideoPlayer>();
    auto body = Engine::SceneObject::Create("Body")->AddComponent<Engine::Rigidbody>();
    auto gradient = std::make_shared<Engine::Gradient>();
    auto camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    auto animator = Engine::SceneObject::Create("Animator")->AddComponent<Engine::Animator>();
    auto mixer = Engine::Object::Create<Engine::AudioMixer>("Mix");
    // Exposed before the rows run, because the first mixer row gives no start and has to read the
    // current volume.
    mixer->ExposeParameter("MasterVolume", -20.0f);
    mixer->ExposeParameter("MusicVolume", -40.0f);
    const std::vector<Row> rows = {
        ROW("TweenPosition", TransformExtension::TweenPosition, Position, transform, Vector3(4, 5, 6), 0.5f),
        ROW("TweenPosition local", TransformExtension::TweenPosition, Position, transform, Vector3(), Vector3(1, 1, 1), 0.5f,
            SpaceMode::Local),
        ROW("TweenEulerAngles", TransformExtension::TweenEulerAngles, EulerAngles, transform, Vector3(0, 90, 0), 0.5f),
        ROW("TweenScale float", TransformExtension::TweenScale, Scale, transform, 0.5f, 2.0f, 0.5f),
        ROW("TweenScale vector", TransformExtension::TweenScale, Scale, transform, Vector3(2, 2, 2), 0.5f),
        ROW("rigid body TweenPosition", RigidbodyExtension::TweenPosition, Position, body, Vector3(0, 1, 0), 0.5f),
        ROW("light TweenIntensity", LightExtension::TweenIntensity, Intensity, light, 3.0f, 0.5f),
        ROW("light TweenColor gradient", LightExtension::TweenColor, Color, light, gradient, 0.5f),
        ROW("line TweenStartWidth", LineRendererExtension::TweenStartWidth, StartWidth, line, 0.0f, 2.0f, 0.5f),
        ROW("trail TweenTime", TrailRendererExtension::TweenTime, Time, trail, 2.0f, 0.5f),
        ROW("sprite TweenAlpha", SpriteRendererExtension::TweenAlpha, Alpha, sprite, 0.5f, 1.0f),
        ROW("video TweenPlaybackSpeed", VideoPlayerExtension::TweenPlaybackSpeed, PlaybackSpeed, video, 2.0f, 0.5f),
        ROW("scene object TweenActive", SceneObjectTweenExtension::TweenActive, Active, object, false, 0.5f),
        ROW("behaviour TweenEnabled", BehaviourExtension::TweenEnabled, Enabled, Ref<Engine::Behaviour>(light), false, 0.5f),
        ROW("camera TweenOrthographic", CameraExtension::TweenOrthographic, Orthographic, camera, 3.0f, 0.5f),
        ROW("animator TweenParameter", AnimatorExtension::TweenParameter, AnimatorParameter, animator, Engine::String("Speed"),
            2.0f, 0.5f),
        ROW("mixer TweenVolume", AudioMixerExtension::TweenVolume, Volume, mixer, 0.5f, 0.5f),
        ROW("mixer TweenVolume group", AudioMixerExtension::TweenVolume, Volume, mixer, Engine::String("Music"), 0.0f, 1.0f,
            0.5f),
        ROW("component TweenProperty", ComponentExtension::TweenProperty, Property, Ref<Engine::Component>(light),
            Engine::String("Intensity"), 4.0f, 0.5f),
    };
    // No frame is stepped between the two builds of a row, so the tween from the extension has not
    // yet moved the target when the facade reads its start.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Built extension = row.extension();
        const Built facade = row.facade();
        EXPECT_EQ(extension, facade);
        // Equality alone would also hold for two tweens that both failed to start, so one side is
        // checked for playing; the comparison extends that to the other.
        EXPECT_TRUE(extension.playing);
    }
}

TEST_F(ExtensionsTest, LookAtReadsItsTargetOnce) {
    auto viewer = ChildTransform({}, {});
    auto target = ChildTransform({0, 0, 0}, {5, 0, 0});
    // The viewer is at the origin and the target at (5, 0, 0) at this moment, so the end rotation
    // faces +X.
    auto turn = TransformExtension::TweenLookAt(viewer, target, 0.5f);
    target->Position(Vector3(0, 0, 5));  // moved after the call: not followed
    // 40 steps of 0.02 make 0.8 seconds, past the duration of 0.5, so the turn has reached its
    // end.
    for (int i = 0; i < 40; ++i) Engine::Host::Step(0.02f);
    // Facing +X gives a forward X of 1; had the turn followed the target to (0, 0, 5), it would
    // face +Z and X would be 0.
    EXPECT_NEAR((viewer->Rotation() * Vector3::Forward()).X, 1.0f, 1e-4f);
    EXPECT_EQ(turn->Space, SpaceMode::World);

    auto body = Engine::SceneObject::Create("Body")->AddComponent<Engine::Rigidbody>();
    body->IsKinematic(true);
    body->UseGravity(false);
    auto bodyTurn = RigidbodyExtension::TweenLookAt(body, Vector3(-3, 0, 0), 0.5f);
    // Checked while compiling: a body gets the rigidbody rotation class, not the one for
    // transforms.
    static_assert(std::is_same_v<decltype(bodyTurn), std::shared_ptr<TweenRigidbodyRotation>>);
    // Read without stepping a frame, which shows that the end rotation is worked out during the
    // call. A point at X = -3 seen from the origin gives a forward X of -1.
    EXPECT_NEAR((bodyTurn->To * Vector3::Forward()).X, -1.0f, 1e-4f);

    // The turn played on the viewer does not count here: a single transform and a list both give
    // null.
    EXPECT_EQ(TransformExtension::GetTweenAnimations(viewer), nullptr);
    EXPECT_EQ(TransformExtension::GetTweenAnimations(std::vector<Ref<Engine::Transform>>{viewer, target}), nullptr);
}

TEST_F(ExtensionsTest, ScriptLookupsFindAnimationsByIdentifierAndPredicate) {
    auto root = Engine::SceneObject::Create("Root");
    // Any script component asks; this one does nothing until its Start.
    Ref<Engine::ScriptComponent> script = root->AddComponent<Veko::Samples::SwoopSamplesStagger>();
    namespace STE = ScriptTweenExtension;
    // With no animation on the object, the single lookups give an empty reference or a null
    // pointer, and the plural ones an empty list.
    EXPECT_FALSE(STE::GetTweenAnimation(script));
    EXPECT_EQ(STE::GetTweenData(script), nullptr);
    EXPECT_TRUE(STE::GetTweenDatas(script).empty());
    EXPECT_TRUE(STE::GetTweenAnimationsInChildren(script).empty());

    // A null pointer stores a default-constructed string, which the lookups below tell apart from
    // the empty text "".
    const auto add = [](const Ref<Engine::SceneObject>& on, const char* identifier) {
        auto animation = on->AddComponent<SwoopAnimation>();
        animation->Data->Identifier = identifier == nullptr ? Engine::String() : Engine::String(identifier);
        return animation;
    };
    auto a = add(root, "A");
    auto b = add(root, "B");
    auto child = Engine::SceneObject::Create("Child");
    child->TransformRef().SetParent(Ref<Engine::Transform>(&root->TransformRef()));
    auto c = add(child, "B");
    auto hidden = Engine::SceneObject::Create("Hidden");
    hidden->TransformRef().SetParent(Ref<Engine::Transform>(&root->TransformRef()));
    // The returned animation is dropped because no lookup below may find it: it shares the
    // identifier "B" but sits on an object that is about to be inactive.
    add(hidden, "B");
    hidden->SetActive(false);
    // Added to the child after c, which is why it comes last in the expected lists.
    auto unnamed = add(child, nullptr);

    // Without an identifier the first animation added to the object wins.
    EXPECT_EQ(STE::GetTweenAnimation(script), a);
    EXPECT_EQ(STE::GetTweenAnimation(script, "B"), b);
    EXPECT_EQ(STE::GetTweenData(script, "B"), b->Data);
    EXPECT_TRUE(STE::GetTweenAnimations(script, "C").empty());
    // Only the script's own object is searched, so c and the unnamed animation on the child are
    // missing.
    EXPECT_EQ(STE::GetTweenAnimations(script), (STE::Animations{a, b}));
    EXPECT_EQ(STE::GetTweenAnimationsInChildren(script, "B"), (STE::Animations{b, c}));  // the inactive child skipped
    EXPECT_EQ(STE::GetTweenDatasInChildren(script, "B"), (STE::Datas{b->Data, c->Data}));
    // Null matches only null, and empty is not null.
    EXPECT_EQ(STE::GetTweenAnimationInChildren(script, Engine::String()), unnamed);
    // The unnamed animation has a null identifier, so asking for the empty text finds nothing.
    EXPECT_FALSE(STE::GetTweenAnimationInChildren(script, ""));
    // A null predicate keeps all.
    EXPECT_EQ(STE::GetTweenAnimationsInChildren(script, STE::AnimationPredicate{}), (STE::Animations{a, b, c, unnamed}));
    EXPECT_EQ(STE::GetTweenDatas(script, STE::DataPredicate{}), (STE::Datas{a->Data, b->Data}));
    // Compares data by pointer, so b's data is left out although it has the same identifier as
    // c's.
    EXPECT_EQ(STE::GetTweenDatasInChildren(script, [&](const std::shared_ptr<TweenData>& d) { return d == c->Data; }),
              (STE::Datas{c->Data}));
    EXPECT_EQ(STE::GetTweenDataInChildren(script), a->Data);
}

TEST_F(ExtensionsTest, StaggerSampleRunsItsFiveSteps) {
    std::vector<Ref<Engine::Transform>> row;
    for (int i = 0; i < 3; ++i) row.push_back(ChildTransform({}, {}));
    auto holder = Engine::SceneObject::Create("Sample");
    // Opened before the component exists, so that the first count written by the sample is
    // captured too.
    Engine::Log::Capture log;
    auto sample = holder->AddComponent<Veko::Samples::SwoopSamplesStagger>();
    // The fields have to be set before the first step, because that step runs Start, which builds
    // the tweens from them.
    sample->Transforms = row;
    sample->Duration = 1.0f;
    sample->Offset = 0.5f;
    // On a straight curve a delay in time becomes an equal gap in value, which the position and
    // scale checks below rely on.
    sample->Curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Baseline for the recycling check; it must be read before Start takes data from the pool.
    const int parkedBefore = Pool::GetPoolList<TweenData>().DeActiveCount();
    Engine::Host::Step(0.1f);  // Start runs

    // The unplayed sequence: two moves of the holder appended after the reset duration of 1.
    std::shared_ptr<TweenData> sequence;
    // The sequence is reached through the pool's live tweeners. The row's moves have other
    // targets, so a match on the holder's transform picks out the sequence, and both of its moves
    // lead to the same data.
    for (const auto& v : Pool::GetPoolList<TweenPosition>().SpawnList()) {
        auto t = Engine::Boxed::Unbox<std::shared_ptr<TweenPosition>>(v);
        if (t->Target == Ref<Engine::Transform>(&holder->TransformRef())) sequence = t->Data();
    }
    ASSERT_TRUE(sequence);
    EXPECT_EQ(sequence->Duration, 3.0f);
    ASSERT_EQ(sequence->TweenerList.size(), 2u);
    // The duration was reset to 1, so the first appended move waits 1 second and the second waits
    // 2; with 1 second each, the total is 3.
    EXPECT_EQ(sequence->TweenerList[0]->Delay, 1.0f);
    EXPECT_EQ(sequence->TweenerList[1]->Delay, 2.0f);
    EXPECT_EQ(sequence->State(), PlayState::None);

    // Positions staggered by Offset, scales by Offset x 0.25 (shrinking: the later, the larger).
    for (int i = 0; i < 9; ++i) Engine::Host::Step(0.1f);
    // About one second has passed since Start. The bound is loose because the exact sample time of
    // the first row is not what matters; the gaps to the others are.
    const float first = row[0]->Position().X;
    EXPECT_GT(first, 0.6f);
    EXPECT_NEAR(row[1]->Position().X, first - 0.5f, 1e-4f);
    // The third transform waits 2 x 0.5 = 1 second, so it has not left its start yet.
    EXPECT_EQ(row[2]->Position().X, 0.0f);
    // The scale delay is 0.5 x 0.25 = 0.125 seconds per transform; while shrinking, the second is
    // thus 0.125 larger than the first and the third 0.25 larger.
    EXPECT_NEAR(row[1]->LocalScale().X, row[0]->LocalScale().X + 0.125f, 1e-4f);
    EXPECT_NEAR(row[2]->LocalScale().X, row[0]->LocalScale().X + 0.25f, 1e-4f);
    // The two emptied Position data were recycled once their second was over.
    for (int i = 0; i < 5; ++i) Engine::Host::Step(0.1f);
    // A lower bound, since other data may return to the pool in the same time.
    EXPECT_GE(Pool::GetPoolList<TweenData>().DeActiveCount(), parkedBefore + 2);

    // The log counts up to 100 over 100 seconds.
    for (int i = 0; i < 1000; ++i) Engine::Host::Step(0.1f);
    const auto entries = log.Messages(Engine::LogType::Log);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front(), Engine::String("0"));
    EXPECT_EQ(entries.back(), Engine::String("100"));
    // Compared as numbers, because as text "9" would sort after "10". Equal neighbours are
    // allowed, since the count may log the same number in several frames.
    for (std::size_t i = 1; i < entries.size(); ++i) EXPECT_LE(std::stoi(entries[i - 1].ToUtf8()), std::stoi(entries[i].ToUtf8()));
    // The loops go on.
    float lowest = row[0]->Position().X;
    // Tracks the lowest position over two seconds instead of testing one frame, so the check does
    // not depend on which phase the loop is in.
    for (int i = 0; i < 20; ++i) {
        Engine::Host::Step(0.1f);
        lowest = std::min(lowest, row[0]->Position().X);
    }
    EXPECT_LT(lowest, 0.5f);
}

}  // namespace
