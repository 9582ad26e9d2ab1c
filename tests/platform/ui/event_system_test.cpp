/*
 * Drives the event system with simulated mouse input and checks which objects get which pointer
 * events. Most tests move, press or release through input_, then run Frame() so that the event
 * system picks up the change and calls the handlers. Results show up in click counters bound to
 * buttons or in a journal shared by the recorders, whose entries stand in the order of the calls.
 * The last test skips the input and calls the dispatch helpers directly.
 */
#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/image.h"
#include "ui_fixture.h"

namespace UiTest {
namespace {

// One list for the whole process, so entries would carry over from one test to the next; SetUp
// empties it before each test.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes "<object>.<event>" for the pointer events it gets.
class PointerRecorder : public ScriptComponent,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IInitializePotentialDragHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IDropHandler {
public:
    void Log(const char* what) { Journal().push_back(SceneObject()->Name().ToUtf8() + "." + what); }
    void OnPointerDown(PointerEventData&) override { Log("Down"); }
    void OnPointerUp(PointerEventData&) override { Log("Up"); }
    void OnPointerEnter(PointerEventData&) override { Log("Enter"); }
    void OnPointerExit(PointerEventData&) override { Log("Exit"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Log("InitializePotentialDrag"); }
    void OnBeginDrag(PointerEventData&) override { Log("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Log("Drag"); }
    void OnEndDrag(PointerEventData&) override { Log("EndDrag"); }
    void OnDrop(PointerEventData&) override { Log("Drop"); }
};

class EventSystemTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Journal().clear();
        MakeEventSystem();
    }
    // A button with an image, counting its clicks.
    Ref<Button> MakeButton(const char* name, const Ref<RectTransform>& parent, Vector2 center, int* clicks) {
        // The image gives the button an area that raycasts can hit. The listener added below
        // writes through the caller's pointer, so the counter must outlive the last click.
        Ref<Image> image = MakeWidget<Image>(name, parent, center, {200, 100});
        Ref<Button> button = image->SceneObject()->AddComponent<Button>();
        button->OnClick().AddListener([clicks] { ++*clicks; });
        return button;
    }
    void Click(Vector2 at) {
        // Press and release get a frame each, so that the event system sees the button down before
        // it sees it up.
        input_->MoveMouse(at).PressMouse(0, at);
        Frame();
        input_->ReleaseMouse(0, at);
        Frame();
    }
};

TEST_F(EventSystemTest, AClickOnOverlappingWidgetsReachesOnlyTheTopmostRaycastTarget) {
    Ref<Canvas> canvas = MakeCanvas();
    int under = 0, over = 0;
    MakeButton("Under", RectOf(canvas), {0, 0}, &under);
    MakeButton("Over", RectOf(canvas), {50, 0}, &over);
    // Drawn last of all but not a raycast target: pointers go through it.
    Ref<Image> glass = MakeWidget<Image>("Glass", RectOf(canvas), {0, 0}, {600, 400});
    glass->RaycastTarget(false);
    Frame();  // first draw, and the event system picks its input module

    // "Under" spans x 300 to 500 and "Over" x 350 to 550, both y 250 to 350, so x 460 lies in both
    // and x 320 in "Under" alone.
    Click({460, 300});  // both buttons are there; "Over" was drawn later
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    Click({320, 300});  // only "Under"
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 1);
    Click({20, 20});  // nothing
    EXPECT_EQ(under + over, 2);
}

TEST_F(EventSystemTest, CanvasSortingAndRaycastFiltersDecideWhatIsHit) {
    Ref<Canvas> low = MakeCanvas("Low", 0);
    Ref<Canvas> high = MakeCanvas("High", 5);
    int lowClicks = 0, highClicks = 0;
    MakeButton("LowButton", RectOf(low), {0, 0}, &lowClicks);
    MakeButton("HighButton", RectOf(high), {0, 0}, &highClicks);
    Frame();
    Click({400, 300});
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);

    // A group that does not block raycasts lets the pointer through to the canvas below.
    Ref<CanvasGroup> group = high->SceneObject()->AddComponent<CanvasGroup>();
    group->BlocksRaycasts(false);
    Frame();
    Click({400, 300});
    EXPECT_EQ(lowClicks, 1);
    EXPECT_EQ(highClicks, 1);
    // HighButton is passed over, but LowButton still lies beneath the pointer.
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverSceneObject());

    // A non-interactable group keeps its buttons from clicking.
    group->BlocksRaycasts(true);
    // The blocking button still takes the hit without acting on it, so neither counter moves: the
    // click does not fall through to LowButton.
    group->Interactable(false);
    Frame();
    Click({400, 300});
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 1);
}

TEST_F(EventSystemTest, DragEventsArriveInOrderOnceThePointerPassesTheThreshold) {
    Ref<Canvas> canvas = MakeCanvas();
    Ref<Image> handle = MakeWidget<Image>("Handle", RectOf(canvas), {0, 0}, {100, 100});
    handle->SceneObject()->AddComponent<PointerRecorder>();
    Ref<Image> zone = MakeWidget<Image>("Zone", RectOf(canvas), {200, 0}, {100, 100});
    zone->SceneObject()->AddComponent<PointerRecorder>();
    Frame();
    EventSystem::Current()->PixelDragThreshold(10);

    input_->MoveMouse({400, 300});
    Frame();
    input_->PressMouse(0, {400, 300});
    Frame();
    input_->MoveMouse({405, 300});  // 5 px: below the threshold
    Frame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Handle.Enter", "Handle.Down", "Handle.InitializePotentialDrag"}));
    Journal().clear();
    // Now 20 px from the press point, past the threshold of 10: this frame yields BeginDrag and
    // the first Drag.
    input_->MoveMouse({420, 300});
    Frame();
    input_->MoveMouse({600, 300});  // over the drop zone
    Frame();
    // Up and EndDrag go to Handle, where the press and the drag began, even though the pointer is
    // over Zone; Drop goes to the object beneath. Drop also comes before EndDrag, so the target
    // hears of it before the source is told that the drag is over.
    input_->ReleaseMouse(0, {600, 300});
    Frame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Handle.BeginDrag", "Handle.Drag", "Handle.Exit", "Zone.Enter", "Handle.Drag",
                                                   "Handle.Up", "Zone.Drop", "Handle.EndDrag"}));
}

TEST_F(EventSystemTest, ExecuteHierarchyStopsAtTheFirstObjectWithAHandler) {
    Ref<RectTransform> parent = MakeRect("Parent");
    parent->SceneObject()->AddComponent<PointerRecorder>();
    Ref<RectTransform> child = MakeRect("Child", parent);
    Ref<RectTransform> grandchild = MakeRect("Grandchild", child);
    PointerEventData data(EventSystem::Current());
    const Ref<SceneObject> handled =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(grandchild->SceneObject(), data, ExecuteEvents::PointerDownHandler);
    EXPECT_EQ(handled, parent->SceneObject());
    EXPECT_EQ(Journal(), std::vector<std::string>{"Parent.Down"});
    // Searches up the same chain but calls nothing: no Drag entry joins the journal, which the
    // count at the end relies on.
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IDragHandler>(grandchild->SceneObject()), parent->SceneObject());
    // A disabled handler does not count.
    parent->SceneObject()->GetComponent<PointerRecorder>()->Enabled(false);
    EXPECT_FALSE(ExecuteEvents::CanHandleEvent<IPointerDownHandler>(parent->SceneObject()));
    // The wrong kind of event data for a handler is refused.
    BaseEventData plain(EventSystem::Current());
    // Enabled again, as a disabled handler would be skipped and the journal would stay at one
    // entry without the data type being tested. Execute still returns true: a handler was found,
    // even though it did not run through.
    parent->SceneObject()->GetComponent<PointerRecorder>()->Enabled(true);
    EXPECT_TRUE(ExecuteEvents::Execute<IPointerDownHandler>(parent->SceneObject(), plain, ExecuteEvents::PointerDownHandler));
    EXPECT_EQ(Journal().size(), 1u);  // the handler threw (logged) instead of running
}

}  // namespace
}  // namespace UiTest
