/*
 * Tests the UI controller in two parts: the stack of windows and the items that follow objects in
 * the scene. The window classes write each show and hide into a shared list, so a test can compare
 * the exact order of calls as well as the final stack. Windows are registered when their root is
 * activated, which is why the setups build the tree inactive first. The scene item tests add a
 * camera and a game manager on top and check spawning from the pool, following, visibility and the
 * different ways to hide.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/game_manager.h"
#include "game/ui/ui_controller.h"
#include "platform/engine/component_registry.h"
#include "platform/lang/log.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "tests/game/game_fixture.h"
#include "tests/game/ui/ui_game_fixture.h"

namespace {

using Engine::Ref;

// "+A/1": A shown with one argument; "-A": A hidden.
std::vector<std::string> events;

// Passing the class itself to the base gives each window its own static Ins. The entry is written
// before the base runs, so it also keeps its place in the order when the base call triggers
// something else.
template <typename T>
class Panel : public UiWindow<T> {
public:
    void Show(const UIArgs& args) override {
        // The number of arguments is recorded because the controller shows a revealed window again
        // without any, which makes "/0" tell it apart from a show with arguments.
        events.push_back("+" + this->SceneObject()->Name().ToUtf8() + "/" + std::to_string(args.size()));
        UiWindow<T>::Show(args);
    }
    void Hide() override {
        events.push_back("-" + this->SceneObject()->Name().ToUtf8());
        UiWindow<T>::Hide();
    }
};
class WinA : public Panel<WinA> {};
class WinB : public Panel<WinB> {};
class WinC : public Panel<WinC> {};
// Has no entry in the registration block below. The tests rely on that for a class the controller
// cannot key by type.
class Unregistered : public Panel<Unregistered> {};

class Marker : public UISceneItem<> {};
class Buddy : public GameEntity<> {};
class Stranger : public GameEntity<> {};
// Accepts only a Buddy as its target, unlike Marker, which uses the default target type. Stranger
// exists to be refused.
class BuddyMarker : public UISceneItem<Buddy> {};

}  // namespace

RTTR_REGISTRATION {
    Engine::RegisterComponent<WinA>("GameTest.WinA");
    Engine::RegisterComponent<WinB>("GameTest.WinB");
    Engine::RegisterComponent<WinC>("GameTest.WinC");
    Engine::RegisterComponent<Marker>("GameTest.Marker");
    Engine::RegisterComponent<Buddy>("GameTest.Buddy");
    Engine::RegisterComponent<Stranger>("GameTest.Stranger");
    Engine::RegisterComponent<BuddyMarker>("GameTest.BuddyMarker");
}

namespace {

class UIControllerTest : public GameTest::GameFixture {
public:
    // Any letter other than A or B gives the third window. It is public because the stack cases
    // call it from lambdas outside the fixture.
    Ref<UIWindow> ByName(char name) const {
        if (name == 'A') return a;
        if (name == 'B') return b;
        return c;
    }

protected:
    void SetUp() override {
        GameFixture::SetUp();
        events.clear();
        auto root = Make("UI");
        // Registration happens when the root becomes active, so the root stays off until the three
        // windows are below it.
        root->SetActive(false);
        controller = root->AddComponent<UIController>();
        a = Make("A", root)->AddComponent<WinA>();
        b = Make("B", root)->AddComponent<WinB>();
        c = Make("C", root)->AddComponent<WinC>();
        root->SetActive(true);
    }
    // Bottom of the stack first: "AB" means that B is on top.
    std::string Stack() const {
        std::string out;
        for (const auto& w : controller->WindowStack) out += w->SceneObject()->Name().ToUtf8();
        return out;
    }
    std::string Name(const Ref<UIWindow>& w) const { return w ? w->SceneObject()->Name().ToUtf8() : "-"; }
    // One digit per window in the order A, B, C; "010" means that only B is active.
    std::string Active() const {
        std::string out;
        for (const auto& w : {a.As<UIWindow>(), b.As<UIWindow>(), c.As<UIWindow>()})
            out += w->SceneObject()->ActiveSelf() ? "1" : "0";
        return out;
    }
    Ref<UIController> controller;
    Ref<WinA> a;
    Ref<WinB> b;
    Ref<WinC> c;
};

TEST_F(UIControllerTest, RegistersEveryWindowHiddenWithItsIns) {
    EXPECT_EQ(UIController::Ins, controller);
    EXPECT_EQ(controller->WindowDic.Count(), 3);
    EXPECT_EQ(controller->GetWindow<WinB>(), b);
    EXPECT_EQ(controller->GetWindow(rttr::type::get<WinC>()), c.As<UIWindow>());
    EXPECT_FALSE(controller->GetWindow<Unregistered>());
    // An unknown name gives an invalid type, and the lookup answers with an empty reference as it
    // does for a class without a window.
    EXPECT_FALSE(controller->GetWindow(rttr::type::get_by_name("NoSuchWindow")));
    EXPECT_EQ(Active(), "000");
    EXPECT_TRUE(controller->WindowStack.empty());
    EXPECT_FALSE(WinA::Ins) << "hidden before it woke";
    controller->ShowWindow<WinA>();
    EXPECT_EQ(WinA::Ins, a) << "woken when first shown";
}

// Stack before, operation, stack after, Current, the shows and hides in order.
struct StackCase {
    const char* before;
    const char* operation;
    std::function<void(UIController&, UIControllerTest&)> run;
    const char* after;
    const char* current;
    std::vector<std::string> events;
};

// Closing goes from the top, one window at a time, and each window uncovered is shown again
// without arguments. Showing A over "ABC" therefore logs -C, +B/0, -B, +A/0. HideAllWindow is
// different: it hides from the top and uncovers nothing. Showing the top window again has no
// effect, so its new arguments are dropped. Hiding a window that is not open still calls its Hide
// and shows the top one again.
TEST_F(UIControllerTest, WindowStackOperations) {
    const std::vector<StackCase> cases = {
        {"A", "ShowWindow<B>(1 arg)", [](UIController& ui, UIControllerTest&) { ui.ShowWindow<WinB>({rttr::variant(7)}); },
         "AB", "B", {"-A", "+B/1"}},
        {"ABC", "ShowWindow(A)", [](UIController& ui, UIControllerTest& t) { ui.ShowWindow(t.ByName('A')); },
         "A", "A", {"-C", "+B/0", "-B", "+A/0"}},
        {"A", "ShowWindow(A)", [](UIController& ui, UIControllerTest& t) { ui.ShowWindow(t.ByName('A'), {rttr::variant(1)}); },
         "A", "A", {}},
        {"AB", "HideWindow(A)", [](UIController& ui, UIControllerTest&) { ui.HideWindow<WinA>(); }, "B", "B", {"-A", "+B/0"}},
        {"A", "Back", [](UIController&, UIControllerTest& t) { t.ByName('A')->Back(); }, "", "A", {"-A"}},
        {"A", "unregistered class", [](UIController& ui, UIControllerTest&) {
             // None of these three calls finds a window, so the stack, Current and the log must
             // stay untouched.
             ui.ShowWindow<Unregistered>();
             ui.HideWindow<Unregistered>();
             ui.ShowWindow(rttr::type::get_by_name("NoSuchWindow"), {});
         },
         "A", "A", {}},
        {"A", "HideWindow(B), not open", [](UIController& ui, UIControllerTest& t) { ui.HideWindow(t.ByName('B')); },
         "A", "A", {"-B", "+A/0"}},
        {"AB", "HideAllWindow", [](UIController& ui, UIControllerTest&) { ui.HideAllWindow(); }, "", "B", {"-B", "-A"}},
        {"", "Back with no window ever shown", [](UIController&, UIControllerTest& t) { t.ByName('A')->Back(); },
         "", "-", {}},
    };
    for (const StackCase& k : cases) {
        SCOPED_TRACE(std::string("[") + k.before + "] + " + k.operation);
        controller->HideAllWindow();
        // Emptying the stack leaves Current on the last window, as the Back and HideAllWindow
        // cases show. It is cleared by hand so that the case without any window starts with none.
        controller->Current = nullptr;
        for (const char* p = k.before; *p != '\0'; ++p) controller->ShowWindow(ByName(*p));
        // The shows that build the starting stack are dropped from the log, leaving those of the
        // operation itself.
        events.clear();
        k.run(*controller, *this);
        EXPECT_EQ(Stack(), k.after);
        EXPECT_EQ(Name(controller->Current), k.current);
        EXPECT_EQ(events, k.events);
        // Only the top window is active.
        std::string expected = "000";
        // The name's letter gives the position: for the stack "AB" the top is B, 'B' - 'A' is 1,
        // and the expected string becomes "010". An empty stack keeps "000".
        if (!controller->WindowStack.empty()) expected[controller->WindowStack.back()->SceneObject()->Name().ToUtf8()[0] - 'A'] = '1';
        EXPECT_EQ(Active(), expected);
    }
}

// A1 is registered, A2 has the same class and throws, and B1 is never reached, which leaves one
// entry. The exception ends up in the log and does not leave SetActive, so a failed registration
// shows only there and in the short dictionary.
TEST_F(UIControllerTest, ASecondWindowOfAClassStopsTheRegistration) {
    auto root = Make("UI2");
    root->SetActive(false);
    auto second = root->AddComponent<UIController>();
    Make("A1", root)->AddComponent<WinA>();
    Make("A2", root)->AddComponent<WinA>();
    Make("B1", root)->AddComponent<WinB>();
    Engine::Log::Capture log;
    root->SetActive(true);
    EXPECT_FALSE(log.Messages(Engine::LogType::Exception).empty());
    EXPECT_EQ(second->WindowDic.Count(), 1) << "nothing after the duplicate is registered";
    EXPECT_FALSE(second->GetWindow<WinB>());
}

// The failing window comes first here, so not even the valid B1 after it is registered.
TEST_F(UIControllerTest, AWindowOfAnUnregisteredClassStopsTheRegistration) {
    auto root = Make("UI3");
    root->SetActive(false);
    auto third = root->AddComponent<UIController>();
    Make("U", root)->AddComponent<Unregistered>();
    Make("B1", root)->AddComponent<WinB>();
    Engine::Log::Capture log;
    root->SetActive(true);
    EXPECT_FALSE(log.Messages(Engine::LogType::Exception).empty()) << "its class has no registered type to key it by";
    EXPECT_EQ(third->WindowDic.Count(), 0);
}

// Adds what scene items need to the window setup: a main camera for the screen position, a game
// manager for the phase and a template to spawn from.
class SceneItemTest : public UIControllerTest {
protected:
    void SetUp() override {
        UIControllerTest::SetUp();
        auto cam = Make("Main Camera");
        cam->Tag("MainCamera");
        camera = cam->AddComponent<Engine::Camera>();
        // Ten units in front of the origin, which puts targets near the origin in view and a
        // target at z -30 behind the camera.
        cam->Transform()->Position(Engine::Vector3(0, 0, -10));
        game = Make("Game")->AddComponent<GameManager>();
        Make("Levels")->AddComponent<GameTest::CountingLevelManager>();  // the game manager's start step calls it
        templ = Make("MarkerTemplate")->AddComponent<Marker>();
        // The template is off, so an active item proves that ShowSceneItem switched on its spawned
        // copy.
        templ->SceneObject()->SetActive(false);
    }
    Ref<Buddy> MakeTarget(const char* name, Engine::Vector3 at) {
        auto o = Make(name);
        o->Transform()->Position(at);
        return o->AddComponent<Buddy>();
    }
    Ref<Engine::Camera> camera;
    Ref<GameManager> game;
    Ref<Marker> templ;
};

TEST_F(SceneItemTest, SpawnedFromTheUIPoolUnderTheControllerFollowingTheTarget) {
    auto target = MakeTarget("Target", Engine::Vector3(1, 2, 0));
    auto item = controller->ShowSceneItem(templ, target.As<GameEntity<>>());
    ASSERT_TRUE(item);
    EXPECT_NE(item, templ);
    EXPECT_EQ(item->Transform()->Parent(), controller->Transform());
    EXPECT_TRUE(item->SceneObject()->ActiveSelf());
    EXPECT_EQ(item->Target, target.As<GameEntity<>>());
    EXPECT_EQ(controller->SceneItemList.size(), 1u);
    // The offset is added in world space before the projection: (1, 2, 0) plus (0, 1, 0) gives the
    // point (1, 3, 0) used below. The item's own z is set to 0 and not to the depth of the
    // projected point.
    item->Offset = Engine::Vector3(0, 1, 0);
    Step();
    const Engine::Vector3 screen = camera->WorldToScreenPoint(Engine::Vector3(1, 3, 0));
    EXPECT_NEAR(item->Transform()->Position().X, screen.X, 1e-3);
    EXPECT_NEAR(item->Transform()->Position().Y, screen.Y, 1e-3);
    EXPECT_EQ(item->Transform()->Position().Z, 0);
    target->Transform()->Position(Engine::Vector3(-2, 0, 0));
    Step();
    EXPECT_NEAR(item->Transform()->Position().X, camera->WorldToScreenPoint(Engine::Vector3(-2, 1, 0)).X, 1e-3);

    // Takes the item off the list and parks it, but does not clear its target, so code holding on
    // to a parked item still sees the old one.
    controller->HideSceneItem(item);
    EXPECT_TRUE(controller->SceneItemList.empty());
    EXPECT_FALSE(item->SceneObject()->ActiveSelf()) << "parked in the pool";
    EXPECT_EQ(item->Target, target.As<GameEntity<>>()) << "Hide is not called";
    auto again = controller->ShowSceneItem(templ, target.As<GameEntity<>>());
    EXPECT_EQ(again, item) << "the parked instance is reused";
}

TEST_F(SceneItemTest, AutoVisibleFollowsPhaseRendererAndTheTargetsOwnFlag) {
    auto target = MakeTarget("Target", Engine::Vector3(0, 0, 0));
    // The renderer has to exist before the item is shown, because TargetRenderer is picked up at
    // that moment.
    target->SceneObject()->AddComponent<Engine::MeshFilter>()->SharedMesh(Engine::Mesh::CreatePrimitive(Engine::PrimitiveType::Cube));
    auto renderer = target->SceneObject()->AddComponent<Engine::MeshRenderer>();
    auto item = controller->ShowSceneItem(templ, target.As<GameEntity<>>());
    EXPECT_EQ(item->TargetRenderer, renderer.As<Engine::Renderer>());
    auto visible = Make("Visible", item->SceneObject());
    // Visibility is switched on this child and not on the item, so the item stays active and can
    // switch the child on again later.
    item->AutoVisibleTrans = visible->Transform();
    // The starting position tells following apart from standing still in the two phases below.
    const Engine::Vector3 start = item->Transform()->Position();

    game->GamePhase = GamePhaseType::Ready;
    Step(2);
    EXPECT_FALSE(visible->ActiveSelf()) << "not Gaming";
    EXPECT_EQ(item->Transform()->Position(), start) << "no follow outside Gaming";

    game->GamePhase = GamePhaseType::Gaming;
    Step(2);
    EXPECT_TRUE(visible->ActiveSelf());
    EXPECT_NE(item->Transform()->Position(), start);

    target->Transform()->Position(Engine::Vector3(0, 0, -30));  // behind the camera
    Step(2);
    EXPECT_FALSE(renderer->IsVisible());
    EXPECT_FALSE(visible->ActiveSelf()) << "renderer not seen";

    target->Transform()->Position(Engine::Vector3(0, 0, 0));
    Step(2);
    EXPECT_TRUE(visible->ActiveSelf());
    // With no renderer to ask, the visibility depends on whether the target's own object is
    // switched on, which the next line turns off.
    item->TargetRenderer = nullptr;
    target->SceneObject()->SetActive(false);
    Step();
    EXPECT_FALSE(visible->ActiveSelf()) << "the target's own flag is off";
}

TEST_F(SceneItemTest, HideAllWithAPredicateKeepsTheOrderOfTheRest) {
    std::vector<Ref<Marker>> items;
    for (int i = 0; i < 5; ++i) items.push_back(controller->ShowSceneItem(templ, MakeTarget("T", {}).As<GameEntity<>>()));
    std::vector<int> asked;
    // Returning true means hide. Items 1 and 3 go, so 0, 2 and 4 remain in their old order.
    // Walking from the end means that removing an entry does not shift the ones still to be asked.
    controller->HideAllSceneItem([&](const Ref<UISceneItem<>>& item) {
        for (int i = 0; i < 5; ++i)
            if (item == items[i]) {
                asked.push_back(i);
                return i % 2 == 1;
            }
        return false;
    });
    EXPECT_EQ(asked, (std::vector<int>{4, 3, 2, 1, 0})) << "walked from the last";
    ASSERT_EQ(controller->SceneItemList.size(), 3u);
    EXPECT_EQ(controller->SceneItemList[0], items[0]);
    EXPECT_EQ(controller->SceneItemList[1], items[2]);
    EXPECT_EQ(controller->SceneItemList[2], items[4]);
    EXPECT_FALSE(items[1]->SceneObject()->ActiveSelf());

    // A window is opened next to the remaining items to show that HideAll clears both lists.
    controller->ShowWindow<WinA>();
    controller->HideAll();
    EXPECT_TRUE(controller->SceneItemList.empty());
    EXPECT_TRUE(controller->WindowStack.empty());
}

TEST_F(SceneItemTest, HideClearsTheTargetAndTypedItemsTakeOnlyTheirClass) {
    auto plain = controller->ShowSceneItem(templ, MakeTarget("T", {}).As<GameEntity<>>());
    // Hiding the item itself clears its target, in contrast to HideSceneItem, which parks it with
    // the target still set.
    plain->Hide();
    EXPECT_FALSE(plain->Target);
    EXPECT_FALSE(plain->SceneObject()->ActiveSelf());

    auto typedTemplate = Make("Typed")->AddComponent<BuddyMarker>();
    auto buddy = MakeTarget("Buddy", {});
    auto typed = controller->ShowSceneItem(typedTemplate, buddy.As<GameEntity<>>());
    EXPECT_EQ(typed->TargetGeneric(), buddy);
    // This target was made without a renderer, and showing the item accepts that and leaves the
    // reference empty.
    EXPECT_FALSE(typed->TargetRenderer);
    auto stranger = Make("Stranger")->AddComponent<Stranger>();
    // The item already follows a Buddy. A target of the wrong class does not leave that one in
    // place: both the plain and the typed reference end up empty, and no exception is raised.
    typed->Show(stranger.As<GameEntity<>>(), {});
    EXPECT_FALSE(typed->Target);
    EXPECT_FALSE(typed->TargetGeneric());
    typed->Show(UIArgs{});  // the window slot stays reachable
    EXPECT_TRUE(typed->SceneObject()->ActiveSelf());
}

}  // namespace
