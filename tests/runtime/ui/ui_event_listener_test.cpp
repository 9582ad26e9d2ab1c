/*
 * Covers two parts of the UI code: the listeners that turn pointer, drag and selection events into
 * handler lists, and the atlas manager that finds sprites by atlas and name. The listener tests
 * call the event methods directly, step the host to move time on, and compare recorded lines or
 * counters. The atlas tests register an atlas as a resource, look sprites up through the manager
 * and compare the captured error messages. The manager's list is static, so the atlas fixture
 * clears it around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/runtime/ui/atlas.h"
#include "framework/runtime/ui/atlas_manager.h"
#include "framework/runtime/ui/click_on_listener.h"
#include "framework/runtime/ui/ui_event_listener.h"
#include "platform/engine/host.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/log.h"

using namespace Engine;
using testing::ElementsAre;

namespace Veko::UI {
namespace {

// Stands in for a scroll view: records the drag and scroll events it is handed.
class FakeScrollView : public ScriptComponent,
                       public IInitializePotentialDragHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler,
                       public IScrollHandler {
public:
    // Grows over the whole test and is not cleared between drags, so an unchanged size shows that
    // no further event arrived.
    std::vector<std::string> Seen;
    void OnInitializePotentialDrag(PointerEventData&) override { Seen.push_back("Init"); }
    void OnBeginDrag(PointerEventData&) override { Seen.push_back("Begin"); }
    void OnDrag(PointerEventData&) override { Seen.push_back("Drag"); }
    void OnEndDrag(PointerEventData&) override { Seen.push_back("End"); }
    void OnScroll(PointerEventData&) override { Seen.push_back("Scroll"); }
};

class UIEventListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        SceneManager::SetSceneLoader(nullptr);
        Host::Step(0.25f);
    }
    void TearDown() override { Host::Reset(); }

    // Appends "<name>:<go>" whenever the list is raised.
    void Record(UIEventListener::UIPointerEventDelegate& list, const char* name) {
        // Each recorder gets its own heap char, whose address identifies the handler. That address
        // stays the same when the vector grows, which it would not if the chars were stored in the
        // vector directly.
        tokens_.push_back(std::make_unique<char>());
        // The handler keeps the name pointer, not a copy, so callers must pass text that outlives
        // the list, such as a string literal.
        list.Add(UIEventListener::UIPointerEventDelegate::Handler::FromLambda(
            tokens_.back().get(), [this, name](const Ref<SceneObject>& go, PointerEventData&) {
                lines.push_back(std::string(name) + ":" + go->Name().ToUtf8());
            }));
    }

    std::vector<std::string> lines;
    std::vector<std::unique_ptr<char>> tokens_;
};

TEST_F(UIEventListenerTest, DoubleClickFollowsTheLevelClock) {
    // Gaps are whole numbers of exact 0.125 s frames, so "exactly 0.5 s" is exact on the float clock.
    struct Case {
        const char* Name;
        std::vector<float> Gaps;  // seconds before each click after the first
        int DoubleClicks;
    };
    // A pair needs a gap below 0.5 s; exactly 0.5 s is too long. A click that completes a pair is
    // used up: with three quick clicks the second pairs with the first and the third starts
    // afresh, giving 1, while a fourth completes a second pair.
    const Case cases[] = {
        {"0.25 s apart", {0.25f}, 1},
        {"exactly 0.5 s apart", {0.5f}, 0},
        {"three clicks 0.125 s apart", {0.125f, 0.125f}, 1},
        {"four quick clicks make two pairs", {0.125f, 0.125f, 0.125f}, 2},
        {"slow clicks", {0.75f, 0.75f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto button = UIEventListener::Get(SceneObject::Create("Button"));
        // -1 is the value before the first click, so that click has no earlier one to pair with.
        EXPECT_EQ(button->LastClickTime(), -1.0f);
        int clicks = 0, doubles = 0;
        // The two variables serve only as distinct addresses that identify the handlers; their
        // values are not read.
        static const char clickToken = 0, doubleToken = 0;
        button->onClick.Add(UIEventListener::UIPointerEventDelegate::Handler::FromLambda(
            &clickToken, [&](const Ref<SceneObject>&, PointerEventData&) { ++clicks; }));
        button->onDoubleClick.Add(UIEventListener::UIPointerEventDelegate::Handler::FromLambda(
            &doubleToken, [&](const Ref<SceneObject>&, PointerEventData&) { ++doubles; }));
        PointerEventData data(nullptr);
        button->OnPointerClick(data);
        for (float gap : c.Gaps) {
            // In 0.125 s frames: the host caps a single frame's delta.
            for (float t = 0; t < gap; t += 0.125f) Host::Step(0.125f);
            button->OnPointerClick(data);
        }
        // A click that completes a pair still raises onClick as well, so the count is the first
        // click plus one for each gap.
        EXPECT_EQ(clicks, 1 + static_cast<int>(c.Gaps.size()));
        EXPECT_EQ(doubles, c.DoubleClicks);
        // One second of frames separates the cases, twice the double-click limit.
        for (int i = 0; i < 8; ++i) Host::Step(0.125f);
    }
}

TEST_F(UIEventListenerTest, GetFindsOrAddsOneListenerAndForgetsDestroyedOnes) {
    auto go = SceneObject::Create("Window");
    auto first = UIEventListener::Get(go);
    EXPECT_EQ(UIEventListener::Get(go), first);
    EXPECT_EQ(go->GetComponents<UIEventListener>().size(), 1u);

    auto placed = SceneObject::Create("Placed");
    auto existing = placed->AddComponent<UIEventListener>();
    EXPECT_EQ(UIEventListener::Get(placed), existing) << "a listener placed beforehand is the one returned";

    // The frame after Destroy lets the destruction take effect before Get is asked again. Get must
    // then add a new listener instead of returning the remembered one.
    Object::Destroy(first);
    Host::Step(0.1f);
    auto second = UIEventListener::Get(go);
    ASSERT_TRUE(second) << "a destroyed listener is never handed out";
    EXPECT_NE(second, first);
    EXPECT_EQ(go->GetComponents<UIEventListener>().size(), 1u);
    // A null object gives a null listener and no exception.
    EXPECT_FALSE(UIEventListener::Get(Ref<SceneObject>()));
}

TEST_F(UIEventListenerTest, EveryHandlerRaisesItsListAndDragsReachTheScrollView) {
    auto go = SceneObject::Create("Item");
    auto listener = UIEventListener::Get(go);
    Record(listener->onClick, "Click");
    Record(listener->onDown, "Down");
    Record(listener->onEnter, "Enter");
    Record(listener->onExit, "Exit");
    Record(listener->onUp, "Up");
    Record(listener->onDrop, "Drop");
    Record(listener->onInitializePotentialDrag, "Init");
    Record(listener->onBeginDrag, "Begin");
    Record(listener->onDrag, "Drag");
    Record(listener->onEndDrag, "End");
    Record(listener->onScroll, "Scroll");
    int selects = 0, moves = 0;
    static const char selToken = 0, moveToken = 0;
    // One token can serve all three lists because each list holds a single handler. Each of the
    // three select events must add exactly 1 to the shared counter.
    for (auto* list : {&listener->onSelect, &listener->onUpdateSelect, &listener->onDeSelect}) {
        list->Add(UIEventListener::UIBaseEventDelegate::Handler::FromLambda(&selToken, [&](const Ref<SceneObject>&, BaseEventData&) { ++selects; }));
    }
    listener->onMove.Add(UIEventListener::UIAxisEventDelegate::Handler::FromLambda(&moveToken, [&](const Ref<SceneObject>&, AxisEventData&) { ++moves; }));

    PointerEventData p(nullptr);
    AxisEventData a(nullptr);
    listener->OnPointerEnter(p);
    listener->OnPointerDown(p);
    listener->OnPointerUp(p);
    listener->OnPointerClick(p);
    listener->OnPointerExit(p);
    listener->OnDrop(p);
    listener->OnSelect(a);
    listener->OnUpdateSelected(a);
    listener->OnDeselect(a);
    listener->OnMove(a);
    // The order is that of the calls above; the listener itself imposes none. Each event raises
    // its own list once, and an Up does not cause a Click.
    EXPECT_THAT(lines, ElementsAre("Enter:Item", "Down:Item", "Up:Item", "Click:Item", "Exit:Item", "Drop:Item"));
    EXPECT_EQ(selects, 3);
    EXPECT_EQ(moves, 1);

    // Sends the five events that a scroll view can also receive, so the same sequence can run
    // without a view, with one, and after it is removed.
    auto drag = [&] {
        listener->OnInitializePotentialDrag(p);
        listener->OnBeginDrag(p);
        listener->OnDrag(p);
        listener->OnEndDrag(p);
        listener->OnScroll(p);
    };
    lines.clear();
    drag();  // no scroll view: only the lists
    EXPECT_THAT(lines, ElementsAre("Init:Item", "Begin:Item", "Drag:Item", "End:Item", "Scroll:Item"));
    auto view = SceneObject::Create("View")->AddComponent<FakeScrollView>();
    listener->SetScrollRect(view);
    drag();
    EXPECT_THAT(view->Seen, ElementsAre("Init", "Begin", "Drag", "End", "Scroll"));
    // Null detaches the view. The third sequence then leaves the five events of the second as they
    // were.
    listener->SetScrollRect(nullptr);
    drag();
    EXPECT_EQ(view->Seen.size(), 5u);
}

TEST_F(UIEventListenerTest, AThrowingListenerStopsTheRestOfItsList) {
    auto listener = UIEventListener::Get(SceneObject::Create("Item"));
    static const char token = 0;
    listener->onDown.Add(UIEventListener::UIPointerEventDelegate::Handler::FromLambda(
        &token, [](const Ref<SceneObject>&, PointerEventData&) { throw InvalidOperationException(String("boom")); }));
    // Added after the throwing handler, so it would run second. The empty lines below show that
    // the exception leaves the list at once and reaches the caller.
    Record(listener->onDown, "Down");
    PointerEventData p(nullptr);
    EXPECT_THROW(listener->OnPointerDown(p), InvalidOperationException);
    EXPECT_TRUE(lines.empty());
}

TEST_F(UIEventListenerTest, ClickOnListenerRunsItsActionsAndClearSilencesThem) {
    auto go = SceneObject::Create("Tap");
    auto tap = go->AddComponent<ClickOnListener>();
    // The second listener sits on the same object as the tap. The direct calls on tap below reach
    // only its own actions, while SendOnClick reaches both components.
    auto forward = UIEventListener::Get(go);
    Record(forward->onClick, "Click");
    std::vector<std::string> acts;
    tap->ActClick = [&] { acts.push_back("click"); };
    tap->ActPress = [&] { acts.push_back("press"); };
    tap->ActRelease = [&] { acts.push_back("release"); };
    PointerEventData p(nullptr);
    tap->OnPointerDown(p);
    tap->OnPointerUp(p);
    ClickOnListener::SendOnClick(go);
    EXPECT_THAT(acts, ElementsAre("press", "release", "click"));
    EXPECT_THAT(lines, ElementsAre("Click:Tap")) << "every click handler on the target receives it";

    tap->Clear();
    acts.clear();
    Log::Capture capture;
    // After Clear the three events must neither run an old action nor log an error for having
    // none.
    tap->OnPointerClick(p);
    tap->OnPointerDown(p);
    tap->OnPointerUp(p);
    EXPECT_TRUE(acts.empty());
    EXPECT_TRUE(capture.Messages(LogType::Error).empty());
    // This object has no click handler at all, the one case here in which SendOnClick logs an
    // error.
    ClickOnListener::SendOnClick(SceneObject::Create("Deaf"));
    EXPECT_TRUE(capture.Contains(LogType::Error, String("SendMessage OnPointerClick has no receiver!")));
}

class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        // The list also remembers names whose load failed, so an entry left by one test would
        // change what the next one finds.
        Atlas::AtlasManager::AtlasList().Clear();
    }
    void TearDown() override {
        // Registering null withdraws the atlas, so the next test starts with no resource under
        // this path.
        Resources::Register(String("Atlas/Icons"), nullptr);
        Atlas::AtlasManager::AtlasList().Clear();
        Host::Reset();
    }
    // The sprite's own name is lower case on purpose of the lookup checks: the manager matches the
    // atlas's SpriteNames entry "Coin", not the sprite's "coin".
    static Ref<Sprite> NewSprite(const char* name) {
        auto s = Object::Create<Sprite>();
        s->Name(String(name));
        return s;
    }
};

TEST_F(AtlasTest, SpritesAreFoundByAtlasAndName) {
    auto atlas = Object::Create<Atlas::Atlas>();
    auto coin = NewSprite("coin");
    auto gem = NewSprite("gem");
    // Sprites and names are paired by index, so the null at index 1 belongs to "Hole" and must not
    // shift "Gem" onto another sprite.
    atlas->Sprites = {coin, Ref<Sprite>(), gem};
    atlas->SpriteNames = {String("Coin"), String("Hole"), String("Gem")};
    Log::Capture capture;
    // Builds the lookup dictionary from the two lists. The null entry is reported once and left
    // out, and the entries after it are still added.
    atlas->OnAfterDeserialize();
    EXPECT_THAT(capture.Messages(LogType::Error), ElementsAre(String("null sprite")));
    Resources::Register(String("Atlas/Icons"), atlas);

    EXPECT_EQ(Atlas::AtlasManager::GetSprite(String("Icons"), String("Coin")), coin);
    EXPECT_EQ(Atlas::AtlasManager::GetSprite(String("Icons"), String("Gem")), gem);
    // Drops the "null sprite" message, so the next check sees only what the failed lookup logs.
    capture.Clear();
    EXPECT_FALSE(Atlas::AtlasManager::GetSprite(String("Icons"), String("Hole")));
    EXPECT_THAT(capture.Messages(LogType::Error), ElementsAre(String("Sprite is not found\uFF1AIcons, Hole")));
}

TEST_F(AtlasTest, AMissingAtlasIsLoadedOnceAndReportedEveryTime) {
    Log::Capture capture;
    // Nothing is registered yet, so this lookup fails and records the name as absent.
    EXPECT_FALSE(Atlas::AtlasManager::GetSprite(String("Icons"), String("Coin")));
    // Registered after the failed load: the name stays recorded as absent.
    auto atlas = Object::Create<Atlas::Atlas>();
    atlas->Sprites = {NewSprite("coin")};
    atlas->SpriteNames = {String("Coin")};
    atlas->OnAfterDeserialize();
    Resources::Register(String("Atlas/Icons"), atlas);
    // The atlas is now complete and registered, but the recorded absence wins. The lookup returns
    // null again and logs the same message a second time.
    EXPECT_FALSE(Atlas::AtlasManager::GetSprite(String("Icons"), String("Coin")));
    const String missing("Find Atlas\uFF1AIcons! But it is null!");
    EXPECT_THAT(capture.Messages(LogType::Error), ElementsAre(missing, missing));
}

TEST_F(AtlasTest, AnAtlasNeverRebuiltHasNoDictionary) {
    auto atlas = Object::Create<Atlas::Atlas>();
    // OnAfterDeserialize is left out here, so the atlas loads but has no dictionary. That gives a
    // message of its own, different from a missing atlas or a missing sprite.
    Resources::Register(String("Atlas/Icons"), atlas);
    Log::Capture capture;
    EXPECT_FALSE(Atlas::AtlasManager::GetSprite(String("Icons"), String("Coin")));
    EXPECT_THAT(capture.Messages(LogType::Error), ElementsAre(String("Atlas:Icons dic is null!")));
}

}  // namespace
}  // namespace Veko::UI

namespace Veko::UI {
namespace {

TEST_F(AtlasTest, AnUnloadedAtlasIsLoadedAgain) {
    // Each call builds a new atlas with a new sprite and registers it under the same path,
    // replacing the one before.
    auto make = [] {
        auto atlas = Object::Create<Atlas::Atlas>();
        atlas->Sprites = {Object::Create<Sprite>()};
        atlas->SpriteNames = {String("Coin")};
        atlas->OnAfterDeserialize();
        Resources::Register(String("Atlas/Icons"), atlas);
        return atlas;
    };
    auto first = make();
    EXPECT_EQ(Atlas::AtlasManager::GetSprite(String("Icons"), String("Coin")), first->Sprites[0]);
    // Destroys the atlas that the manager still has listed. Unlike a failed load, a destroyed
    // entry does not block the name: the next lookup loads again and must return the second
    // atlas's sprite.
    Object::DestroyImmediate(first);
    auto second = make();
    EXPECT_EQ(Atlas::AtlasManager::GetSprite(String("Icons"), String("Coin")), second->Sprites[0]);
}

}  // namespace
}  // namespace Veko::UI
