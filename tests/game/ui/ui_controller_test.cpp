#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/ui_controller.h"
#include "game_fixture.h"
#include "platform/engine/component_registry.h"
#include "platform/lang/log.h"

namespace {

using Engine::Ref;

std::vector<std::string> shown;

template <typename T>
class Panel : public UiWindow<T> {
public:
    void Show(const UIArgs& args) override {
        shown.push_back(this->SceneObject()->Name().ToUtf8() + "/" + std::to_string(args.size()));
        UiWindow<T>::Show(args);
    }
};
class WinA : public Panel<WinA> {};
class WinB : public Panel<WinB> {};
class WinC : public Panel<WinC> {};

}  // namespace

RTTR_REGISTRATION {
    Engine::RegisterComponent<WinA>("GameTest.WinA");
    Engine::RegisterComponent<WinB>("GameTest.WinB");
    Engine::RegisterComponent<WinC>("GameTest.WinC");
}

namespace {

class UIControllerTest : public GameTest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        shown.clear();
        auto root = Make("UI");
        root->SetActive(false);
        controller = root->AddComponent<UIController>();
        a = Make("A", root)->AddComponent<WinA>();
        b = Make("B", root)->AddComponent<WinB>();
        c = Make("C", root)->AddComponent<WinC>();
        root->SetActive(true);
    }
    std::string Stack() const {
        std::string out;
        for (const auto& w : controller->WindowStack) out += w->SceneObject()->Name().ToUtf8();
        return out;
    }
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
    EXPECT_EQ(Active(), "000");
    EXPECT_TRUE(controller->WindowStack.empty());
    EXPECT_FALSE(WinA::Ins) << "hidden before it woke";
    controller->ShowWindow<WinA>();
    EXPECT_EQ(WinA::Ins, a) << "woken when first shown";
}

TEST_F(UIControllerTest, ShowingPushesAndHidesTheOneBelow) {
    controller->ShowWindow<WinA>({rttr::variant(1)});
    controller->ShowWindow<WinB>();
    EXPECT_EQ(Stack(), "AB");
    EXPECT_EQ(Active(), "010");
    EXPECT_EQ(controller->Current, b.As<UIWindow>());
    EXPECT_EQ(shown, (std::vector<std::string>{"A/1", "B/0"}));
}

TEST_F(UIControllerTest, ShowingAnOpenWindowClosesTheOnesAbove) {
    controller->ShowWindow<WinA>();
    controller->ShowWindow<WinB>();
    controller->ShowWindow<WinC>();
    shown.clear();
    controller->ShowWindow<WinA>();
    EXPECT_EQ(Stack(), "A");
    EXPECT_EQ(Active(), "100");
    EXPECT_EQ(controller->Current, a.As<UIWindow>());
    EXPECT_EQ(shown, (std::vector<std::string>{"B/0", "A/0"}));
    shown.clear();
    controller->ShowWindow<WinA>();
    EXPECT_TRUE(shown.empty()) << "the top is not shown again";
}

TEST_F(UIControllerTest, HidingRemovesAndShowsTheNewTop) {
    controller->ShowWindow<WinA>();
    controller->ShowWindow<WinB>();
    shown.clear();
    controller->HideWindow<WinA>();
    EXPECT_EQ(Stack(), "B");
    EXPECT_EQ(shown, (std::vector<std::string>{"B/0"}));
    b->Back();
    EXPECT_EQ(Stack(), "");
    EXPECT_EQ(controller->Current, b.As<UIWindow>()) << "kept when the stack empties";
    controller->HideWindow<UIWindow>();  // not registered: nothing
    controller->ShowWindow<WinA>();
    controller->ShowWindow<WinC>();
    controller->HideAllWindow();
    EXPECT_EQ(Stack(), "");
    EXPECT_EQ(Active(), "000");
    EXPECT_EQ(controller->Current, c.As<UIWindow>());
}

TEST_F(UIControllerTest, ASecondWindowOfAClassFailsRegistration) {
    auto root = Make("UI2");
    root->SetActive(false);
    root->AddComponent<UIController>();
    Make("A1", root)->AddComponent<WinA>();
    Make("A2", root)->AddComponent<WinA>();
    Engine::Log::Capture log;
    root->SetActive(true);
    EXPECT_FALSE(log.Messages(Engine::LogType::Exception).empty() && log.Messages(Engine::LogType::Error).empty());
}

}  // namespace
