/*
 * Checks how a pointer event received by one element is passed on to the others lying under the
 * same pointer position. Each element counts its own clicks, so a test compares the three counts
 * in the order back, middle, front. PassEvent works from the position and the source object held
 * in the shared event data, and the tests vary that source, the stop-after-one flag and the
 * component filter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/runtime/ui/ui_event_listener.h"
#include "platform/ui/image.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

using namespace Engine;
using Veko::UI::UIEventListener;

class ClickCounter : public ScriptComponent, public IPointerClickHandler {
public:
    int32_t Clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++Clicks; }
};

class Marker : public ScriptComponent {};

// Three stacked 200 x 200 elements at the screen centre: back, middle (marked), front.
class PassEventTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        MakeEventSystem();
        Ref<Canvas> canvas = MakeCanvas();
        for (const char* name : {"Back", "Middle", "Front"}) {
            Ref<Image> image = MakeWidget<Image>(name, RectOf(canvas), Vector2(0, 0), Vector2(200, 200));
            counters.push_back(image->SceneObject()->AddComponent<ClickCounter>());
        }
        // Only the middle element carries a Marker, which lets the component form of PassEvent
        // tell it from its neighbours.
        counters[1]->SceneObject()->AddComponent<Marker>();
        Frame();
        data = std::make_unique<PointerEventData>(EventSystem::Current());
        data->Position = Vector2(400, 300);
        data->PointerCurrentRaycast.SceneObject = counters[2]->SceneObject();  // the event came from the front
    }

    std::vector<int32_t> Clicks() const {
        std::vector<int32_t> out;
        for (const auto& c : counters) out.push_back(c->Clicks);
        return out;
    }

    // Filled in creation order: 0 is back, 1 is middle, 2 is front. Elements created later lie in
    // front of earlier ones.
    std::vector<Ref<ClickCounter>> counters;
    std::unique_ptr<PointerEventData> data;
};

TEST_F(PassEventTest, ReachesEveryElementUnderThePointerButTheSource) {
    std::vector<String> reached;
    UIEventListener::PassEvent<IPointerClickHandler>(data.get(), &ExecuteEvents::PointerClickHandler, false,
                                                     [&](const Ref<SceneObject>& go) { reached.push_back(go->Name()); });
    // The front element is the recorded source and is left out, so its count stays 0.
    EXPECT_EQ(Clicks(), (std::vector<int32_t>{1, 1, 0}));
    EXPECT_EQ(reached, (std::vector<String>{"Middle", "Back"}));  // front to back
}

TEST_F(PassEventTest, OnlyOneStopsAfterTheFirstElementGivenTheEvent) {
    // With the flag set, the pass ends at the middle element, the first one behind the source, and
    // the back one gets nothing.
    UIEventListener::PassEvent<IPointerClickHandler>(data.get(), &ExecuteEvents::PointerClickHandler, true);
    EXPECT_EQ(Clicks(), (std::vector<int32_t>{0, 1, 0}));
}

TEST_F(PassEventTest, ComponentFormSkipsElementsWithoutItAndHandsTheComponentOn) {
    std::vector<Ref<Marker>> found;
    // With no source to leave out, a count of 0 on the front element can only come from its
    // missing Marker.
    data->PointerCurrentRaycast.SceneObject = nullptr;
    UIEventListener::PassEvent<IPointerClickHandler, Marker>(
        data.get(), &ExecuteEvents::PointerClickHandler, false,
        [&](const Ref<Marker>& marker) { found.push_back(marker); });
    EXPECT_EQ(Clicks(), (std::vector<int32_t>{0, 1, 0}));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->SceneObject(), counters[1]->SceneObject());
}

TEST_F(PassEventTest, NullDataDoesNothing) {
    UIEventListener::PassEvent<IPointerClickHandler>(nullptr, &ExecuteEvents::PointerClickHandler, false);
    EXPECT_EQ(Clicks(), (std::vector<int32_t>{0, 0, 0}));
}

}  // namespace
