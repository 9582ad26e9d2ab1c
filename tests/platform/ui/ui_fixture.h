#pragma once
// A clean engine per UI test, a screen of known size, scripted input, and builders for canvases
// and elements.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/host.h"
#include "platform/engine/input.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/pointer_input_module.h"
#include "platform/ui/rect_transform_layout.h"

namespace UiTest {

using namespace Engine;

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        SceneManager::SetSceneLoader(nullptr);
        Screen::SetResolution(800, 600, false);
        input_ = std::make_shared<ScriptedInputSource>();
        Input::Source(input_);
        Input::Reset();
    }
    void TearDown() override {
        Input::Source(nullptr);
        Input::Reset();
        Host::Reset();
        Screen::Reset();
    }

    // A RectTransform object, under `parent` when given.
    static Ref<RectTransform> MakeRect(const char* name, const Ref<RectTransform>& parent = nullptr, Vector2 size = {100, 100}) {
        Ref<SceneObject> o = SceneObject::Create(name);
        Ref<RectTransform> rt = o->AddComponent<RectTransform>();
        if (parent) rt->SetParent(Ref<Transform>(parent), false);
        rt->SizeDelta(size);
        return rt;
    }
    // A screen-space overlay canvas covering the 800 x 600 screen, with a raycaster.
    static Ref<Canvas> MakeCanvas(const char* name = "Canvas", int32_t sortingOrder = 0) {
        Ref<RectTransform> rt = MakeRect(name);
        Ref<Canvas> canvas = rt->SceneObject()->AddComponent<Canvas>();
        canvas->SortingOrder(sortingOrder);
        rt->SceneObject()->AddComponent<GraphicRaycaster>();
        return canvas;
    }
    // An event system with the pointer input module.
    static Ref<EventSystem> MakeEventSystem() {
        Ref<SceneObject> o = SceneObject::Create("EventSystem");
        Ref<EventSystem> es = o->AddComponent<EventSystem>();
        o->AddComponent<PointerInputModule>();
        return es;
    }
    // An element of `size` whose centre sits at `center` in the parent's space.
    template <typename T>
    static Ref<T> MakeWidget(const char* name, const Ref<RectTransform>& parent, Vector2 center, Vector2 size) {
        Ref<RectTransform> rt = MakeRect(name, parent, size);
        rt->AnchoredPosition(center);
        return rt->SceneObject()->AddComponent<T>();
    }
    static Ref<RectTransform> RectOf(const Ref<Canvas>& canvas) { return canvas->RectTransform(); }

    void Frame(float dt = 1.0f / 60.0f) { Host::Step(dt); }

    std::shared_ptr<ScriptedInputSource> input_;
};

}  // namespace UiTest
