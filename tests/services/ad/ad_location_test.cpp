/*
 * Checks how a location manages the sources built from one row of unit IDs. It picks the first
 * ready source in list order as the current one, and Show uses that source or, when none is ready,
 * loads them all and shows each one whose load succeeds. Tests play the network by calling OnLoad,
 * OnReward and OnClose on the sources. The last test uses the built-in sources, which answer their
 * requests themselves.
 */
#include "services/ad/ad_location_base.h"

#include <gtest/gtest.h>

#include "tests/services/ad/ad_fixture.h"

namespace {

using namespace ServicesTest;
using Engine::String;

// Builds a rewarded location with two units. The sources exist only after Init, so first and
// second are fetched after it.
class ADLocationTest : public AdFrames {
protected:
    void SetUp() override {
        AdFrames::SetUp();
        location = std::make_shared<TestRewardLocation>();
        location->Init(ADArgs{rttr::variant(Row("Main", {"u1", "u2"}))});
        first = SourceAt<ADRewardSource>(location, 0);
        second = SourceAt<ADRewardSource>(location, 1);
    }
    std::shared_ptr<TestRewardLocation> location;
    std::shared_ptr<ADRewardSource> first, second;
};

TEST_F(ADLocationTest, BuildsOneSourcePerUnitIDInOrder) {
    EXPECT_EQ(location->Key, String("Main"));
    ASSERT_EQ(location->Sources.size(), 2u);
    // IDs count from 1, so the source at index 0 has ID 1; the name below is made of the type and
    // this ID.
    EXPECT_EQ(first->ID, 1);
    EXPECT_EQ(first->UnitID, String("u1"));
    EXPECT_EQ(second->ID, 2);
    EXPECT_EQ(second->UnitID, String("u2"));
    EXPECT_EQ(second->Name(), String("RewardedVideo_2"));
    Engine::Log::Capture capture;
    second->Close();
    EXPECT_EQ(InfoLines(capture), (std::vector<std::string>{"<color=green>[AD]</color>\tRewardedVideo_2_u2\t Close request"}));

    // Not a row: nothing changes.
    location->Init(ADArgs{rttr::variant(String("Main"))});
    EXPECT_EQ(location->Sources.size(), 2u);
}

TEST_F(ADLocationTest, TheFirstReadySourceIsCurrent) {
    EXPECT_FALSE(location->IsReady());
    EXPECT_EQ(location->CurrentSource(), nullptr);
    // The type is taken from the current source, so it is None as long as nothing is ready.
    EXPECT_EQ(location->Type(), ADLocationType::None);
    second->OnLoad(true, "");
    EXPECT_EQ(location->CurrentSource(), second);
    EXPECT_TRUE(location->IsReady());
    EXPECT_EQ(location->Type(), ADLocationType::RewardedVideo);
    first->OnLoad(true, "");
    // Place in the list decides, not the order of loading: second was ready earlier and still
    // gives way.
    EXPECT_EQ(location->CurrentSource(), first);
    location->Close();  // the current source only
    EXPECT_FALSE(location->IsShowing());
    // first is the current source here, so this shows that IsShowing looks beyond the current one.
    second->IsShowing = true;
    EXPECT_TRUE(location->IsShowing());
}

TEST_F(ADLocationTest, ShowWithNothingReadyLoadsEverySourceAndShowsOnEachSuccessfulLoad) {
    Recorder r;
    r.Watch(first->OnShowRequest, "show1");
    r.Watch(second->OnShowRequest, "show2");
    r.Watch(first->OnLoadRequest, "load1");
    r.Watch(second->OnLoadRequest, "load2");
    r.Watch(location->OnLoaded, "Loaded");
    location->Show(r.Callback("done"));
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"load1", "load2"}));
    EXPECT_EQ(first->GetState(), SourceState::Loading);
    EXPECT_EQ(second->GetState(), SourceState::Loading);
    second->OnLoad(true, "");
    // OnLoaded is raised before the load callback runs, and that callback is what starts the show.
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"Loaded:true", "show2"}));
    EXPECT_EQ(second->GetState(), SourceState::Showing);
    first->OnLoad(false, "no fill");  // a failed load shows nothing
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"Loaded:false"}));
    first->OnLoad(true, "");  // its pending callback was used up
    // No show1 line: a later load makes the source ready but no longer starts a show.
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"Loaded:true"}));
}

TEST_F(ADLocationTest, TwoSuccessfulLoadsAnswerTheOneCallbackTwice) {
    Recorder r;
    // Nothing is ready, so both sources start loading and carry the same callback on to their own
    // shows.
    location->Show(r.Callback("done"));
    first->OnLoad(true, "");
    second->OnLoad(true, "");  // the first is showing by now: the second shows too
    EXPECT_EQ(first->GetState(), SourceState::Showing);
    EXPECT_EQ(second->GetState(), SourceState::Showing);
    for (const auto& s : {first, second}) {
        s->OnReward();
        s->OnClose();
    }
    // Rewarded callbacks are answered by the dispatcher, so without a frame the recorder would
    // still be empty.
    Frames(2);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"done:true", "done:true"}));
}

TEST_F(ADLocationTest, EveryEditorRequestAnswersAtOnce) {
    // The built-in sources: always ready, every request answered with success.
    auto editor = std::make_shared<ADLocationBase<ADEditorSourceInterstitial>>();
    Recorder r;
    // Attached before Init because OnInited is raised during it.
    r.Watch(editor->OnInited, "Inited");
    r.Watch(editor->OnLoaded, "Loaded");
    r.Watch(editor->OnShowed, "Showed");
    r.Watch(editor->OnClosed, "Closed");
    r.Watch(editor->OnResult, "Result");
    editor->Init(ADArgs{rttr::variant(Row("E", {"e1"}))});
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"Inited:true"}));
    EXPECT_TRUE(editor->IsReady());
    EXPECT_EQ(editor->Type(), ADLocationType::Interstitial);
    editor->Load(r.Callback("load"));
    editor->Show(r.Callback("show"));
    editor->Close();
    // No frame has run and no OnLoad, OnShow or OnClose was called by the test. The load and show
    // events come before the matching callbacks.
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"Loaded:true", "load:true", "Showed", "show:true", "Result:true", "Closed"}));
}

}  // namespace
