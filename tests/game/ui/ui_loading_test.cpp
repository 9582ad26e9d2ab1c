#include <gtest/gtest.h>

#include <vector>

#include "game/ui/ui_loading.h"
#include "tests/game/game_fixture.h"

namespace {

using Engine::Ref;

class UILoadingTest : public GameTest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto canvas = Make("Loading");
        loading = canvas->AddComponent<UILoading>();
        loading->Progress = Make("Bar", canvas)->AddComponent<Engine::Image>();
        loading->Show({});
    }
    // Steps frames until done, recording the fill after each frame.
    std::vector<float> Run(int maxFrames = 100, float dt = 0.02f) {
        std::vector<float> fills;
        for (int i = 0; i < maxFrames && !done; ++i) {
            Step(1, dt);
            fills.push_back(loading->Progress->FillAmount());
        }
        return fills;
    }
    Ref<UILoading> loading;
    bool done = false;
};

TEST_F(UILoadingTest, TwoPhasesOfFourStepsFillTheBarInEighths) {
    for (int k = 0; k < 2; ++k) loading->RegisterLoading(4, nullptr, nullptr);
    loading->MinLoadDuration = 0;
    loading->StartLoading([this] { done = true; });
    std::vector<float> fills{loading->Progress->FillAmount()};
    for (float f : Run()) fills.push_back(f);
    ASSERT_TRUE(done);
    std::vector<float> distinct;  // a phase's last frame and the full bar's frame repeat a value
    for (float f : fills)
        if (distinct.empty() || distinct.back() != f) distinct.push_back(f);
    EXPECT_EQ(distinct, (std::vector<float>{0, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1}));
}

TEST_F(UILoadingTest, NoPhasesShowAFullBarForOneFrameThenTheRestOfTheMinimum) {
    loading->MinLoadDuration = 0.5f;
    loading->StartLoading([this] { done = true; });
    std::vector<float> fills = Run(100, 0.1f);
    ASSERT_TRUE(done);
    EXPECT_FLOAT_EQ(fills.front(), 1);
    // Real time barely moves in a test, so nearly the whole minimum is waited in scaled time.
    EXPECT_GE(Engine::Time::Time(), 0.5f);
    EXPECT_GE(fills.size(), 5u);
}

TEST_F(UILoadingTest, APhaseWithoutStepsRunsOnlyItsOnDone) {
    int actions = 0, dones = 0;
    loading->RegisterLoading(0, [&](int32_t) { ++actions; }, [&] { ++dones; });
    loading->MinLoadDuration = 0;
    loading->StartLoading([this] { done = true; });
    Run();
    ASSERT_TRUE(done);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(dones, 1);
}

TEST_F(UILoadingTest, ALongRunWaitsNoMore) {
    std::vector<int32_t> steps;
    loading->RegisterLoading(3, [&](int32_t i) { steps.push_back(i); }, nullptr);
    loading->MinLoadDuration = 0.01f;
    loading->StartLoading([this] { done = true; });
    const std::vector<float> fills = Run(100, 0.1f);
    ASSERT_TRUE(done);
    EXPECT_EQ(steps, (std::vector<int32_t>{0, 1, 2}));
    // 3 steps, the phase's last frame, the full bar's frame: nothing more for the minimum. The
    // real time must pass the minimum too, which a test cannot force; a minimum of 0 stands in.
    EXPECT_LE(fills.size(), 7u);
}

TEST_F(UILoadingTest, APhaseRegisteredByACompletionActionRunsInTheSameRun) {
    std::vector<int32_t> second;
    loading->RegisterLoading(1, nullptr, [&] {
        loading->RegisterLoading(2, [&](int32_t i) { second.push_back(i); }, nullptr);
    });
    loading->MinLoadDuration = 0;
    loading->StartLoading([this] { done = true; });
    Run();
    ASSERT_TRUE(done);
    EXPECT_EQ(second, (std::vector<int32_t>{0, 1}));
}

}  // namespace
