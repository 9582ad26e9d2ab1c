/*
 * Checks two progress displays: the strip of five level numbers on the ready window, and the bar
 * that eases towards the track follower's factor. The strip is refreshed when its window is shown,
 * while the bar works frame by frame, so its tests step with chosen frame times. The widgets are
 * bare objects wired by hand; what they show comes from the saved level index, the player's
 * points, the follower and the environment settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/settings.h"
#include "game/ui/ui_game_progress.h"
#include "game/ui/ui_level_progress.h"
#include "game/ui/ui_ready.h"
#include "platform/render/texture2d.h"
#include "platform/ui/sprite.h"
#include "tests/game/ui/ui_game_fixture.h"

namespace {

using Engine::Ref;

class ProgressTest : public GameTest::UIGameFixture {
protected:
    // The width is a parameter because the level bar places its indicator by it.
    template <typename T>
    Ref<T> Widget(const char* name, const Ref<Engine::SceneObject>& parent, float width = 100) {
        auto o = Make(name, parent);
        o->AddComponent<Engine::RectTransform>()->SizeDelta(Engine::Vector2(width, 20));
        return o->AddComponent<T>();
    }
    static Ref<Engine::Sprite> Icon() {
        return Engine::Sprite::Create(Engine::Texture2D::WhiteTexture(), Engine::Rect(0, 0, 4, 4), Engine::Vector2(0.5f, 0.5f));
    }
    static std::string Text(const Ref<Engine::Text>& text) { return text->GetText().ToUtf8(); }
};

TEST_F(ProgressTest, TheFiveLevelStripShowsTheBlockOfTheSavedLevel) {
    auto ready = AddWindow<UIReady>("Ready");
    auto strip = Widget<UIGameProgress>("Strip", ready->SceneObject());
    ready->GameProgress = strip;
    strip->Current = Widget<Engine::Image>("Current", strip->SceneObject());
    strip->Next = Widget<Engine::Image>("Next", strip->SceneObject());
    strip->Progress = Widget<Engine::Image>("Progress", strip->SceneObject());
    for (auto* text : {&strip->Text1, &strip->Text2, &strip->Text3, &strip->Text4, &strip->Text5})
        *text = Widget<Engine::Text>("T", strip->SceneObject());
    Open();

    // Two rows in the settings: levels 1 to 5 and 6 to 10.
    const Ref<EnvironmentSetting> setting = EnvironmentSetting::Ins();
    // The settings object is shared, so the authored rows are copied here and put back on the last
    // line. The checks between are EXPECTs, which go on after a failure; an ASSERT could return
    // early and leave the test's rows behind.
    const std::vector<LevelEnvironmentData> authored = setting->LevelEnvironmentDatas;
    const Ref<Engine::Sprite> day = Icon(), dusk = Icon(), before = Icon();
    setting->LevelEnvironmentDatas = {LevelEnvironmentData{day, 0}, LevelEnvironmentData{dusk, 1}};

    struct Case {
        int levelIndex;
        int start;
        float fill;
        Ref<Engine::Sprite> current, next;  // `before`: left as it was
    };
    // The block starts at (level - 1) / 5 * 5 + 1 in whole numbers, and the fill is the place in
    // the block over five: level 6 gives start 6 and 1/5, level 10 gives 6 and 5/5. The second
    // block has no row after it, so Next is left alone; level 11 has no row at all, so both images
    // are.
    const std::vector<Case> cases = {
        {1, 1, 0.2f, day, dusk}, {5, 1, 1.0f, day, dusk}, {6, 6, 0.2f, dusk, before},
        {10, 6, 1.0f, dusk, before}, {11, 11, 0.2f, before, before},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("LevelIndex " + std::to_string(k.levelIndex));
        save->LevelIndex.Value(k.levelIndex);
        // Marks both images with a sprite found in neither row, which tells an image left alone
        // from one that was set.
        strip->Current->Sprite(before);
        strip->Next->Sprite(before);
        EXPECT_EQ(strip->GameProgressStartLevelIndex(), k.start);
        ui->ShowWindow<UIReady>();  // Show runs the strip's Init
        std::string texts;
        for (const auto& t : {strip->Text1, strip->Text2, strip->Text3, strip->Text4, strip->Text5}) texts += Text(t) + " ";
        std::string expected;
        for (int i = 0; i < 5; ++i) expected += std::to_string(k.start + i) + " ";
        EXPECT_EQ(texts, expected);
        EXPECT_FLOAT_EQ(strip->Progress->FillAmount(), k.fill);
        EXPECT_EQ(strip->Current->Sprite(), k.current);
        EXPECT_EQ(strip->Next->Sprite(), k.next);
        ui->HideAllWindow();
    }
    setting->LevelEnvironmentDatas = authored;
}

TEST_F(ProgressTest, TheLevelBarEasesTowardsTheFollowersFactor) {
    auto holder = Make("Bar");
    // The bar empties its fill when enabled, so it is kept inactive until its widgets are set.
    holder->SetActive(false);
    auto bar = Widget<UILevelProgress>("LevelProgress", holder, 400);
    bar->TextCurrent = Widget<Engine::Text>("Current", bar->SceneObject());
    bar->TextNext = Widget<Engine::Text>("Next", bar->SceneObject());
    bar->TextPoint = Widget<Engine::Text>("Point", bar->SceneObject());
    bar->Progress = Widget<Engine::Image>("Progress", bar->SceneObject(), 400);
    bar->ProgressIndicator = Widget<Engine::Image>("Indicator", bar->SceneObject(), 10);
    bar->ProgressIndicator->RectTransform()->AnchoredPosition(Engine::Vector2(3, 7));
    // Starting from a fill other than zero makes the emptying visible.
    bar->Progress->FillAmount(0.8f);
    const Engine::Color own(0.1f, 0.2f, 0.3f, 1);
    bar->TextPoint->Color(own);
    save->LevelIndex.Value(3);
    state->Point = 12;
    follower->Factor = 0.5f;
    holder->SetActive(true);
    EXPECT_EQ(bar->Progress->FillAmount(), 0.0f) << "emptied when enabled";

    Step(1, 0.1f);
    EXPECT_EQ(Text(bar->TextCurrent), "3");
    EXPECT_EQ(Text(bar->TextNext), "4");
    EXPECT_EQ(Text(bar->TextPoint), "12");
    EXPECT_EQ(bar->TextPoint->Color(), own) << "no player data: the text keeps its colour";
    float fill = 0.5f * 0.2f;  // Lerp(0, 0.5, 2 x 0.1)
    EXPECT_FLOAT_EQ(bar->Progress->FillAmount(), fill);
    // The indicator is placed from the bar's centre: a fill of 0.1 gives 400 * (0.1 - 0.5) = -160.
    // Only x is written, so the y of 7 set above stays.
    EXPECT_FLOAT_EQ(bar->ProgressIndicator->RectTransform()->AnchoredPosition().X, 400 * (fill - 0.5f));
    EXPECT_FLOAT_EQ(bar->ProgressIndicator->RectTransform()->AnchoredPosition().Y, 7);

    Step(1, 0.1f);
    // Each such frame closes a fifth of the gap that is left: 0.1 + 0.4 * 0.2 = 0.18.
    fill += (0.5f - fill) * 0.2f;
    EXPECT_NEAR(bar->Progress->FillAmount(), fill, 1e-6);
    // Unclamped, 2 x 1.0 would carry the fill from 0.18 past the target to 0.82.
    Step(1, 1.0f);  // a long frame: the factor is clamped to 1
    EXPECT_FLOAT_EQ(bar->Progress->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar->ProgressIndicator->RectTransform()->AnchoredPosition().X, 0);

    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_EQ(bar->Progress->FillAmount(), 0.0f);
}

TEST_F(ProgressTest, TheLevelBarWithoutAPlayerShowsOnlyTheLevel) {
    game->Player = nullptr;
    // The parent is active and only two widgets get set, so the frame must also cope with the
    // texts and the indicator that are missing.
    auto bar = Widget<UILevelProgress>("LevelProgress", Make("Bar"), 400);
    bar->TextCurrent = Widget<Engine::Text>("Current", bar->SceneObject());
    bar->Progress = Widget<Engine::Image>("Progress", bar->SceneObject(), 400);
    // The bar is already enabled, so the emptying is past and 0.3 stays unless the frame itself
    // changes it.
    bar->Progress->FillAmount(0.3f);
    Step();
    EXPECT_EQ(Text(bar->TextCurrent), "1");
    EXPECT_FLOAT_EQ(bar->Progress->FillAmount(), 0.3f) << "no follower to ease towards";
}

}  // namespace
