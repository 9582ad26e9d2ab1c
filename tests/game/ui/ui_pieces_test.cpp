/*
 * Checks small UI parts one at a time: the conversion of screen points to canvas points, pooled
 * tips, the pointer marker, the tutorial mask and an element that follows a world target.
 * Positions are compared with what the camera and Content::FormatPosition give for the same point
 * on a 540 by 960 screen. Content, the input source, the screen and the save store are global, so
 * the tests reset them to keep one from changing the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/data/persistent/save_data.h"
#include "framework/runtime/pool/pool_manager.h"
#include "game/ui/content.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_follow.h"
#include "game/ui/ui_hand_tip.h"
#include "game/ui/ui_tip.h"
#include "game/ui/ui_tutorial_mask.h"
#include "platform/engine/input.h"
#include "platform/engine/input_source.h"
#include "platform/engine/preferences.h"
#include "platform/engine/screen.h"
#include "platform/render/camera.h"
#include "tests/game/game_fixture.h"

namespace {

using Engine::Ref;
using Engine::Vector3;

class UIPiecesTest : public GameTest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Engine::Screen::SetResolution(540, 960, false);
        // Content computes its screen values once and keeps them, so values from an earlier test
        // must go before this resolution can count.
        Content::ResetForTests();
    }
    void TearDown() override {
        Engine::Input::Source(nullptr);
        Engine::Input::Reset();
        Engine::Screen::Reset();
        Content::ResetForTests();
        GameFixture::TearDown();
    }
    static Ref<Engine::SceneObject> MakeRect(const char* name, const Ref<Engine::SceneObject>& parent = nullptr) {
        auto o = Make(name, parent);
        o->AddComponent<Engine::RectTransform>();
        return o;
    }
    static Ref<Engine::Camera> MakeCamera(const char* name) {
        auto o = Make(name);
        o->Transform()->Position(Vector3(0, 0, -10));
        return o->AddComponent<Engine::Camera>();
    }
};

TEST_F(UIPiecesTest, ContentCentresScreenPointsOnTheReferenceCanvas) {
    struct Case {
        Vector3 screen, canvas;
    };
    // The canvas value is the distance from the screen's centre times the ratio of 2: 135 - 270 =
    // -135 gives -270, and 720 - 480 = 240 gives 480. The z of the screen point is dropped,
    // whatever its sign.
    for (const Case& k : {Case{{270, 480, 5}, {0, 0, 0}}, Case{{540, 960, 0}, {540, 960, 0}}, Case{{0, 0, -3}, {-540, -960, 0}},
                          Case{{135, 720, 1}, {-270, 480, 0}}}) {
        Vector3 pos = k.screen;
        Content::FormatPosition(pos);
        EXPECT_EQ(pos.X, k.canvas.X);
        EXPECT_EQ(pos.Y, k.canvas.Y);
        EXPECT_EQ(pos.Z, 0);
    }
    EXPECT_EQ(Content::ScreenWidthHalf(), 270);
    EXPECT_EQ(Content::ScreenHeightRatio(), 2);
    // Half of the new width is 540, which would put x = 270 left of the centre; the kept half of
    // 270 still gives 0.
    Engine::Screen::SetResolution(1080, 1920, false);
    Vector3 pos(270, 480, 0);
    Content::FormatPosition(pos);
    EXPECT_EQ(pos.X, 0) << "computed once: a later resize is not seen";
}

TEST_F(UIPiecesTest, ATipAppearsAtTheWorldPointsUIPositionAndGoesBackAfterItsDuration) {
    auto camera = MakeCamera("WorldCamera");
    auto tipRoot = MakeRect("Tips");
    auto tip = tipRoot->AddComponent<UITip>();
    tip->TargetCamera = camera;
    auto templateObject = MakeRect("TipTemplate");
    // The template is inactive, so ShowTip has to activate the item it makes from it.
    templateObject->SetActive(false);
    auto tipTemplate = templateObject->AddComponent<UITipItem>();
    tipTemplate->Duration = 1.0f;
    tip->DefaultTipTemplate = tipTemplate;

    const Vector3 world(2, 1, 5);
    // The expected place comes from the same two steps the tip needs: project through the camera,
    // then centre on the canvas.
    Vector3 expected = camera->WorldToScreenPoint(world);
    Content::FormatPosition(expected);
    EXPECT_EQ(UITip::WorldToUiPos(world, camera, nullptr), expected);

    Ref<UITipItem> item = tip->ShowTip(world);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Transform()->Parent(), tipRoot->Transform());
    EXPECT_TRUE(item->SceneObject()->ActiveSelf());
    EXPECT_EQ(item->Rect->AnchoredPosition(), Engine::Vector2(expected.X, expected.Y));
    item->Set("no text to write");  // an unset text is skipped

    // Nine steps of 0.1 s stop short of the duration; the two after them reach 1.1 s, past the end
    // however the sum of the steps is rounded.
    Step(9, 0.1f);
    EXPECT_TRUE(item->SceneObject()->ActiveSelf()) << "0.9 s of 1";
    Step(2, 0.1f);
    EXPECT_FALSE(item->SceneObject()->ActiveSelf()) << "back in the pool";
    EXPECT_EQ(item->Transform()->Parent(), *Veko::Pool::PoolManager::Ins()->TransDic().Find("Tip"));
    // The item comes back with the place of its last showing, so ShowTip must write the position
    // even when no point is given; it is then zero.
    EXPECT_EQ(tip->ShowTip(), item) << "the parked tip is reused";
    EXPECT_EQ(item->Rect->AnchoredPosition(), Engine::Vector2(0, 0));
}

TEST_F(UIPiecesTest, ATipItemWritesItsTextAndColour) {
    auto item = MakeRect("Item")->AddComponent<UITipItem>();
    item->Text = MakeRect("Text", item->SceneObject())->AddComponent<Engine::Text>();
    // Set returns the item, so calls can be chained; the later text replaces the earlier one.
    item->Set("+5").Set("+6", Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(item->Text->GetText(), Engine::String("+6"));
    EXPECT_EQ(item->Text->Color(), Engine::Color(1, 0, 0, 1));
}

TEST_F(UIPiecesTest, TheHandMarkerFollowsTheHeldPointer) {
    auto input = std::make_shared<Engine::ScriptedInputSource>();
    Engine::Input::Source(input);
    Engine::Input::Reset();
    // The hand's own rect is what moves, while its child Target is what is shown and hidden. The
    // hand can so go on updating while nothing is held and notice the next press.
    auto hand = MakeRect("Hand")->AddComponent<UIHandTip>();
    hand->Target = MakeRect("Finger", hand->SceneObject())->AddComponent<Engine::Image>();
    Step();
    EXPECT_FALSE(hand->Target->SceneObject()->ActiveSelf());

    input->PressMouse(0, Engine::Vector2(100, 200));
    Step();
    EXPECT_TRUE(hand->Target->SceneObject()->ActiveSelf());
    EXPECT_EQ(hand->Rect->AnchoredPosition(), Engine::Vector2(100, 200));
    input->MoveMouse(Engine::Vector2(300, 420));
    Step();
    EXPECT_EQ(hand->Rect->AnchoredPosition(), Engine::Vector2(300, 420));
    input->ReleaseMouse(0, Engine::Vector2(300, 420));
    Step();
    EXPECT_FALSE(hand->Target->SceneObject()->ActiveSelf());

    input->BeginTouch(0, Engine::Vector2(50, 60));
    Step();
    EXPECT_TRUE(hand->Target->SceneObject()->ActiveSelf()) << "the first touch drives the pointer";
    EXPECT_EQ(hand->Rect->AnchoredPosition(), Engine::Vector2(50, 60));
    input->EndTouch(0, Engine::Vector2(50, 60));
    Step();
    EXPECT_FALSE(hand->Target->SceneObject()->ActiveSelf());
}

TEST_F(UIPiecesTest, TheTutorialMaskShowsOnTheFirstEnablingOnlyAcrossRuns) {
    Veko::Data::Persistent::SaveData::Reset();
    Engine::Preferences::DeleteAll();
    // The object stays inactive until Key and Mask are set, because the component decides on
    // enabling whether to show the mask and needs both by then.
    auto MakeMask = [](const char* key) {
        auto o = MakeRect("Tutorial");
        o->SetActive(false);
        auto mask = o->AddComponent<UITutorialMask>();
        mask->Key = key;
        mask->Mask = MakeRect("Mask", o);
        o->SetActive(true);
        return mask;
    };
    auto mask = MakeMask("Tutorial.Drive");
    EXPECT_TRUE(mask->Mask->ActiveSelf()) << "first enabling";
    EXPECT_TRUE(mask->TutorialShown->Value());
    // Enables the same component again within one run: the flag stored by the first enabling now
    // keeps the mask hidden.
    mask->SceneObject()->SetActive(false);
    mask->SceneObject()->SetActive(true);
    EXPECT_FALSE(mask->Mask->ActiveSelf()) << "second enabling";

    // A restart: the store is read back from disk and the mask made anew.
    Engine::Host::Reset();
    // The host is reset before the stores are read anew and started only afterwards, so the new
    // mask can learn of the earlier showing only from the saved preferences.
    Veko::Data::Persistent::SaveData::Reset();
    Engine::Preferences::Reload();
    Engine::Host::Start();
    auto again = MakeMask("Tutorial.Drive");
    EXPECT_FALSE(again->Mask->ActiveSelf()) << "already shown in an earlier run";
    auto other = MakeMask("Tutorial.Other");
    EXPECT_TRUE(other->Mask->ActiveSelf()) << "each key on its own";
    Engine::Preferences::DeleteAll();
    Veko::Data::Persistent::SaveData::Reset();
}

TEST_F(UIPiecesTest, TheFollowerKeepsItsElementOverTheTarget) {
    auto ui = Make("UI")->AddComponent<UIController>();
    auto follow = MakeRect("Follow", ui->SceneObject())->AddComponent<UIFollow>();
    auto target = Make("Target");
    target->Transform()->Position(Vector3(1, 2, 3));
    follow->Target = target->Transform();
    follow->Offset = Vector3(0, 40, 0);
    // Without a camera the follower writes no position at all: even the offset of 40 is missing
    // from the result.
    Step();
    EXPECT_EQ(follow->Transform()->LocalPosition(), Vector3::Zero()) << "no UI camera: nothing to project through";

    ui->Camera = MakeCamera("UICamera");
    Step();
    Vector3 expected = ui->Camera->WorldToScreenPoint(Vector3(1, 2, 3));
    Content::FormatPosition(expected);
    // The static helper gives the bare canvas position. The offset is added after the conversion,
    // so its 40 is in canvas units and is not scaled by the screen ratio.
    EXPECT_EQ(UIFollow::GetFollowLocalPosition(ui->Camera, target->Transform()), expected);
    EXPECT_EQ(follow->Transform()->LocalPosition(), expected + Vector3(0, 40, 0));
    target->Transform()->Position(Vector3(-1, 0, 3));
    // The target is read again in each frame, so moving it needs no call to the follower.
    Step();
    Vector3 moved = ui->Camera->WorldToScreenPoint(Vector3(-1, 0, 3));
    Content::FormatPosition(moved);
    EXPECT_EQ(follow->Transform()->LocalPosition(), moved + Vector3(0, 40, 0));
}

}  // namespace
