/*
 * Checks when script callbacks run and when destroyed objects really go, across scene loads,
 * activation, enabling, reparenting and quitting. Tests make recorders, change something, and
 * compare the shared journal of "name.callback" entries with the exact order expected; TakeJournal
 * empties it, so a call whose result is dropped just clears away set-up noise. Small helper
 * scripts destroy or create objects from within callbacks, to show how a pass copes with changes
 * under way. Refs double as liveness checks: they turn false once their object is destroyed.
 */
#include <gmock/gmock.h>

#include "engine_fixture.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

using namespace Engine;
using EngineTest::Recorder;
using testing::ElementsAre;
using Strings = std::vector<std::string>;

namespace {

// Frames here are shorter than the (long) fixed step, so no FixedUpdate shows in the journals.
class Lifecycle : public EngineTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Even the longest run here, 60 frames of 0.1 s, stays far below this.
        Time::FixedDeltaTime(100.0f);
    }
};

Ref<Recorder> Spawn(const char* name, bool active = true) {
    Ref<SceneObject> o = SceneObject::Create(name);
    // Set before the component is added: on an active object the recorder would run Awake and
    // OnEnable inside AddComponent.
    o->SetActive(active);
    return o->AddComponent<Recorder>();
}

TEST_F(Lifecycle, SceneLoadWakesActiveObjectsAndStartsThemAfterEveryAwake) {
    SceneManager::SetSceneLoader([](const String& name, Scene) {
        if (name != "Level") return false;
        Spawn("A");
        Spawn("B", false);
        Spawn("C");
        EXPECT_TRUE(TakeJournal().empty()) << "no Awake while the scene is being built";
        return true;
    });
    // The loader runs inside this call, and waking starts once it has returned true; each active
    // object gets Awake and OnEnable before the next one.
    Host::Start("Level");
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "A.OnEnable", "C.Awake", "C.OnEnable"));

    Host::Step(0.01f);  // shorter than a fixed step
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Start", "C.Start", "A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"));

    // The inactive object wakes on its first activation, inside SetActive, and starts next frame.
    SceneObject::Find("A");  // inactive objects are not found by name
    // Passing true includes inactive objects; the result follows creation order, so index 1 is B.
    auto b = Object::FindObjectsOfType<Recorder>(true);
    ASSERT_EQ(b.size(), 3u);
    b[1]->SceneObject()->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("B.Awake", "B.OnEnable"));
    Host::Step(0.01f);
    // B woke last but ticks between A and C: updates follow the objects' order, not the order of
    // waking.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("B.Start", "A.Update", "B.Update", "C.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"));
}

TEST_F(Lifecycle, AddComponentWakesAtOnceOnlyOnActiveObjects) {
    Ref<Recorder> a = Spawn("A");
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "A.OnEnable"));
    Ref<Recorder> b = Spawn("B", false);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_FALSE(b->IsAwake());

    Ref<SceneObject> t = SceneObject::CreateTemplate("T");
    t->AddComponent<Recorder>();
    t->SetActive(true);
    EXPECT_TRUE(TakeJournal().empty()) << "templates never wake";

    // Awake runs once in a component's life; OnEnable and OnDisable follow each switch.
    b->SceneObject()->SetActive(true);
    b->SceneObject()->SetActive(false);
    b->SceneObject()->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("B.Awake", "B.OnEnable", "B.OnDisable", "B.OnEnable"));
}

TEST_F(Lifecycle, EnabledSwitchRunsEnableHooksAndGatesTicks) {
    Ref<Recorder> a = Spawn("A");
    Host::Step(0.01f);
    TakeJournal();
    // The frame between the two switches adds no ticks, and switching back on does not bring a
    // second Start.
    a->Enabled(false);
    Host::Step(0.01f);
    a->Enabled(true);
    Host::Step(0.01f);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"));

    // A component switched off before it woke wakes with its object but is not enabled.
    Ref<SceneObject> o = SceneObject::Create("B");
    o->SetActive(false);
    Ref<Recorder> b = o->AddComponent<Recorder>();
    b->Enabled(false);
    o->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("B.Awake"));
    Host::Step(0.01f);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Update", "A.LateUpdate")) << "no Start while disabled";
    // OnEnable runs inside this call, while Start waits for the next frame and comes before its
    // updates.
    b->Enabled(true);
    Host::Step(0.01f);
    EXPECT_THAT(TakeJournal(), ElementsAre("B.OnEnable", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

class Killer : public ScriptComponent {
public:
    Ref<Object> Victim;
    void Update() override {
        if (Victim) Object::Destroy(Victim);
    }
};

class Probe : public ScriptComponent {
public:
    Ref<Recorder> Watched;
    bool SeenAlive = false;
    // LateUpdate follows the Update that asks for the destroy, so this shows whether the target
    // lives on within the frame.
    void LateUpdate() override { SeenAlive = static_cast<bool>(Watched); }
};

TEST_F(Lifecycle, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
    Ref<Killer> killer = SceneObject::Create("K")->AddComponent<Killer>();
    Ref<Recorder> victim = Spawn("V");
    Ref<SceneObject> child = SceneObject::Create("Child");
    child->AddComponent<Recorder>();
    child->Transform()->SetParent(victim->Transform());
    Ref<Probe> probe = SceneObject::Create("P")->AddComponent<Probe>();
    probe->Watched = victim;
    Host::Step(0.01f);
    TakeJournal();

    killer->Victim = victim->SceneObject();
    Host::Step(0.01f);
    EXPECT_TRUE(probe->SeenAlive) << "still alive until the frame ends";
    EXPECT_FALSE(victim);
    EXPECT_TRUE(victim == nullptr);
    EXPECT_EQ(victim.Get(), nullptr);
    EXPECT_FALSE(child);
    // The whole tree is disabled first, parent before child, and only then destroyed in the same
    // order.
    EXPECT_THAT(TakeJournal(), ElementsAre("V.Update", "Child.Update", "V.LateUpdate", "Child.LateUpdate", "V.OnDisable",
                                           "Child.OnDisable", "V.OnDestroy", "Child.OnDestroy"));
    EXPECT_THROW(victim->Enabled(), NullReferenceException);
}

// Destroys the objects it is given when it is destroyed: at once, or at the end of the frame.
class Chain : public ScriptComponent {
public:
    // The type is qualified because inside a component plain SceneObject names the accessor.
    std::vector<Ref<Engine::SceneObject>> Now, Later;
    bool SpawnOnDestroy = false;
    static Ref<Engine::SceneObject>& Spawned() {
        // Static, since the Chain that makes the object is itself being destroyed and could not be
        // asked for it afterwards.
        static Ref<Engine::SceneObject> spawned;
        return spawned;
    }
    void OnDestroy() override {
        // Written before the loops, so a script's own entry precedes those of the objects it takes
        // along.
        Journal().push_back(SceneObject()->Name().ToUtf8() + ".OnDestroy");
        for (const auto& o : Now) Object::DestroyImmediate(o);
        for (const auto& o : Later) Object::Destroy(o);
        if (SpawnOnDestroy) Spawned() = Engine::SceneObject::Create("Late");
    }
    static std::vector<std::string>& Journal() { return EngineTest::Journal(); }
};

TEST_F(Lifecycle, DestroysOfOneFrameRunInRequestOrderWithThoseTheyRequest) {
    std::vector<Ref<Chain>> objects;
    for (const char* name : {"A", "B", "C", "D", "E"}) objects.push_back(SceneObject::Create(name)->AddComponent<Chain>());
    Ref<SceneObject> kept = SceneObject::Create("Kept");
    Ref<SceneObject> delayed = SceneObject::Create("Delayed");
    delayed->AddComponent<Chain>();
    objects[0]->Later = {objects[4]->SceneObject()};  // due now: same pass
    objects[2]->Now = {objects[3]->SceneObject()};
    Host::Step(0.01f);
    TakeJournal();

    Object::Destroy(delayed, 5.0f);
    // C, A, B is the request order. C destroys D at once, inside its own OnDestroy; A's request
    // for E joins the end of the running pass, after B. That gives C, D, A, B, E.
    for (int i : {2, 0, 1}) Object::Destroy(objects[static_cast<size_t>(i)]->SceneObject());
    Host::Step(0.01f);
    EXPECT_THAT(TakeJournal(), ElementsAre("C.OnDestroy", "D.OnDestroy", "A.OnDestroy", "B.OnDestroy", "E.OnDestroy"));
    EXPECT_TRUE(delayed);
    // Kept and Delayed are left, and Kept has moved up to index 0.
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 2);
    EXPECT_EQ(kept->Transform()->GetSiblingIndex(), 0);
    // 6 s of frames, past the 5 s delay.
    for (int i = 0; i < 60; ++i) Host::Step(0.1f);
    EXPECT_FALSE(delayed);
    EXPECT_THAT(TakeJournal(), ElementsAre("Delayed.OnDestroy"));
}

TEST_F(Lifecycle, UnloadDestroysRootsInOrderWithThoseCallbacksAddOrRemove) {
    SceneManager::CreateScene("Level");
    std::vector<Ref<Chain>> objects;
    for (const char* name : {"A", "B", "C", "D"}) objects.push_back(SceneObject::Create(name)->AddComponent<Chain>());
    objects[0]->Now = {objects[2]->SceneObject()};  // C goes with A
    objects[1]->SpawnOnDestroy = true;              // a root added to the scene being unloaded
    objects[3]->Now = {objects[0]->SceneObject()};  // already gone: nothing happens
    TakeJournal();

    // Making a new scene unloads Level. A takes C along, B adds a root that is torn down too
    // without an entry, as it has no script, and D finds its target already gone.
    SceneManager::CreateScene("Next");
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnDestroy", "C.OnDestroy", "B.OnDestroy", "D.OnDestroy"));
    for (const auto& o : objects) EXPECT_FALSE(o);
    // The id outlives the object, which tells a Ref that was once set from one that never was.
    EXPECT_TRUE(Chain::Spawned().InstanceId() != 0) << "the late root was made";
    EXPECT_FALSE(Chain::Spawned()) << "and went with its scene";
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 0);
    EXPECT_EQ(Object::FindObjectsOfType<Chain>().size(), 0u);
}

// Destroys a component of another object when it wakes or is disabled.
class Spoiler : public ScriptComponent {
public:
    Ref<Component> Victim;
    void OnEnable() override { Spoil(); }
    void OnDisable() override { Spoil(); }
    void Spoil() {
        EngineTest::Journal().push_back("Spoil");
        if (Victim) Object::DestroyImmediate(Victim);
    }
};

TEST_F(Lifecycle, ActivationSkipsWhatItsCallbacksDestroyAndWhatStaysOff) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    root->SetActive(false);
    Ref<Spoiler> spoiler = root->AddComponent<Spoiler>();
    Ref<Recorder> a = Spawn("A");
    a->Transform()->SetParent(root->Transform());
    Ref<Recorder> off = Spawn("Off", false);
    off->Transform()->SetParent(root->Transform());
    Ref<Recorder> under = Spawn("Under");
    under->Transform()->SetParent(off->Transform());
    spoiler->Victim = a;
    // Drops the entries from Spawn and from moving A and Under below inactive parents, which
    // disabled them after they had woken.
    TakeJournal();

    // Root's own script comes first and destroys A's recorder, which was already disabled, hence
    // OnDestroy without OnDisable.
    root->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("Spoil", "A.OnDestroy")) << "A went before its turn; Off and Under stay off";
    EXPECT_FALSE(a);
    EXPECT_FALSE(under->SceneObject()->ActiveInHierarchy());
    under->SceneObject()->SetActive(true);  // still below an inactive object: nothing happens
    EXPECT_TRUE(TakeJournal().empty());
    off->SceneObject()->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("Off.Awake", "Off.OnEnable", "Under.OnEnable")) << "Under woke as a root";

    // Under is enabled now, so this time its destroy runs OnDisable as well.
    spoiler->Victim = under;
    root->SetActive(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("Spoil", "Under.OnDisable", "Under.OnDestroy", "Off.OnDisable"))
        << "Under went in Root's OnDisable, and the pass skips it";
    EXPECT_FALSE(under);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForScaledTime) {
    Ref<Recorder> a = Spawn("A");
    Object::Destroy(a->SceneObject(), 0.05f);
    // Two frames reach 0.04 s, short of the 0.05 s delay; the third reaches 0.06 s.
    Host::Step(0.02f);
    Host::Step(0.02f);
    EXPECT_TRUE(a);
    Host::Step(0.02f);
    EXPECT_FALSE(a);
}

TEST_F(Lifecycle, DestroyingATransformIsRefused) {
    Log::Capture capture;
    Ref<SceneObject> o = SceneObject::Create("O");
    // A Transform cannot go without its object: both calls leave it in place and log one error
    // each.
    Object::Destroy(o->Transform());
    Object::DestroyImmediate(o->Transform());
    Host::Step(0.01f);
    EXPECT_TRUE(o->Transform());
    EXPECT_EQ(capture.Messages(LogType::Error).size(), 2u);
}

TEST_F(Lifecycle, DestroyImmediateOfAComponentLeavesTheObject) {
    Ref<Recorder> a = Spawn("A");
    Ref<SceneObject> o = a->SceneObject();
    TakeJournal();
    Object::DestroyImmediate(a);
    EXPECT_FALSE(a);
    EXPECT_TRUE(o);
    EXPECT_EQ(o->ComponentCount(), 1);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnDisable", "A.OnDestroy"));
}

class Thrower : public ScriptComponent {
public:
    void Update() override { throw InvalidOperationException("boom"); }
};

TEST_F(Lifecycle, AnExceptionFromAHookIsLoggedAndTheFrameGoesOn) {
    Log::Capture capture;
    // Made first, so it throws before A's Update; the entry for A shows that the frame went on.
    SceneObject::Create("T")->AddComponent<Thrower>();
    Spawn("A");
    Host::Step(0.01f);
    EXPECT_THAT(TakeJournal(), testing::Contains("A.Update"));
    EXPECT_THAT(TakeJournal(), testing::IsEmpty());
    EXPECT_EQ(capture.Messages(LogType::Exception).size(), 1u);
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndChildrenFollowTheParent) {
    Ref<Recorder> parent = Spawn("P");
    Ref<Recorder> child = Spawn("C");
    child->Transform()->SetParent(parent->Transform());
    TakeJournal();
    parent->SceneObject()->SetActive(false);
    EXPECT_FALSE(child->SceneObject()->ActiveInHierarchy());
    EXPECT_TRUE(child->SceneObject()->ActiveSelf());
    EXPECT_THAT(TakeJournal(), ElementsAre("P.OnDisable", "C.OnDisable"));

    // Moving an active object under an inactive parent disables it as well.
    Ref<Recorder> other = Spawn("O");
    TakeJournal();
    other->Transform()->SetParent(parent->Transform());
    EXPECT_THAT(TakeJournal(), ElementsAre("O.OnDisable"));
    // OnEnable returns to the parent first and then to its children in sibling order, O being the
    // last one added; Awake does not repeat.
    parent->SceneObject()->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("P.OnEnable", "C.OnEnable", "O.OnEnable"));
}

TEST_F(Lifecycle, QuitRunsOnApplicationQuitBeforeTearingScenesDown) {
    Host::Start();
    Spawn("A");
    Ref<Recorder> survivor = Spawn("S");
    // Keeps S across scene loads but not past a quit: it is torn down after the scene's own
    // objects.
    Object::DontDestroyOnLoad(survivor);
    TakeJournal();
    Host::Quit();
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnApplicationQuit", "S.OnApplicationQuit", "A.OnDisable", "A.OnDestroy",
                                           "S.OnDisable", "S.OnDestroy"));
    EXPECT_FALSE(Host::IsPlaying());
}

// Empty bodies are enough: what counts is that the hook is overridden, not what it does.
class UpdateOnly : public ScriptComponent {
public:
    void Update() override {}
};
class LateOnly : public ScriptComponent {
protected:
    void LateUpdate() override {}
};

TEST_F(Lifecycle, OnlyOverriddenHooksAreRegistered) {
    // Equality shows that no other hook bit is set.
    EXPECT_EQ(ComponentTypeOf<UpdateOnly>().Hooks, HookUpdate);
    EXPECT_EQ(ComponentTypeOf<LateOnly>().Hooks, HookLateUpdate) << "a protected override counts";
    EXPECT_EQ(ComponentTypeOf<Recorder>().Hooks & HookOnApplicationPause, 0u);
}

}  // namespace
