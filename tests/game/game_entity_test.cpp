/*
 * Exercises GameEntity through small component classes: what creation caches, how marked fields go
 * back to the pool, and how animation, effects, error logging, time scaling and events behave. The
 * animation fixtures put the animator in place before they add the Probe, because the entity looks
 * for its components when it is created. The tests then call the entity, advance frames with Step
 * where time matters, and read its fields or the animator.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/runtime/pool/pool_manager.h"
#include "framework/runtime/particle/particle_spawner.h"
#include "game/core/game_entity.h"
#include "game_fixture.h"
#include "platform/engine/component_registry.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/lang/reflection_registration.h"
#include "platform/render/mesh_renderer.h"

namespace {

using Engine::AnimatorControllerParameterType;
using Engine::Ref;
using Engine::SceneObject;
using Engine::String;
using Engine::Vector3;

// Adds nothing of its own, so tests that use it see the base class behaviour alone.
class Probe : public GameEntity<> {};
class Boss : public GameEntity<Boss> {};
class Minion : public Boss {};  // a Boss that is no singleton of its own

// Derives from ScriptComponent directly, so Holder::Part shows that a marked field may hold a
// component that is no GameEntity.
class Crate : public Engine::ScriptComponent {};

class Holder : public GameEntity<> {
public:
    Ref<Engine::SceneObject> Held;
    Ref<Crate> Part;
    Ref<Engine::SceneObject> Kept;  // not marked: stays
    Ref<Engine::SceneObject> GetHeld() const { return Held; }
    void SetHeld(Ref<Engine::SceneObject> v) { Held = v; }
    Ref<Crate> GetPart() const { return Part; }
    void SetPart(Ref<Crate> v) { Part = v; }
};

// Counts the physics steps in which DeltaTime matched the fixed step times SelfScale.
class Stepper : public GameEntity<> {
public:
    // No real delta is negative, so a hook that never ran leaves -1 and fails the comparison.
    float FrameDelta = -1, FixedDelta = -1, FixedStepDelta = -1;
    void Update() override { FrameDelta = DeltaTime(); }
    void FixedUpdate() override {
        // DeltaTime is sampled here as well as in Update because its result depends on the kind of
        // step it is called from.
        FixedDelta = DeltaTime();
        FixedStepDelta = FixedDeltaTime();
    }
};

}  // namespace

// Held and Part carry the SubPoolInstanceAttribute and are reached through a getter and setter,
// while Kept is registered without it. That difference alone decides which fields are emptied when
// a Holder is disabled.
RTTR_REGISTRATION {
    Engine::RegisterComponent<Probe>("GameTest.Probe");
    Engine::RegisterComponent<Boss>("GameTest.Boss");
    Engine::RegisterComponent<Minion>("GameTest.Minion");
    Engine::RegisterComponent<Crate>("GameTest.Crate");
    Engine::RegisterComponent<Holder>("GameTest.Holder")
        .property("Held", &Holder::GetHeld, &Holder::SetHeld)(Engine::Reflection::Attributes(SubPoolInstanceAttribute{}))
        .property("Part", &Holder::GetPart, &Holder::SetPart)(Engine::Reflection::Attributes(SubPoolInstanceAttribute{}))
        .property("Kept", &Holder::Kept);
    Engine::RegisterComponent<Stepper>("GameTest.Stepper");
}

namespace {

class GameEntityTest : public GameTest::GameFixture {};

TEST_F(GameEntityTest, CreationCachesTheVisualPartAndItsComponents) {
    auto root = Make("Truck");
    // A decoy: its name matches and it is created before the real visual, so a search that ignored
    // the active state could pick it. It also holds the only Rigidbody, which must therefore stay
    // unfound.
    auto hidden = Make("RendererHidden", root);
    hidden->SetActive(false);
    auto body = Make("Body", root);
    auto visual = Make("TruckRenderer", body);
    visual->AddComponent<Engine::MeshRenderer>();
    visual->AddComponent<Engine::Animator>();
    hidden->AddComponent<Engine::Rigidbody>();
    // Added last, because the search for the visual part runs at creation and would miss children
    // made afterwards.
    auto probe = root->AddComponent<Probe>();

    EXPECT_EQ(probe->Trans, root->Transform());
    EXPECT_EQ(probe->RendererTrans, visual->Transform()) << "first active descendant named with Renderer";
    EXPECT_EQ(probe->Renderer, visual->GetComponent<Engine::MeshRenderer>().As<Engine::Renderer>());
    EXPECT_EQ(probe->Animator, visual->GetComponent<Engine::Animator>());
    EXPECT_FALSE(probe->Rigidbody) << "inactive descendants are not searched";
    EXPECT_FALSE(probe->Rect);
    EXPECT_FLOAT_EQ(probe->SelfScale(), 1.0f);

    auto plain = Make("Crate")->AddComponent<Probe>();
    EXPECT_EQ(plain->RendererTrans, plain->Trans) << "no Renderer anywhere: its own transform";
    auto self = Make("SelfRenderer")->AddComponent<Probe>();
    EXPECT_EQ(self->RendererTrans, self->Trans) << "the object itself comes first";
}

TEST_F(GameEntityTest, InsIsTheLastCreatedAndNullForAnotherClass) {
    auto first = Make("A")->AddComponent<Boss>();
    EXPECT_EQ(Boss::Ins, first);
    auto second = Make("B")->AddComponent<Boss>();
    EXPECT_EQ(Boss::Ins, second);
    Make("C")->AddComponent<Minion>();
    // The object D is created while the arguments are evaluated. The macro takes Ins by reference,
    // so the comparison sees the value left by that creation.
    EXPECT_EQ(Boss::Ins, Make("D")->AddComponent<Boss>());
}

TEST_F(GameEntityTest, DisablingReturnsMarkedObjectsToTheGamePool) {
    auto& game = (*Veko::Pool::PoolManager::Ins())["Game"];
    auto heldTemplate = SceneObject::CreateTemplate("Held");
    // Both marked objects are spawned from the "Game" pool, the one they are expected to return
    // to. Kept is made outside it.
    auto held = game.Spawn(heldTemplate);
    auto part = game.Spawn<Crate>(SceneObject::CreateTemplate("Part").Get()->AddComponent<Crate>());
    auto kept = Make("Kept");
    auto holder = Make("Holder")->AddComponent<Holder>();
    // The list has its two entries before any field is assigned, so it describes the marked
    // properties and not the objects in them.
    ASSERT_EQ(holder->SubPoolInstanceList.size(), 2u);
    holder->Held = held;
    holder->Part = part;
    holder->Kept = kept;

    // Disabling parks the marked objects and also clears the fields. Without the clearing, the
    // holder would still point at an object the pool can hand to another user.
    holder->SceneObject()->SetActive(false);
    EXPECT_FALSE(holder->Held);
    EXPECT_FALSE(holder->Part);
    EXPECT_EQ(holder->Kept, kept);
    EXPECT_FALSE(held->ActiveSelf()) << "parked";
    EXPECT_FALSE(part->SceneObject()->ActiveSelf());
    EXPECT_EQ(game.Spawn(heldTemplate), held) << "parked in the pool, so spawned again";
    // Puts the instance back, so the second round starts with it parked and the holder's fields
    // null.
    game.DeSpawn(held);

    holder->SceneObject()->SetActive(true);
    holder->SceneObject()->SetActive(false);  // nulls are skipped
    EXPECT_FALSE(holder->Held);
}

class PlayTest : public GameEntityTest {
protected:
    void SetUp() override {
        GameEntityTest::SetUp();
        auto idle = Engine::Object::Create<Engine::AnimationClip>("Idle", 1.0f);
        auto run = Engine::Object::Create<Engine::AnimationClip>("Run", 1.0f);
        auto both = Engine::Object::Create<Engine::AnimationClip>("Both", 1.0f);
        auto controller = Engine::Object::Create<Engine::AnimatorController>("Car");
        // The names are chosen to separate the lookups: "Move" is only a bool, "Hit" only a
        // trigger, "Run" only a state, and "Both" is a bool as well as a state.
        controller->Parameters = {{"Move", AnimatorControllerParameterType::Bool},
                                  {"Both", AnimatorControllerParameterType::Bool},
                                  {"Hit", AnimatorControllerParameterType::Trigger}};
        controller->Layers = {{"Base Layer", 1.0f, {{"Idle", idle}, {"Run", run}, {"Both", both}}, "Idle", {}}};
        auto visual = Make("CarRenderer", Make("Car"));
        visual->AddComponent<Engine::Animator>()->RuntimeAnimatorController(controller);
        // The Probe goes on the parent object, so it has to find the animator on its child.
        entity = visual->Transform()->Parent()->SceneObject()->AddComponent<Probe>();
        Step();
    }
    // Tries the known state names on layer 0. The "?" makes an unexpected state show up as a
    // readable mismatch.
    String State() const {
        for (const char* name : {"Idle", "Run", "Both"})
            if (entity->Animator->GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
        return "?";
    }
    Ref<Probe> entity;
};

// A name is looked up as a parameter first and as a state second, unless immediately is set, which
// goes for the state. So "Both" normally switches the bool on and stays in "Idle", but with
// immediately it enters the state and leaves the bool off. Each row also shows that a new Play
// switches off the earlier "Move", even when the new name is unknown.
TEST_F(PlayTest, NamesAsParametersAndStates) {
    struct Case {
        const char* name;
        bool immediately;
        bool move, both;
        const char* state;
        const char* last;
    };
    // Each case starts with the bool "Move" switched on by an earlier Play.
    const Case cases[] = {
        {"Move", false, true, false, "Idle", "Move"},
        {"Hit", false, false, false, "Idle", "Hit"},
        {"Run", false, false, false, "Run", "Run"},
        {"Both", false, false, true, "Idle", "Both"},
        {"Both", true, false, false, "Both", "Both"},
        {"Nope", false, false, false, "Idle", "Nope"},
        {"Nope", true, false, false, "Idle", "Nope"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.immediately ? " immediately" : ""));
        // Brings the animator back to "Idle", since the "Run" row and the second "Both" row leave
        // it in another state.
        entity->Animator->Play("Idle");
        Step();
        entity->Play("Move");
        ASSERT_TRUE(entity->Animator->GetBool("Move"));
        {
            // The capture is limited to this block, so only warnings from the Play call under test
            // are counted.
            Engine::Log::Capture log;
            entity->Play(c.name, c.immediately);
            EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty()) << "unknown names are tested first";
        }
        // Read before the step, so the result does not depend on what a step does to a trigger
        // that is set.
        const bool triggered = entity->Animator->GetBool("Hit");
        Step();
        EXPECT_EQ(entity->Animator->GetBool("Move"), c.move);
        EXPECT_EQ(entity->Animator->GetBool("Both"), c.both);
        EXPECT_EQ(triggered, std::string(c.name) == "Hit");
        EXPECT_EQ(State(), String(c.state));
        EXPECT_EQ(entity->LastPlayedName(), String(c.last));
        EXPECT_EQ(entity->CurrentClip, String(c.name));
        // The two "Both" rows follow each other and the second expects the bool off, so nothing a
        // row has set may reach the next one.
        entity->Animator->SetBool("Both", false);
        entity->Animator->ResetTrigger("Hit");
    }
}

TEST_F(PlayTest, InitAnimatorClearsEveryBool) {
    entity->Animator->SetBool("Move", true);
    // Set on the animator directly, without Play. InitAnimator therefore has to go through the
    // bool parameters themselves and cannot just undo the last played name.
    entity->Animator->SetBool("Both", true);
    entity->Play("Move");
    entity->InitAnimator();
    EXPECT_FALSE(entity->Animator->GetBool("Move"));
    EXPECT_FALSE(entity->Animator->GetBool("Both"));
    EXPECT_EQ(entity->LastPlayedName(), String(""));
}

class LayerTest : public GameEntityTest {
protected:
    void SetUp() override {
        GameEntityTest::SetUp();
        auto idle = Engine::Object::Create<Engine::AnimationClip>("Idle", 1.0f);
        auto wave = Engine::Object::Create<Engine::AnimationClip>("Wave", 1.0f);
        auto controller = Engine::Object::Create<Engine::AnimatorController>("Arm");
        // The "Wave" layer starts at weight 0, so any weight seen later comes from the entity. The
        // layer and its only state share one name, which lets PlayWithLayer find both with a
        // single argument.
        controller->Layers = {{"Base Layer", 1.0f, {{"Idle", idle}}, "Idle", {}},
                              {"Wave", 0.0f, {{"Wave", wave}}, "Wave", {}}};
        auto o = Make("Arm");
        o->AddComponent<Engine::Animator>()->RuntimeAnimatorController(controller);
        entity = o->AddComponent<Probe>();
        Step(1, 0.02f);
    }
    // Index 1 is the "Wave" layer; the base layer is 0.
    float Weight() const { return entity->Animator->GetLayerWeight(1); }
    Ref<Probe> entity;
};

TEST_F(LayerTest, FadeLayerWeightTweensTheNamedLayer) {
    entity->FadeLayerWeight("Nope", 1.0f, 0.2f);  // no such layer: nothing
    entity->FadeLayerWeight("Wave", 1.0f, 0.2f);
    // Three steps make 0.15 s of a 0.2 s fade, so the weight must lie between the ends. The bounds
    // are loose to leave the curve open. Five more steps reach 0.4 s, well past the end.
    Step(3, 0.05f);
    EXPECT_GT(Weight(), 0.2f);
    EXPECT_LT(Weight(), 1.0f);
    Step(5, 0.05f);
    EXPECT_FLOAT_EQ(Weight(), 1.0f);
}

TEST_F(LayerTest, PlayWithLayerFadesInThenOutAfterTheStateLength) {
    entity->PlayWithLayer("Wave", 0.1f);
    // After 0.25 s the 0.1 s fade in is over and the 1 s state still runs. The next 20 steps reach
    // 1.25 s, beyond 0.1 + 1 + 0.1 = 1.2 s, so the fade out has ended too.
    Step(5, 0.05f);
    EXPECT_FLOAT_EQ(Weight(), 1.0f);
    Step(20, 0.05f);  // past the state's 1 s and the fade out
    EXPECT_FLOAT_EQ(Weight(), 0.0f);
}

// CurrentClip is written even without an animator, but LastPlayedName stays empty. With an
// animator present, an unknown name such as "Nope" is recorded in both.
TEST_F(GameEntityTest, PlayWithoutAnimatorOnlyRecordsTheName) {
    auto probe = Make("Bare")->AddComponent<Probe>();
    probe->Play("Run", true);
    EXPECT_EQ(probe->CurrentClip, String("Run"));
    EXPECT_EQ(probe->LastPlayedName(), String());
    EXPECT_FALSE(probe->Animator);
}

TEST_F(GameEntityTest, PlayFindsAnInactiveAnimatorLater) {
    auto root = Make("Late");
    auto probe = root->AddComponent<Probe>();
    auto hidden = Make("Model", root);
    hidden->SetActive(false);
    // Added after the Probe and on an inactive object, so the search at creation cannot have found
    // it. Play has to search again, this time including inactive children.
    auto animator = hidden->AddComponent<Engine::Animator>();
    probe->Play("Run");
    EXPECT_EQ(probe->Animator, animator);
}

TEST_F(GameEntityTest, SpawnFxNeedsATemplateAndUsesTheParentsPosition) {
    auto probe = Make("Bin")->AddComponent<Probe>();
    probe->Position(Vector3(1, 2, 3));
    // A null template is ignored in both overloads, which the empty search below confirms.
    probe->SpawnFx(nullptr);
    probe->SpawnFx(nullptr, probe->Trans, Vector3::Zero());
    EXPECT_TRUE(probe->Trans->GetComponentsInChildren<Veko::Particle::ParticleSpawner>().empty());

    auto fx = SceneObject::CreateTemplate("Spark");
    probe->SpawnFx(fx);
    auto anchor = Make("Anchor");
    anchor->Transform()->Position(Vector3(5, 0, 0));
    probe->SpawnFx(fx, anchor->Transform());
    // The third argument is a world position, not an offset: with the anchor at (5, 0, 0) the
    // effect appears at (0, 9, 0), not at (5, 9, 0).
    probe->SpawnFx(fx, anchor->Transform(), Vector3(0, 9, 0));
    auto spawned = probe->Trans->GetComponentsInChildren<Veko::Particle::ParticleSpawner>();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->Transform()->Position(), Vector3(1, 2, 3));
    auto underAnchor = anchor->GetComponentsInChildren<Veko::Particle::ParticleSpawner>();
    ASSERT_EQ(underAnchor.size(), 2u);
    EXPECT_EQ(underAnchor[0]->Transform()->Position(), Vector3(5, 0, 0));
    EXPECT_EQ(underAnchor[1]->Transform()->Position(), Vector3(0, 9, 0));
}

TEST_F(GameEntityTest, TryCatchLogsEveryKindAndNothingEscapes) {
    struct Case {
        std::function<void()> action;
        const char* text;
    };
    // Covers an engine exception, a standard one and a thrown int that carries no text. The whole
    // list of errors is compared, so each throw must log exactly one message, made of the given
    // text, a line break and the description.
    const Case cases[] = {
        {[] { throw Engine::InvalidOperationException(String("bad state")); }, "InvalidOperationException: bad state"},
        {[] { throw std::runtime_error("io"); }, "io"},
        {[] { throw 7; }, "unknown exception"},
    };
    for (const Case& c : cases) {
        Engine::Log::Capture log;
        EXPECT_NO_THROW(GameEntity<>::TryCatch(c.action, "m"));
        EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<String>{String("m\n") + String(c.text)});
    }
    // An action that does not throw must leave no log entry of any type.
    Engine::Log::Capture quiet;
    bool ran = false;
    GameEntity<>::TryCatch([&] { ran = true; }, "m");
    EXPECT_TRUE(ran);
    EXPECT_TRUE(quiet.Entries().empty());
}

TEST_F(GameEntityTest, NegatedAxisSettersTurnThePositiveAxis) {
    auto probe = Make("Axis")->AddComponent<Probe>();
    // Backward (1, 0, 0) is reached by turning Forward to (-1, 0, 0). Each setter turns the same
    // transform, so its checks must come before the next setter is called.
    probe->Backward(Vector3(1, 0, 0));
    EXPECT_EQ(probe->Forward(), Vector3(-1, 0, 0));
    EXPECT_EQ(probe->Backward(), Vector3(1, 0, 0));
    probe->Left(Vector3(0, 0, 1));
    EXPECT_EQ(probe->Right(), Vector3(0, 0, -1));
    probe->Down(Vector3(0, 0, -1));
    EXPECT_EQ(probe->Up(), Vector3(0, 0, 1));
    EXPECT_EQ(probe->Down(), Vector3(0, 0, -1));
}

TEST_F(GameEntityTest, DeltaTimeIsScaledInFrameAndPhysicsSteps) {
    Engine::Time::FixedDeltaTime(0.02f);
    auto stepper = Make("Step")->AddComponent<Stepper>();
    stepper->SelfScale(0.5f);
    // A frame of 0.05 s is longer than the fixed step of 0.02 s, so physics steps run as well.
    // With a scale of 0.5 the frame delta becomes 0.025 and the physics delta 0.01.
    Step(2, 0.05f);
    EXPECT_FLOAT_EQ(stepper->FrameDelta, 0.025f);
    EXPECT_FLOAT_EQ(stepper->FixedDelta, 0.01f);
    EXPECT_FLOAT_EQ(stepper->FixedStepDelta, 0.01f);
}

}  // namespace

namespace {

enum class Beat { Ready = 0, Start = 1 };
// Only its address is used, as the token handed to FromLambda. At namespace scope it outlives the
// listener.
const int BeatToken = 0;

TEST_F(GameEntityTest, DispatchGoesToTheEventFacadeAtOnce) {
    using Veko::Events::UEvent;
    auto& dispatcher = Veko::Events::EventManager::GetDispatcher<Beat>();
    // The dispatcher comes from a static accessor and is shared beyond this test. Listeners are
    // removed before and after, because the lambda refers to the local vector and must not be
    // called once the test has returned.
    dispatcher.RemoveAllListener();
    std::vector<int> seen;
    UEvent::Listen(Beat::Start, UEvent::Callback::FromLambda(&BeatToken, [&seen] { seen.push_back(1); }));
    auto probe = Make("Caller")->AddComponent<Probe>();
    // Nobody listens to this value, so it must neither fail nor reach the listener for Start.
    probe->Dispatch(Beat::Ready);
    EXPECT_TRUE(seen.empty());
    probe->Dispatch(Beat::Start);
    EXPECT_EQ(seen, std::vector<int>{1}) << "synchronous";
    dispatcher.RemoveAllListener();
}

}  // namespace
