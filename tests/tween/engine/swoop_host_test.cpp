/*
 * Tests the component that hosts a tween animation, the UI triggers that drive it and a small
 * value type with a random mode. Hosts are mostly set up on an inactive object, because activation
 * wakes the component and it then reads its pre-sample and auto-play settings. Play and stop
 * change the state of the data at once, while entering or leaving the manager's sets and
 * destroying an auto-killed object wait for a sync, so the tests step the engine before checking
 * those effects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/event_data.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/engine/min_max_float.h"
#include "tween/engine/swoop_animation.h"
#include "tween/engine/tween_trigger.h"

namespace {

using namespace Veko::Mirel;
using TweenTests::EventLog;
using TweenTests::RecordingTweener;

class SwoopHostTest : public TweenTests::TweenEngineFixture {
protected:
    // A host on an inactive object, configured, then woken by activation.
    Engine::Ref<SwoopAnimation> Host(std::shared_ptr<RecordingTweener>* tweener, PreSampleMode preSample, AutoPlayMode autoPlay,
                                     Engine::Ref<Engine::SceneObject> object = nullptr) {
        // With no object given, a new one is made inactive so that nothing wakes before the data
        // is filled in. A caller that passes its own object has to keep it inactive for the same
        // reason.
        if (!object) {
            object = Engine::SceneObject::Create("Host");
            object->SetActive(false);
        }
        auto host = object->AddComponent<SwoopAnimation>();
        // Reset comes first because it puts the fields back to their defaults and would wipe
        // settings made before it.
        host->Data->Reset();
        host->Data->PreSampleMode = preSample;
        host->Data->AutoPlay = autoPlay;
        auto t = std::make_shared<RecordingTweener>();
        t->Reset();
        host->Data->AddTweener(t);
        // The tweener is handed out only on request; pass null when the test does not look at
        // samples.
        if (tweener) *tweener = t;
        return host;
    }
};

// Exactly one sample at 0 with the state still None: a pre-sample shows the start pose without
// counting as a play.
TEST_F(SwoopHostTest, PreSampleAtCreationSamplesTheStartBeforeAnyPlay) {
    std::shared_ptr<RecordingTweener> tweener;
    auto host = Host(&tweener, PreSampleMode::Created, AutoPlayMode::None);
    host->Owner().SetActive(true);
    EXPECT_EQ(tweener->Samples, std::vector<float>{0.0f});
    EXPECT_EQ(host->Data->State(), PlayState::None);
    EXPECT_EQ(host->Data->ControlMode, TweenControlMode::Component);
    // The data holds a link back to its host, set when the host wakes.
    EXPECT_EQ(host->Data->TweenAnimation, host);
}

TEST_F(SwoopHostTest, AutoPlayAtEnableReplaysAndDisablingStops) {
    std::shared_ptr<RecordingTweener> tweener;
    auto host = Host(&tweener, PreSampleMode::None, AutoPlayMode::Enabled);
    EventLog log;
    // Attached before activation, so events of the automatic play are recorded too.
    log.Attach(*host->Data);
    host->Owner().SetActive(true);
    EXPECT_EQ(host->Data->State(), PlayState::Playing);
    host->Owner().SetActive(false);
    // Deactivating the object stops the data at once, with no engine step in between.
    EXPECT_EQ(host->Data->State(), PlayState::Stopped);
    EXPECT_EQ(log.Count("Stop"), 1);
    host->Owner().SetActive(true);
    EXPECT_EQ(host->Data->State(), PlayState::Playing);
    // Stopped host data is not pooled: the list stays.
    host->Data->Stop();
    // Two steps give the manager a sync in which it handles the stop; data that belongs to a host
    // must come out of it with its tweener.
    Engine::Host::Step(0.02f);
    Engine::Host::Step(0.02f);
    EXPECT_EQ(host->Data->TweenerList.size(), 1u);
}

TEST_F(SwoopHostTest, TwoHostsOnOneObjectStayApart) {
    auto first = Host(nullptr, PreSampleMode::None, AutoPlayMode::None);
    // The second host joins the object while it is still inactive, so both wake together in the
    // next line.
    auto second = Host(nullptr, PreSampleMode::None, AutoPlayMode::None, Engine::Ref<Engine::SceneObject>(&first->Owner()));
    first->Owner().SetActive(true);
    EXPECT_NE(first->Data, second->Data);
    // Playing goes through the given host and not through a search on the object, which would find
    // the first host for both.
    TweenAnimationExtension::PlayForward(first);
    EXPECT_TRUE(first->Data->IsPlaying());
    EXPECT_FALSE(second->Data->IsPlaying());
    EXPECT_EQ(second->Data->TweenAnimation, second);
}

TEST_F(SwoopHostTest, AutoKillDestroysTheHostObjectAtTheSync) {
    auto host = Host(nullptr, PreSampleMode::None, AutoPlayMode::None);
    host->Owner().SetActive(true);
    host->Data->AutoKill = true;
    // Kept to watch the object: the reference turns false once the object has been destroyed.
    const Engine::Ref<Engine::SceneObject> object(&host->Owner());
    TweenAnimationExtension::Play(host, true);
    // Lets the manager take the data in before it is stopped, so the stop is handled as a removal.
    Engine::Host::Step(0.02f);
    TweenAnimationExtension::Stop(host);
    // Stopping alone does not destroy the object; that happens in one of the steps below.
    EXPECT_TRUE(object);
    Engine::Host::Step(0.02f);
    Engine::Host::Step(0.02f);
    EXPECT_FALSE(object);
}

TEST_F(SwoopHostTest, DestroyedHostsPausedDataLeavesAtTheSync) {
    auto host = Host(nullptr, PreSampleMode::None, AutoPlayMode::None);
    host->Owner().SetActive(true);
    // A pointer of the test's own keeps the data alive after its host is gone, so the sets can
    // still be asked about it.
    auto data = host->Data;
    data->Play(true);
    Engine::Host::Step(0.02f);
    Engine::Host::Step(0.02f);
    // Without this check the two expectations at the end would also pass for data that had never
    // been registered.
    ASSERT_TRUE(SwoopManager::Ins()->PlayingList.Contains(data));
    // Paused data has to be removed as well, although it is not advancing when its host
    // disappears.
    data->Pause();
    Engine::Object::DestroyImmediate(Engine::Ref<Engine::SceneObject>(&host->Owner()));
    Engine::Host::Step(0.02f);
    Engine::Host::Step(0.02f);
    EXPECT_FALSE(SwoopManager::Ins()->PlayingList.Contains(data));
    EXPECT_FALSE(SwoopManager::Ins()->FrameList.Contains(data));
}

// A trigger may play data that sits in an asset. Finishing must neither empty the tweener list nor
// destroy the asset, or a second play would find nothing.
TEST_F(SwoopHostTest, AssetDataKeepsItsTweenersAfterATriggerPlayedStop) {
    auto asset = Engine::Object::Create<SwoopAnimationAsset>();
    asset->Data->Reset();
    asset->Data->Duration = 0.05f;
    auto tweener = std::make_shared<RecordingTweener>();
    tweener->Reset();
    asset->Data->AddTweener(tweener);
    EXPECT_EQ(asset->Data->ControlMode, TweenControlMode::Component);
    auto trigger = Engine::SceneObject::Create("Trigger")->AddComponent<UIEventTrigger>();
    trigger->Target->Mode = TargetAnimationMode::Asset;
    trigger->Target->Asset = asset;
    trigger->FireTrigger();
    // 6 * 0.02 = 0.12 s covers the 0.05 s duration and the sync after it.
    for (int i = 0; i < 6; ++i) Engine::Host::Step(0.02f);
    EXPECT_EQ(asset->Data->State(), PlayState::Completed);
    EXPECT_EQ(asset->Data->TweenerList.size(), 1u);
    EXPECT_TRUE(asset);
}

TEST_F(SwoopHostTest, ClonesOwnTheirDataAndTweenTheirOwnObjects) {
    auto original = Engine::SceneObject::Create("Truck");
    auto load = Engine::SceneObject::Create("Load");
    // Load has to be a child of Truck so that it is cloned along with it and the reference to it
    // can be redirected.
    load->TransformRef().SetParent(Engine::Ref<Engine::Transform>(&original->TransformRef()));
    auto host = original->AddComponent<SwoopAnimation>();
    host->Data->Reset();
    host->Data->Duration = 2.0f;
    auto tweener = std::make_shared<TweenTests::TargetTweener>();
    tweener->Reset();
    tweener->Duration = 2.0f;
    tweener->Target = load;
    host->Data->AddTweener(tweener);

    std::vector<Engine::Ref<Engine::SceneObject>> clones = {Engine::Object::Instantiate(original),
                                                             Engine::Object::Instantiate(original)};
    // Seeded with the original's data, so sharing with the original and sharing between the clones
    // are both caught.
    std::vector<std::shared_ptr<TweenData>> seen = {host->Data};
    for (const auto& clone : clones) {
        auto cloneHost = clone->GetComponent<SwoopAnimation>();
        ASSERT_TRUE(cloneHost);
        const auto& data = cloneHost->Data;
        for (const auto& other : seen) EXPECT_NE(data, other);
        seen.push_back(data);
        EXPECT_EQ(data->Duration, 2.0f);
        EXPECT_EQ(data->ControlMode, TweenControlMode::Component);
        EXPECT_EQ(data->TweenAnimation, cloneHost);
        ASSERT_EQ(data->TweenerList.size(), 1u);
        auto copy = std::dynamic_pointer_cast<TweenTests::TargetTweener>(data->TweenerList[0]);
        ASSERT_TRUE(copy);
        EXPECT_NE(copy, tweener);
        EXPECT_EQ(copy->Duration, 2.0f);
        // The clone's tweener must point at the clone's own child; a plain copy of the reference
        // would still move the original's load.
        EXPECT_EQ(copy->Target.Get(), &clone->TransformRef().Children()[0]->Owner());
    }
}

TEST_F(SwoopHostTest, DeclaredListenersResolveFromTheHostObject) {
    auto object = Engine::SceneObject::Create("Bin");
    // Kept inactive until the listener is added, because waking binds the object that listener
    // targets are looked up from.
    object->SetActive(false);
    auto lid = Engine::SceneObject::Create("Lid");
    lid->TransformRef().SetParent(Engine::Ref<Engine::Transform>(&object->TransformRef()));
    auto counter = lid->AddComponent<TweenTests::CallCounter>();
    auto host = object->AddComponent<SwoopAnimation>();
    host->Data->Reset();
    host->Data->Duration = 0.02f;
    host->Data->AutoPlay = AutoPlayMode::Started;
    Engine::PersistentCall call;
    // The target is a name, resolved below the host's object, so it finds the child called Lid.
    call.Target = "Lid";
    call.Method = "Count";
    call.Mode = Engine::PersistentListenerMode::Void;
    host->Data->OnComplete.Event = std::make_shared<Engine::EditorEvent<>>();
    host->Data->OnComplete.Event->AddPersistentListener(call);
    object->SetActive(true);  // Awake binds the object as the events' holder
    // Four steps make 0.08 s against a duration of 0.02 s, enough for the automatic start and the
    // completion.
    for (int i = 0; i < 4; ++i) Engine::Host::Step(0.02f);
    EXPECT_EQ(counter->Calls, 1);
}

// Replaces the action with a counter, so the test sees which pointer events pass the type filter
// without needing a target.
class CountingTrigger : public UIEventTrigger {
public:
    int Fired = 0;
    void FireTrigger() override { ++Fired; }
};

// Hover reacts to entering just as Enter does, and DoubleClick stays silent for the single click
// sent here.
TEST_F(SwoopHostTest, TriggerTable) {
    // Pointer events in the order enter, exit, down, up, click.
    const std::vector<std::pair<UIEventType, std::vector<int>>> table = {
        {UIEventType::None, {0, 0, 0, 0, 0}},  {UIEventType::Enter, {1, 0, 0, 0, 0}}, {UIEventType::Leave, {0, 1, 0, 0, 0}},
        {UIEventType::Hover, {1, 0, 0, 0, 0}}, {UIEventType::Down, {0, 0, 1, 0, 0}},  {UIEventType::Up, {0, 0, 0, 1, 0}},
        {UIEventType::Click, {0, 0, 0, 0, 1}}, {UIEventType::DoubleClick, {0, 0, 0, 0, 0}},
    };
    Engine::PointerEventData pointer(nullptr);
    auto trigger = Engine::SceneObject::Create("Button")->AddComponent<CountingTrigger>();
    for (const auto& [type, expected] : table) {
        trigger->Type = type;
        std::vector<int> fired;
        // Takes the handler as a member pointer and clears the counter first, so each column holds
        // the calls caused by one event alone.
        const auto count = [&](auto callback) {
            trigger->Fired = 0;
            ((*trigger).*callback)(pointer);
            fired.push_back(trigger->Fired);
        };
        count(&UIEventTrigger::OnPointerEnter);
        count(&UIEventTrigger::OnPointerExit);
        count(&UIEventTrigger::OnPointerDown);
        count(&UIEventTrigger::OnPointerUp);
        count(&UIEventTrigger::OnPointerClick);
        EXPECT_EQ(fired, expected) << static_cast<int>(type);
    }
}

TEST_F(SwoopHostTest, TriggerActionsAndResetFindTheHost) {
    auto object = Engine::SceneObject::Create("Item");
    auto child = Engine::SceneObject::Create("Body");
    // The trigger sits on the parent and the animation on the child, so Reset has to search below
    // its own object.
    child->TransformRef().SetParent(Engine::Ref<Engine::Transform>(&object->TransformRef()));
    auto host = child->AddComponent<SwoopAnimation>();
    host->Data->Reset();
    auto trigger = object->AddComponent<UIEventTrigger>();
    // Set to something other than the default, so the check after Reset shows that the action
    // really went back to Play.
    trigger->Action = TriggerActionType::Stop;
    trigger->Reset();
    EXPECT_EQ(trigger->Target->Component, host);
    EXPECT_EQ(trigger->Action, TriggerActionType::Play);
    EventLog log;
    log.Attach(*host->Data);
    trigger->FireTrigger();
    EXPECT_TRUE(host->Data->IsPlaying());
    trigger->Action = TriggerActionType::Resume;  // resume acts only from Paused
    trigger->FireTrigger();
    // The data was playing, not paused, so no Resume event may have been raised.
    EXPECT_EQ(log.Count("Resume"), 0);
    trigger->Action = TriggerActionType::Pause;
    trigger->FireTrigger();
    EXPECT_EQ(host->Data->State(), PlayState::Paused);
    trigger->Action = TriggerActionType::PlayBackward;
    trigger->FireTrigger();  // from Paused: playing again, same direction
    EXPECT_TRUE(host->Data->IsPlaying());
    trigger->Target->Reset();
    trigger->FireTrigger();  // no target: nothing
    // Without a target there is no data, and the fire just before had to cope with that.
    EXPECT_EQ(trigger->Target->Data(), nullptr);
}

// The first read in Random mode draws a number and stores it in RandomValue; later reads return
// the stored one, so a tween sees one steady value until Reset clears it.
TEST(MinMaxFloatTest, RandomValueIsKeptUntilReset) {
    MinMaxFloat value;
    value.Mode = MinMaxValueMode::Random;
    value.Min = 2.0f;
    value.Max = 3.0f;
    const float first = value.GetValue();
    EXPECT_GE(first, 2.0f);
    EXPECT_LE(first, 3.0f);
    EXPECT_EQ(value.GetValue(), first);
    ASSERT_TRUE(value.RandomValue.has_value());
    value.Reset();
    EXPECT_FALSE(value.RandomValue.has_value());
    EXPECT_EQ(value.Mode, MinMaxValueMode::Value);
    value.Value = 4.0f;
    EXPECT_EQ(value.GetValue(), 4.0f);
    // A mode outside the enum gives 0 and not the 4 still stored in Value.
    value.Mode = static_cast<MinMaxValueMode>(7);
    EXPECT_EQ(value.GetValue(), 0.0f);
}

}  // namespace
