/*
 * Covers the listeners that turn physics trigger and contact reports into typed callbacks. A
 * report first walks the filters added from code, in the order they were added: a filter may test
 * the touching object's layer, then looks for a component on that object or an ancestor and calls
 * back with it. After the filters comes the optional editor event, which receives the collider or
 * collision itself. Some tests let the simulation produce reports by moving bodies, while others
 * call Trigger or a listener method by hand to isolate one rule. Results are gathered as lines of
 * text, so order and count are checked together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/runtime/physics/collider_listener.h"
#include "framework/runtime/physics/collider_listener2d.h"
#include "framework/runtime/physics/collision_listener.h"
#include "framework/runtime/physics/collision_listener2d.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/sphere_collider.h"

using namespace Engine;
using testing::ElementsAre;

namespace Veko::Physics {
namespace {

// Used both as the fixed delta and as the length of a host step, so each Host::Step advances
// physics by one step.
constexpr float kStep = 0.02f;
constexpr int32_t kRubbishLayer = 8;

// Empty marker components. Only their types matter, as what the filters search for, and neither
// derives from the other.
class Rubbish : public ScriptComponent {};
class Gem : public ScriptComponent {};

// Records what callbacks and editor listeners saw, in order.
struct Journal {
    std::vector<std::string> Lines;
    // The line names the object that holds the component, which shows where the lookup ended and
    // not what touched. A null component is allowed, because a filter can fire with one.
    void Note(const std::string& what, const Ref<Component>& c) {
        Lines.push_back(what + ":" + (c ? c->SceneObject()->Name().ToUtf8() : std::string("null")));
    }
    void OnRubbish(Ref<Rubbish> r) { Note("Rubbish", r); }
    void OnGem(Ref<Gem> g) { Note("Gem", g); }
    // Takes the same type as OnRubbish but writes another label, so a test can tell two Rubbish
    // callbacks apart.
    void OnOther(Ref<Rubbish> r) { Note("Other", r); }
};

class ColliderListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        SceneManager::SetSceneLoader(nullptr);
        Time::FixedDeltaTime(kStep);
    }
    void TearDown() override { Host::Reset(); }

    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Host::Step(kStep);
    }
    static Ref<SceneObject> Object(const char* name, int32_t layer = 0, Vector3 position = Vector3()) {
        auto o = SceneObject::Create(name);
        o->Layer(layer);
        o->Transform()->Position(position);
        return o;
    }
    // A collider that touches nothing: reports are made by hand.
    static Ref<BoxCollider> Toucher(const char* name, int32_t layer) {
        return Object(name, layer, Vector3(100, 100, 100))->AddComponent<BoxCollider>();
    }

    // googletest builds a new fixture for each test, so the journal starts empty and the callbacks
    // below point at the current one.
    Journal journal;
    // Bind ties a callback to a target and one of its methods; that pair is what Remove compares.
    ColliderCallback<Collider>::Callback<Rubbish> rubbish = ColliderCallback<Collider>::Callback<Rubbish>::Bind(&journal, &Journal::OnRubbish);
    ColliderCallback<Collider>::Callback<Gem> gem = ColliderCallback<Collider>::Callback<Gem>::Bind(&journal, &Journal::OnGem);
    ColliderCallback<Collider>::Callback<Rubbish> other = ColliderCallback<Collider>::Callback<Rubbish>::Bind(&journal, &Journal::OnOther);
};

TEST_F(ColliderListenerTest, TriggerReportsReachFilteredCallbacksThenEditorEvents) {
    auto zone = Object("Zone")->AddComponent<BoxCollider>();
    // The zone reaches 1 unit from the origin on each side. The ball of radius 0.25 is therefore
    // clear of it at x = -5 and x = 5, and inside at 0.
    zone->Size(Vector3(2, 2, 2));
    zone->IsTrigger(true);
    auto listener = zone->SceneObject()->AddComponent<ColliderListener>();
    EXPECT_EQ(listener->Collider, Ref<Collider>(zone)) << "the own collider is cached when the listener wakes";

    // The rubbish component sits on the root; the collider is a child on the rubbish layer.
    auto root = Object("Bag", 0, Vector3(-5, 0, 0));
    root->AddComponent<Rubbish>();
    // The layers differ on purpose: the ball is on the rubbish layer and its root on layer 0, so
    // the masked filter fires only if the ball's layer is the one tested.
    auto ball = Object("BagBall", kRubbishLayer);
    ball->Transform()->SetParent(root->Transform(), false);
    ball->AddComponent<SphereCollider>()->Radius(0.25f);
    auto body = root->AddComponent<Rigidbody>();
    // A kinematic body is not moved by gravity or contacts, so the bag goes only where the test
    // puts it.
    body->IsKinematic(true);

    listener->onTriggerEnter.Add<Rubbish>(LayerMask(1 << kRubbishLayer), rubbish);
    listener->onTriggerEnter.Add<Rubbish>(LayerMask(1 << 9), other);  // the wrong layer
    listener->onTriggerStay.Add<Rubbish>(rubbish);
    listener->onTriggerExit.Add<Rubbish>(rubbish);
    listener->TriggerEnterEvent = std::make_shared<ColliderEvent>();
    listener->TriggerEnterEvent->AddListener([this](Collider* c) { journal.Lines.push_back("Event:" + c->SceneObject()->Name().ToUtf8()); });

    Steps(1);
    body->Transform()->Position(Vector3(0, 0, 0));
    Steps(2);
    body->Transform()->Position(Vector3(5, 0, 0));
    Steps(2);
    // The first step inside gives the entry, the second the stay, and leaving gives a single exit
    // although two steps follow. Filters report Bag, where the component sits, while the event
    // reports BagBall, the collider that touched.
    EXPECT_THAT(journal.Lines, ElementsAre("Rubbish:Bag", "Event:BagBall", "Rubbish:Bag", "Rubbish:Bag"));
}

TEST_F(ColliderListenerTest, LayerMaskTestsTheTouchingObjectsOwnLayer) {
    struct Case {
        const char* Name;
        std::optional<LayerMask> Mask;
        int32_t TouchLayer;
        int32_t OwnerLayer;  // layer of the ancestor that holds the component
        bool Fires;
    };
    // The last two rows separate the layers: with a mask for layer 8, touching on 8 under an owner
    // on 2 fires, and the reverse does not. Layer 31 fires only when there is no mask at all; even
    // LayerMask(-1) does not match it. Bit 31 is the sign bit of an int32_t, so its mask is
    // shifted as unsigned and then cast.
    const Case cases[] = {
        {"no mask, any layer", std::nullopt, 3, 3, true},
        {"no mask, layer 31", std::nullopt, 31, 31, true},
        {"mask has the layer", LayerMask(1 << kRubbishLayer), kRubbishLayer, kRubbishLayer, true},
        {"mask lacks the layer", LayerMask(1 << kRubbishLayer), 9, 9, false},
        {"only layer 31", LayerMask(static_cast<int32_t>(1u << 31)), 31, 31, false},
        {"every layer, on 31", LayerMask(-1), 31, 31, false},
        {"ancestor on the mask's layer", LayerMask(1 << kRubbishLayer), 2, kRubbishLayer, false},
        {"touching object on it, ancestor not", LayerMask(1 << kRubbishLayer), kRubbishLayer, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        journal.Lines.clear();
        auto owner = Object("Owner", c.OwnerLayer);
        owner->AddComponent<Rubbish>();
        auto touch = Toucher("Touch", c.TouchLayer);
        // The touching object has no Rubbish of its own, so the filter must climb to the parent to
        // find one.
        touch->Transform()->SetParent(owner->Transform(), false);
        // A new list for each case keeps filters from earlier cases out of the result.
        ColliderCallback<Collider> list;
        list.Add<Rubbish>(c.Mask, rubbish);
        list.Trigger(touch.Get());
        if (c.Fires) {
            EXPECT_THAT(journal.Lines, ElementsAre("Rubbish:Owner"));
        } else {
            EXPECT_TRUE(journal.Lines.empty());
        }
    }
}

TEST_F(ColliderListenerTest, EveryMatchingFilterFiresInOrderWithItsOwnType) {
    auto touch = Toucher("Touch", 0);
    touch->SceneObject()->AddComponent<Gem>();
    touch->SceneObject()->AddComponent<Rubbish>();
    ColliderCallback<Collider> list;
    list.Add<Rubbish>(rubbish);
    list.Add<Gem>(gem);
    // Looked up by a type given at run time; a found component that is no TComponent comes as null.
    list.Add<Rubbish>(ComponentTypeOf<Gem>(), other);
    list.Add<Gem>(ComponentTypeOf<Rigidbody>(), gem);  // nothing of that type: does not fire
    // Three of the four filters fire. The third finds the Gem it was told to look for, but its
    // callback takes a Rubbish, so it gets null; the fourth finds no component at all and stays
    // silent. The null collider passed next adds no line.
    list.Trigger(touch.Get());
    list.Trigger(nullptr);
    EXPECT_THAT(journal.Lines, ElementsAre("Rubbish:Touch", "Gem:Touch", "Other:null"));
}

TEST_F(ColliderListenerTest, RemoveTakesEveryFilterOfThatCallbackOnly) {
    auto touch = Toucher("Touch", 0);
    touch->SceneObject()->AddComponent<Rubbish>();
    ColliderCallback<Collider> list;
    list.Add<Rubbish>(rubbish);
    list.Add<Rubbish>(other);
    list.Add<Rubbish>(LayerMask(1), rubbish);
    // Has the same method but a different address, so the first Remove matches nothing and all
    // three filters stay.
    Journal stranger;
    list.Remove<Rubbish>(ColliderCallback<Collider>::Callback<Rubbish>::Bind(&stranger, &Journal::OnRubbish));
    EXPECT_EQ(list.Filters.size(), 3u) << "same method on another target is another callback";
    // Bound again here to show that equality rests on target and method, not on being the same
    // callback object. Both of its filters go, the masked one included, which leaves only the one
    // for other.
    list.Remove<Rubbish>(ColliderCallback<Collider>::Callback<Rubbish>::Bind(&journal, &Journal::OnRubbish));
    ASSERT_EQ(list.Filters.size(), 1u);
    list.Trigger(touch.Get());
    EXPECT_THAT(journal.Lines, ElementsAre("Other:Touch"));
}

TEST_F(ColliderListenerTest, NullCallbackIsRefusedAndAddsNothing) {
    ColliderCallback<Collider> list;
    // The refusal comes when adding, not at the first report, and before the list is changed.
    EXPECT_THROW(list.Add<Rubbish>(ColliderCallback<Collider>::Callback<Rubbish>()), NullReferenceException);
    EXPECT_TRUE(list.Filters.empty());
}

TEST_F(ColliderListenerTest, EditingTheListFromACallbackEndsThatWalkAfterTheCallback) {
    auto touch = Toucher("Touch", 0);
    touch->SceneObject()->AddComponent<Rubbish>();
    ColliderCallback<Collider> list;
    int calls = 0;
    // FromLambda takes an address along with the lambda. A static supplies one that stays valid
    // for the whole run.
    static const char token = 0;
    // Replaces the list's contents while that list is being walked. Both edits take effect, since
    // the callback runs to its end before the walk throws.
    auto clearing = ColliderCallback<Collider>::Callback<Rubbish>::FromLambda(&token, [&](Ref<Rubbish>) {
        ++calls;
        list.Clear();
        list.Add<Rubbish>(rubbish);
    });
    list.Add<Rubbish>(clearing);
    list.Add<Rubbish>(other);
    EXPECT_THROW(list.Trigger(touch.Get()), InvalidOperationException);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(journal.Lines.empty()) << "the walk ended before the next filter";
    // Only the rubbish filter is left, so the clearing lambda is not called again and this walk
    // finishes without throwing.
    list.Trigger(touch.Get());
    EXPECT_THAT(journal.Lines, ElementsAre("Rubbish:Touch")) << "the next report runs the edited list";
}

TEST_F(ColliderListenerTest, ThrowingCallbackStopsTheReportBeforeLaterFiltersAndTheEvent) {
    auto touch = Toucher("Touch", 0);
    touch->SceneObject()->AddComponent<Rubbish>();
    auto listener = Object("Listener")->AddComponent<ColliderListener>();
    static const char token = 0;
    bool fail = true;
    // Reads fail by reference, so the test can switch the error off later without editing the
    // filter list.
    listener->onTriggerEnter.Add<Rubbish>(ColliderCallback<Collider>::Callback<Rubbish>::FromLambda(&token, [&](Ref<Rubbish>) {
        if (fail) throw ArgumentException(String("boom"));
    }));
    listener->onTriggerEnter.Add<Rubbish>(rubbish);
    listener->TriggerEnterEvent = std::make_shared<ColliderEvent>();
    listener->TriggerEnterEvent->AddListener([this](Collider*) { journal.Lines.push_back("Event"); });
    // The listener lets the exception through to its caller, and neither the second filter nor the
    // event runs. With fail switched off the same listener completes both, so an aborted report
    // does not block later ones.
    EXPECT_THROW(listener->OnTriggerEnter(touch.Get()), ArgumentException);
    EXPECT_TRUE(journal.Lines.empty());
    fail = false;
    listener->OnTriggerEnter(touch.Get());
    EXPECT_THAT(journal.Lines, ElementsAre("Rubbish:Touch", "Event"));
}

TEST_F(ColliderListenerTest, ClearKeepsOnlyEditorSetListenersAndMissingEventsAreSkipped) {
    auto touch = Toucher("Touch", 0);
    touch->SceneObject()->AddComponent<Rubbish>();
    auto listener = Object("Listener")->AddComponent<ColliderListener>();
    EXPECT_FALSE(listener->Collider) << "no collider on the listener's object";
    listener->onTriggerStay.Add<Rubbish>(rubbish);
    listener->OnTriggerStay(touch.Get());  // the events were never set up: callbacks only
    EXPECT_THAT(journal.Lines, ElementsAre("Rubbish:Touch"));

    listener->TriggerExitEvent = std::make_shared<ColliderEvent>();
    // Names a method but no target, so running it can only log an error. That error is the test's
    // evidence that the call was kept and made.
    PersistentCall editorSet;
    editorSet.Method = "Nothing";
    listener->TriggerExitEvent->AddPersistentListener(editorSet);
    // Added from code, unlike the persistent call above, so Clear must drop it and no Code line
    // may appear later.
    listener->TriggerExitEvent->AddListener([this](Collider*) { journal.Lines.push_back("Code"); });
    listener->onTriggerExit.Add<Rubbish>(rubbish);
    // Clear has to cope with events that were never created: only the exit event exists here, yet
    // the stay filters are emptied too.
    listener->Clear();
    EXPECT_TRUE(listener->onTriggerStay.Filters.empty());
    EXPECT_TRUE(listener->onTriggerExit.Filters.empty());
    EXPECT_EQ(listener->TriggerExitEvent->ListenerCount(), 0);
    EXPECT_EQ(listener->TriggerExitEvent->GetPersistentEventCount(), 1) << "editor-set listeners stay";
    journal.Lines.clear();
    // Capturing must begin before the report, or the logged error would be missed.
    Log::Capture capture;
    listener->OnTriggerExit(touch.Get());
    EXPECT_TRUE(journal.Lines.empty());
    // The editor-set call still runs (its target is missing here, which it reports).
    EXPECT_TRUE(capture.Contains(LogType::Error, String("EditorEvent call \"\" Nothing: no object at that path.")));
}

TEST_F(ColliderListenerTest, ContactReportsNameTheOtherBodysObject) {
    // Centred at y = -0.5 and 1 unit high, so the floor's top is at y = 0. The crate starts above
    // it and has to fall into contact within the ten steps, 0.2 s, that follow.
    auto floor = Object("Floor", 0, Vector3(0, -0.5f, 0))->AddComponent<BoxCollider>();
    floor->Size(Vector3(40, 1, 40));
    auto listener = floor->SceneObject()->AddComponent<CollisionListener>();
    EXPECT_FALSE(listener->Rigidbody);
    auto crate = Object("Crate", kRubbishLayer, Vector3(0, 0.6f, 0));
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rubbish>();
    auto body = crate->AddComponent<Rigidbody>();
    std::vector<std::string> seen;
    static const char token = 0;
    // The listener sits on the floor, so the mask and the component lookup apply to the crate, the
    // other party. Both seen lines therefore name Crate, and each appears once, because lasting
    // contact is not a new entry.
    listener->onCollisionEnter.Add<Rubbish>(LayerMask(1 << kRubbishLayer),
                                            ColliderCallback<Collision>::Callback<Rubbish>::FromLambda(
                                                &token, [&](Ref<Rubbish> r) { seen.push_back("Enter:" + r->SceneObject()->Name().ToUtf8()); }));
    listener->CollisionEnterEvent = std::make_shared<CollisionEvent>();
    listener->CollisionEnterEvent->AddListener([&](const Collision& c) { seen.push_back("Event:" + c.SceneObject()->Name().ToUtf8()); });
    Steps(10);
    EXPECT_THAT(seen, ElementsAre("Enter:Crate", "Event:Crate"));
    // Added after the Rigidbody, so the listener finds the body on its own object and caches it.
    // The floor has no body, which is why its listener holds null.
    auto own = crate->AddComponent<CollisionListener>();
    EXPECT_EQ(own->Rigidbody, body);
}

TEST_F(ColliderListenerTest, TwoDimensionalTriggerAndContactReportsReachTheirLists) {
    auto zone = Object("Zone")->AddComponent<BoxCollider2D>();
    // Follows the same course as the 3D test: the zone covers -1 to 1 on each axis, and the ball
    // goes from x = -5 to 0 and then to 5.
    zone->Size(Vector2(2, 2));
    zone->IsTrigger(true);
    auto triggers = zone->SceneObject()->AddComponent<ColliderListener2D>();
    EXPECT_EQ(triggers->Collider2D, Ref<Collider2D>(zone));
    auto ball = Object("Ball", kRubbishLayer, Vector3(-5, 0, 0));
    ball->AddComponent<CircleCollider2D>()->Radius(0.25f);
    ball->AddComponent<Gem>();
    auto body = ball->AddComponent<Rigidbody2D>();
    body->BodyType(RigidbodyType2D::Kinematic);
    auto contacts = ball->AddComponent<CollisionListener2D>();
    EXPECT_EQ(contacts->Rigidbody2D, body);

    std::vector<std::string> seen;
    // Each lambda is given the address of a different static, so the three callbacks do not share
    // one.
    static const char enterToken = 0, exitToken = 0, hitToken = 0;
    // Returns a recorder with a fixed label. The label pointer is copied, because the parameter is
    // gone when the lambda runs, while seen is held by reference and must outlive the reports.
    auto note = [&seen](const char* what) {
        return [&seen, what](Ref<Gem> g) { seen.push_back(std::string(what) + ":" + (g ? "gem" : "null")); };
    };
    triggers->onTriggerEnter2D.Add<Gem>(LayerMask(1 << kRubbishLayer),
                                        ColliderCallback<Collider2D>::Callback<Gem>::FromLambda(&enterToken, note("Enter")));
    triggers->onTriggerExit2D.Add<Gem>(ColliderCallback<Collider2D>::Callback<Gem>::FromLambda(&exitToken, note("Exit")));
    Steps(1);
    body->Transform()->Position(Vector3(0, 0, 0));
    Steps(2);
    body->Transform()->Position(Vector3(5, 0, 0));
    Steps(2);
    // No stay callback was added, so the second step inside the zone leaves no line between entry
    // and exit.
    EXPECT_THAT(seen, ElementsAre("Enter:gem", "Exit:gem"));

    // A report made by hand: the incoming party is the other one.
    seen.clear();
    auto wall = Object("Wall");
    wall->AddComponent<Gem>();
    auto wallCollider = wall->AddComponent<BoxCollider2D>();
    contacts->onCollisionStay2D.Add<Gem>(ColliderCallback<Collision2D>::Callback<Gem>::FromLambda(&hitToken, note("Stay")));
    Collision2D report;
    // Filling in the collider alone is enough: the lookup starts from the wall's collider and
    // finds the Gem on the same object.
    report.Collider = wallCollider;
    contacts->OnCollisionStay2D(report);
    EXPECT_THAT(seen, ElementsAre("Stay:gem"));
}

}  // namespace
}  // namespace Veko::Physics
