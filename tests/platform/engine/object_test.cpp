/*
 * Exercises engine objects from creation to destruction: refs, cloning, scene loading, component
 * lookups, messages, routines and searches by name. Each test builds a small tree, mostly with
 * Child, acts on it, and compares refs, which works because a ref stands for one object and not
 * for its contents. Cloning starts from a template or a live object and is checked from the root
 * down, by child index. Where timing matters, Host::Step ends the frame, and the journal or a log
 * capture shows what ran in between.
 */
#include <gmock/gmock.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include <unordered_set>

#include "engine_fixture.h"
#include "engine_test_types.h"
#include "platform/engine/object.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

using namespace Engine;
using EngineTest::Hero;
using EngineTest::Pawn;
using testing::ElementsAre;

namespace {

class Objects : public EngineTest::EngineFixture {};

// Siblings keep the order of the calls, and tests rely on it: the first Child under a parent is
// GetChild(0). The object is created as an ordinary one and joins a template only through
// SetParent.
Ref<SceneObject> Child(const Ref<SceneObject>& parent, const char* name) {
    Ref<SceneObject> o = SceneObject::Create(name);
    o->Transform()->SetParent(parent->Transform(), false);
    return o;
}

// Follows one ref through the destruction of its object: it then reads as null everywhere, but
// keeps its id.
TEST_F(Objects, RefIsIdentityKeyedByIdAndNeverDangles) {
    Ref<SceneObject> a = SceneObject::Create("A");
    Ref<SceneObject> b = SceneObject::Create("B");
    Ref<Object> same = a;
    EXPECT_TRUE(same == a);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == a.Get());
    EXPECT_NE(a.InstanceId(), b.InstanceId());
    EXPECT_EQ(Object::FindObjectFromInstanceID(a.InstanceId()), a);

    // Filled while both objects live. The lookup of b after a is destroyed shows that a dead
    // member does not upset the set.
    std::unordered_set<Ref<SceneObject>> set{a, b};
    const int32_t id = a.InstanceId();
    // Takes effect at once, so the checks below need no Host::Step.
    Object::DestroyImmediate(a);
    EXPECT_FALSE(a);
    EXPECT_TRUE(a == nullptr);
    // A ref whose object is gone equals one that was never assigned, although the first still
    // carries its old id.
    EXPECT_TRUE(a == Ref<SceneObject>());
    EXPECT_EQ(a.InstanceId(), id) << "the id stays readable";
    EXPECT_FALSE(Object::FindObjectFromInstanceID(id));
    EXPECT_THROW(a->Name(), NullReferenceException);
    EXPECT_EQ(set.count(b), 1u);

    // Created after a was destroyed, so an engine that recycled ids could hand a's id to c.
    Ref<SceneObject> c = SceneObject::Create("C");
    EXPECT_GT(c.InstanceId(), b.InstanceId()) << "ids are never reused";
    Ref<Component> t = c->Transform();
    EXPECT_TRUE(t.As<Transform>());
    // As is a checked downcast: the wrong class gives an empty ref and does not throw.
    EXPECT_FALSE(t.As<Pawn>());
}

// Gives the template one member for each copying rule, then clones it and compares member by
// member.
TEST_F(Objects, InstantiateClonesTheTreeAndRemapsInternalReferences) {
    // Lies outside the template's tree, so every ref to it must come through cloning unchanged.
    Ref<SceneObject> home = SceneObject::Create("Home");
    Ref<SceneObject> tmpl = SceneObject::CreateTemplate("Unit");
    tmpl->Tag("Player");
    tmpl->Layer(5);
    Ref<SceneObject> gun = Child(tmpl, "Gun");
    Ref<SceneObject> legs = Child(tmpl, "Legs");
    legs->SetActive(false);
    Ref<Pawn> pawn = tmpl->AddComponent<Pawn>();
    // Buddy will point at this component, so remapping has to cover components on other objects of
    // the tree and not just transforms.
    Ref<Pawn> legPawn = legs->AddComponent<Pawn>();
    pawn->Health = 42;
    pawn->Title = "boss";
    // Differs from the constructor's 0, so a copy made by mistake would show up as 7.
    pawn->Unsaved = 7;
    pawn->Weapon = gun->Transform();
    pawn->Home = home;
    pawn->Buddy = legPawn;
    // One ref into the tree and one out of it: the list has to be remapped element by element.
    pawn->Path = {gun->Transform(), home->Transform()};
    pawn->Enabled(false);
    tmpl->Transform()->LocalPosition(Vector3(1, 2, 3));
    EXPECT_FALSE(pawn->IsAwake()) << "templates never wake";

    Ref<SceneObject> clone = Object::Instantiate(tmpl);
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->Name(), String("Unit(Clone)"));
    EXPECT_FALSE(clone->IsTemplate());
    EXPECT_EQ(clone->Tag(), String("Player"));
    EXPECT_EQ(clone->Layer(), 5);
    // The clone has no parent, so its world position equals the copied local position.
    EXPECT_EQ(clone->Transform()->Position(), Vector3(1, 2, 3));
    ASSERT_EQ(clone->Transform()->ChildCount(), 2);
    Ref<SceneObject> cloneGun = clone->Transform()->GetChild(0)->SceneObject();
    Ref<SceneObject> cloneLegs = clone->Transform()->GetChild(1)->SceneObject();
    EXPECT_EQ(cloneGun->Name(), String("Gun"));
    EXPECT_FALSE(cloneLegs->ActiveSelf());

    Ref<Pawn> p = clone->GetComponent<Pawn>();
    ASSERT_TRUE(p);
    EXPECT_NE(p, pawn);
    EXPECT_EQ(p->Health, 42);
    EXPECT_EQ(p->Title, String("boss"));
    EXPECT_EQ(p->Unsaved, 0) << "unregistered members keep their constructor values";
    EXPECT_FALSE(p->Enabled());
    EXPECT_TRUE(p->IsAwake()) << "woke inside Instantiate although disabled";
    EXPECT_EQ(p->Weapon, cloneGun->Transform());
    EXPECT_EQ(p->Home, home);
    EXPECT_EQ(p->Buddy, cloneLegs->GetComponent<Pawn>());
    EXPECT_THAT(p->Path, ElementsAre(cloneGun->Transform(), home->Transform()));
    EXPECT_EQ(pawn->Weapon, gun->Transform()) << "the original is untouched";

    // Instantiating a component gives the clone's matching component; with a parent and a place.
    Ref<SceneObject> holder = SceneObject::Create("Holder");
    // Moves the parent off the origin so that world and local positions differ in the checks
    // below.
    holder->Transform()->Position(Vector3(10, 0, 0));
    // The position passed is in world space. Under a holder at x = 10, world (0, 5, 0) becomes
    // local (0 - 10, 5 - 0, 0) = (-10, 5, 0).
    Ref<Pawn> placed = Object::Instantiate(pawn, Vector3(0, 5, 0), Quaternion::Identity(), holder->Transform());
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->Transform()->Parent(), holder->Transform());
    EXPECT_EQ(placed->Transform()->Position(), Vector3(0, 5, 0));
    EXPECT_EQ(placed->Transform()->LocalPosition(), Vector3(-10, 5, 0));
    // With false and no position, the template's local (1, 2, 3) is kept as it is, relative to the
    // holder.
    Ref<Pawn> local = Object::Instantiate(pawn, holder->Transform(), false);
    EXPECT_EQ(local->Transform()->LocalPosition(), Vector3(1, 2, 3));

    // An empty source is an error; it does not give back an empty clone.
    EXPECT_THROW(Object::Instantiate(Ref<SceneObject>()), ArgumentException);
}

// A clone owns its held objects, their lists and records; Refs inside them that point into the
// cloned tree follow the clone, the others stay.
TEST_F(Objects, InstantiateDeepCopiesHeldObjectsAndRemapsTheRefsInside) {
    using EngineTest::MoveAction;
    using EngineTest::Plan;
    using EngineTest::PlanAction;
    using EngineTest::Planner;
    Ref<SceneObject> outside = SceneObject::Create("Outside");
    Ref<SceneObject> tmpl = SceneObject::CreateTemplate("Root");
    // The planner sits on the middle level, so its refs can point up to the root, down to the leaf
    // and out of the tree.
    Ref<SceneObject> mid = Child(tmpl, "Mid");
    Ref<SceneObject> leaf = Child(mid, "Leaf");
    Ref<Planner> planner = mid->AddComponent<Planner>();
    auto plan = std::make_shared<Plan>();
    // The weights 1, 2 and 3 tell the steps apart, so a reordered or half-copied record would be
    // noticed.
    plan->Steps = {{tmpl->Transform(), 1.0f}, {leaf->Transform(), 2.0f}, {outside->Transform(), 3.0f}};
    // Read back below through a dynamic cast: a copy made as a plain PlanAction would lose Goal
    // and Via.
    auto move = std::make_shared<MoveAction>();
    move->Order = 4;
    move->Goal = leaf;
    move->Via = {{tmpl->Transform(), 5.0f}};
    auto wait = std::make_shared<PlanAction>();
    wait->Order = 6;
    // The null entry must stay in its place, so the cloned list also has three entries.
    plan->Actions = {move, wait, nullptr};
    // A plan inside a plan, so the copy has to go down more than one level and remap there too.
    plan->Fallback = std::make_shared<Plan>();
    plan->Fallback->Steps = {{mid->Transform(), 7.0f}};
    plan->Note = std::make_shared<std::string>("shared");
    planner->Current = plan;

    Ref<SceneObject> clone = Object::Instantiate(tmpl);
    Ref<Transform> cloneMid = clone->Transform()->GetChild(0);
    Ref<Transform> cloneLeaf = cloneMid->GetChild(0);
    Ref<Planner> copy = cloneMid->SceneObject()->GetComponent<Planner>();
    ASSERT_TRUE(copy);
    // Bound to the component's own pointer and not to a copy of it, so the first clone has to stay
    // alive until the last use of c.
    const std::shared_ptr<Plan>& c = copy->Current;
    ASSERT_TRUE(c);
    EXPECT_NE(c, plan) << "the clone owns its plan";
    // Spare was not set on the template; a null held object stays null and no empty one is made
    // for it.
    EXPECT_EQ(copy->Spare, nullptr);
    ASSERT_EQ(c->Steps.size(), 3u);
    EXPECT_EQ(c->Steps[0].Target, clone->Transform()) << "up";
    EXPECT_EQ(c->Steps[1].Target, cloneLeaf) << "down";
    EXPECT_EQ(c->Steps[2].Target, outside->Transform()) << "outside stays";
    EXPECT_FLOAT_EQ(c->Steps[1].Weight, 2.0f);

    ASSERT_EQ(c->Actions.size(), 3u);
    auto cm = std::dynamic_pointer_cast<MoveAction>(c->Actions[0]);
    ASSERT_TRUE(cm) << "the copy keeps the object's own class";
    EXPECT_NE(cm, move);
    EXPECT_EQ(cm->Order, 4) << "inherited fields are copied";
    EXPECT_EQ(cm->Goal, cloneLeaf->SceneObject());
    ASSERT_EQ(cm->Via.size(), 1u);
    EXPECT_EQ(cm->Via[0].Target, clone->Transform());
    ASSERT_TRUE(c->Actions[1]);
    EXPECT_NE(c->Actions[1], wait);
    EXPECT_EQ(c->Actions[1]->Order, 6);
    EXPECT_FALSE(std::dynamic_pointer_cast<MoveAction>(c->Actions[1]));
    EXPECT_EQ(c->Actions[2], nullptr);
    ASSERT_TRUE(c->Fallback);
    EXPECT_NE(c->Fallback, plan->Fallback);
    EXPECT_EQ(c->Fallback->Steps[0].Target, cloneMid);
    EXPECT_EQ(c->Note, plan->Note) << "an unregistered class stays shared";

    // The template keeps its own data and references.
    EXPECT_EQ(plan->Steps[1].Target, leaf->Transform());
    EXPECT_EQ(move->Goal, leaf);
    // Writing through the clone shows that the two step lists have separate storage: the
    // template's first weight stays 1.
    c->Steps[0].Weight = 99.0f;
    EXPECT_FLOAT_EQ(plan->Steps[0].Weight, 1.0f);

    // A clone of the clone remaps into the second clone.
    Ref<SceneObject> second = Object::Instantiate(clone);
    // The first clone is an ordinary object and no template, so this also shows that cloning does
    // not depend on the source being one. Its inner refs point into the first clone and must move
    // on to the second.
    Ref<Planner> again = second->Transform()->GetChild(0)->SceneObject()->GetComponent<Planner>();
    EXPECT_EQ(again->Current->Steps[1].Target, second->Transform()->GetChild(0)->GetChild(0));
    EXPECT_NE(again->Current, c);
}

// Three Pawns exist: a Hero on an active object, one on an inactive object and one on a template.
TEST_F(Objects, FindObjectsOfTypeSeesLoadedScenesOnly) {
    Ref<Hero> hero = SceneObject::Create("H")->AddComponent<Hero>();
    Ref<SceneObject> off = SceneObject::Create("Off");
    off->AddComponent<Pawn>();
    off->SetActive(false);
    SceneObject::CreateTemplate("T")->AddComponent<Pawn>();
    EXPECT_EQ(Object::FindObjectOfType<Pawn>(), hero);
    // Only the Hero counts here. Passing true adds the inactive object's Pawn, which makes 2;
    // counting the template's as well would give 3.
    EXPECT_EQ(Object::FindObjectsOfType<Pawn>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<Pawn>(true).size(), 2u);
    EXPECT_EQ(Object::FindObjectsOfType<SceneObject>().size(), 1u);
    EXPECT_FALSE(Object::FindObjectOfType<EngineTest::Recorder>());
}

// Walks through a first load, a replacing load and a failing load, with one object kept across
// scenes.
TEST_F(Objects, SceneLoadUnloadsTheSceneButKeepsSurvivors) {
    // The loader fills the scene it is given and returns false for a name it does not know. Each
    // scene gets one root with a Recorder, whose callbacks end up in the journal.
    SceneManager::SetSceneLoader([](const String& name, Scene scene) {
        if (name == "Missing") return false;
        SceneObject::Create(name + String("-root"))->AddComponent<EngineTest::Recorder>();
        EXPECT_EQ(scene.Name(), name);
        return true;
    });
    // The callback shares ownership of the list, so the list stays valid for as long as the
    // subscription exists, even if an ASSERT leaves the test early.
    auto loaded = std::make_shared<std::vector<std::string>>();
    const int32_t subscription =
        SceneManager::AddSceneLoaded([loaded](Scene s, LoadSceneMode) { loaded->push_back(s.Name().ToUtf8()); });
    Host::Start("One");
    Ref<SceneObject> keeper = SceneObject::Create("Keeper");
    // Called with a component, yet it is the whole object that survives the load.
    Object::DontDestroyOnLoad(keeper->AddComponent<EngineTest::Recorder>());
    Ref<SceneObject> child = Child(keeper, "KeeperChild");
    // The child still outlives the scene change, because its parent does.
    Object::DontDestroyOnLoad(child);  // refused: not a root
    Ref<SceneObject> first = SceneObject::Find("One-root");
    ASSERT_TRUE(first);
    // Discards what was recorded during start-up, so the later journal begins with the scene
    // change.
    TakeJournal();

    SceneManager::LoadScene("Two");
    EXPECT_TRUE(first) << "loading waits for the end of the frame";
    Host::Step(0.01f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(keeper);
    EXPECT_TRUE(child);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), String("Two"));
    EXPECT_EQ(keeper->Scene().Name(), String("DontDestroyOnLoad"));
    EXPECT_THAT(*loaded, ElementsAre("One", "Two"));
    auto j = TakeJournal();
    // Compares just the last four entries, so earlier ones do not matter. The order shows that the
    // old scene is torn down before the new one wakes.
    EXPECT_THAT(std::vector<std::string>(j.end() - 4, j.end()),
                ElementsAre("One-root.OnDisable", "One-root.OnDestroy", "Two-root.Awake", "Two-root.OnEnable"));

    Log::Capture capture;
    // The loader returns false for this name: an error is logged, the active scene stays as it was
    // and the loaded callback is not called.
    SceneManager::LoadScene("Missing");
    Host::Step(0.01f);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), String("Two"));
    EXPECT_FALSE(capture.Messages(LogType::Error).empty());
    EXPECT_THAT(*loaded, ElementsAre("One", "Two"));
    SceneManager::RemoveSceneLoaded(subscription);
}

TEST_F(Objects, ComponentLookupsArePolymorphicAndFollowHierarchyOrder) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> a = Child(root, "A");
    Ref<SceneObject> a1 = Child(a, "A1");
    Ref<SceneObject> b = Child(root, "B");
    Ref<Hero> rootHero = root->AddComponent<Hero>();
    Ref<Pawn> a1Pawn = a1->AddComponent<Pawn>();
    Ref<Pawn> bPawn = b->AddComponent<Pawn>();
    // Added last on purpose of order: the searches below expect A before A1 and B, so results
    // follow the tree, parent before child, and not the order of adding.
    Ref<Pawn> aPawn = a->AddComponent<Pawn>();

    EXPECT_EQ(root->GetComponent<Pawn>(), rootHero);
    EXPECT_EQ(root->GetComponent(rttr::type::get<Pawn>()), rootHero);
    EXPECT_FALSE(a->GetComponent(rttr::type::get<Hero>()));
    EXPECT_THAT(root->GetComponentsInChildren<Pawn>(), ElementsAre(rootHero, aPawn, a1Pawn, bPawn));
    // Switching A off also hides A1 below it, so both of their Pawns drop out.
    a->SetActive(false);
    EXPECT_THAT(root->GetComponentsInChildren<Pawn>(), ElementsAre(rootHero, bPawn));
    EXPECT_THAT(root->GetComponentsInChildren<Pawn>(true), ElementsAre(rootHero, aPawn, a1Pawn, bPawn));
    EXPECT_EQ(a1->GetComponentInParent<Pawn>(), rootHero) << "inactive objects are passed over";
    // The search starts at the object itself, so with inactive objects included A1's own Pawn is
    // the nearest.
    EXPECT_EQ(a1->GetComponentInParent<Pawn>(true), a1Pawn);
    a->SetActive(true);
    EXPECT_THAT(a1->GetComponentsInParent<Pawn>(), ElementsAre(a1Pawn, aPawn, rootHero));
    EXPECT_EQ(b->GetComponentInParent<Hero>(), rootHero);
    Ref<Hero> found;
    EXPECT_TRUE(root->TryGetComponent(found));
    // A failed lookup clears the ref, which still held the Hero from the line above.
    EXPECT_FALSE(b->TryGetComponent(found));
    EXPECT_FALSE(found);
    // A type that is no component throws, while a component type that is merely absent gives an
    // empty ref, as for Hero on A above.
    EXPECT_THROW(root->GetComponent(rttr::type::get<int>()), ArgumentException);
    EXPECT_EQ(root->AddComponent(rttr::type::get<Pawn>())->TypeName(), String("Pawn"));
    // Compares addresses: the lookup by name and the lookup by type must lead to the same record.
    EXPECT_EQ(FindComponentType("Hero"), &ComponentTypeOf<Hero>());
    // The object already has its Transform, and a second one is refused.
    EXPECT_THROW(root->AddComponent<Transform>(), InvalidOperationException);
}

// Health starts at 10 and OnHit takes its argument off, so the values show who was reached: 10 - 3
// = 7 on the root, then 7 - 1 = 6.
TEST_F(Objects, SendMessageReachesRegisteredMethods) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> kid = Child(root, "Kid");
    Ref<Pawn> p = root->AddComponent<Pawn>();
    Ref<Hero> h = root->AddComponent<Hero>();
    Ref<Pawn> k = kid->AddComponent<Pawn>();

    // Reaches the components on the root itself and not those on its child, which stays at 10.
    root->SendMessage("OnHit", rttr::variant(3));
    EXPECT_EQ(p->Health, 7);
    EXPECT_EQ(h->Health, 7) << "inherited registrations are found on the base";
    EXPECT_EQ(k->Health, 10);
    root->BroadcastMessage("Ping");
    // Starts at the kid and goes on to the root, so both lose 1.
    kid->SendMessageUpwards("OnHit", rttr::variant(1));
    EXPECT_EQ(k->Health, 9);
    EXPECT_EQ(p->Health, 6);
    EXPECT_THAT(k->Heard, ElementsAre("Ping", "OnHit"));

    Log::Capture capture;
    root->SendMessage("Nobody");
    // Adds no error, so the capture holds just the one from the call before.
    root->SendMessage("Nobody", SendMessageOptions::DontRequireReceiver);
    EXPECT_THAT(capture.Messages(LogType::Error), ElementsAre(String("SendMessage Nobody has no receiver!")));
}

TEST_F(Objects, RoutinesStartAndStopByName) {
    Ref<Pawn> p = SceneObject::Create("P")->AddComponent<Pawn>();
    EXPECT_TRUE(p->StartRoutine("Blink"));
    // The routine runs up to its first pause inside StartRoutine, before any frame has passed.
    EXPECT_THAT(p->Heard, ElementsAre("Blink"));
    p->StopRoutine(String("Blink"));
    // Gives a routine that was still running the chance to go on; the unchanged list shows that it
    // was stopped.
    Host::Step(0.1f);
    EXPECT_THAT(p->Heard, ElementsAre("Blink"));
    Log::Capture capture;
    EXPECT_FALSE(p->StartRoutine("Nope"));
    EXPECT_EQ(capture.Messages(LogType::Error).size(), 1u);
}

TEST_F(Objects, FindByNamePathAndTag) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> arm = Child(root, "Arm");
    Ref<SceneObject> hand = Child(arm, "Hand");
    hand->Tag("Grip");
    EXPECT_EQ(SceneObject::Find("Hand"), hand);
    EXPECT_EQ(SceneObject::Find("Root/Arm/Hand"), hand);
    EXPECT_EQ(SceneObject::Find("/Root/Arm"), arm);
    // A path has to begin at a root object, and Arm is not one. A plain name is found at any
    // depth.
    EXPECT_FALSE(SceneObject::Find("Arm/Hand"));
    EXPECT_EQ(SceneObject::FindWithTag("Grip"), hand);
    // Root and Arm: new objects carry this tag, and Hand was given another.
    EXPECT_EQ(SceneObject::FindSceneObjectsWithTag("Untagged").size(), 2u);
    // Hand itself is not switched off, but under an inactive parent it can no longer be found by
    // name or tag.
    arm->SetActive(false);
    EXPECT_FALSE(SceneObject::Find("Hand"));
    EXPECT_FALSE(SceneObject::FindWithTag("Grip"));
    EXPECT_THROW(SceneObject::Find(String()), ArgumentNullException);
    // Layers run from 0 to 31, so 32 is the first one refused.
    EXPECT_THROW(root->Layer(32), ArgumentOutOfRangeException);
}

}  // namespace
