/*
 * Sets up the scene that the per-character text tests share. SetUp builds the canvas before the
 * label, because the text helpers parent their objects to it. A test then usually binds a tweener
 * with Bound, sets its values, and compares the vertices from Rebuilt with those taken earlier.
 * Each character is one quad of four consecutive vertices, which Centre and the tests rely on when
 * they index the mesh.
 */
#pragma once
// A playing engine with a fresh tween manager and a UI text on a canvas, plus helpers that bind
// per-character tweeners to the text and rebuild its mesh.
#include <memory>
#include <vector>

#include "platform/engine/rect_transform.h"
#include "platform/engine/scene_object.h"
#include "platform/math/global_random.h"
#include "platform/ui/canvas.h"
#include "platform/text/mesh_text_ui.h"
#include "platform/ui/text.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/facade/swoop_create.h"
#include "tween/tweeners/text/tween_per_char.h"

namespace TweenTests {

class TextFixture : public TweenEngineFixture {
protected:
    void SetUp() override {
        TweenEngineFixture::SetUp();
        // A fixed seed gives each test the same random sequence, so shuffles and glitches drawn
        // from it are repeatable.
        Engine::GlobalRandom::InitState(7);
        canvas_ = MakeRect("Canvas", nullptr, {800, 600})->SceneObject()->AddComponent<Engine::Canvas>();
        text_ = MakeText("ABCD");
    }

    static Engine::Ref<Engine::RectTransform> MakeRect(const char* name, const Engine::Ref<Engine::RectTransform>& parent,
                                                       Engine::Vector2 size) {
        auto o = Engine::SceneObject::Create(name);
        auto rt = o->AddComponent<Engine::RectTransform>();
        // A null parent leaves the object at the root, which is how the canvas itself is made.
        if (parent) rt->SetParent(Engine::Ref<Engine::Transform>(parent), false);
        rt->SizeDelta(size);
        return rt;
    }
    Engine::Ref<Engine::Text> MakeText(const char* content) {
        auto text = MakeRect("Label", canvas_->RectTransform(), {200, 50})->SceneObject()->AddComponent<Engine::Text>();
        text->FontSize(10);
        text->SetText(content);
        // Builds the mesh before returning, so callers get a text whose characters are already
        // laid out.
        Engine::Canvas::ForceUpdateCanvases();
        return text;
    }
    Engine::Ref<Engine::MeshTextUI> MakeMeshText(const char* content) {
        auto text = MakeRect("Mesh", canvas_->RectTransform(), {400, 100})->SceneObject()->AddComponent<Engine::MeshTextUI>();
        text->FontSize(10);
        text->Text(Engine::String(content));
        text->ForceMeshUpdate(true, false);
        return text;
    }
    // The text's mesh, rebuilt now.
    static std::vector<Engine::UIVertex> Rebuilt(const Engine::Ref<Engine::Text>& text) {
        // Marking the vertices dirty makes the canvas update rebuild the mesh even if the text did
        // not change. The result is a copy, so a base taken earlier survives later rebuilds.
        text->SetVerticesDirty();
        Engine::Canvas::ForceUpdateCanvases();
        return text->Mesh().Vertices;
    }
    // A per-character tweener of a fresh data on the text, prepared, at that overall factor.
    template <class T>
    std::shared_ptr<T> Bound(float factor, const std::shared_ptr<Veko::Mirel::TweenData>& data = nullptr,
                             const Engine::Ref<Engine::Text>& text = nullptr) {
        // Passing a data lets several tweeners share it; otherwise each gets its own.
        auto d = data ? data : Veko::Mirel::Swoop::CreateTweenData();
        auto t = Veko::Mirel::Swoop::CreateWithoutData<T>();
        d->AddTweener(t);
        t->Target = text ? text : text_;
        // The target must be set first, since this call fills the effect caches from it. The
        // factor comes last and is set directly, so no time has to pass.
        t->PreSample();
        t->Factor = factor;
        return t;
    }
    static Engine::Vector3 Centre(const std::vector<Engine::UIVertex>& v, std::size_t quad) {
        // Averages the corners of one quad: quad 2 covers vertices 8 to 11.
        Engine::Vector3 c(0, 0, 0);
        for (std::size_t k = 0; k < 4; ++k) c = c + v[4 * quad + k].Position;
        return c / 4.0f;
    }

    Engine::Ref<Engine::Canvas> canvas_;
    Engine::Ref<Engine::Text> text_;
};

}  // namespace TweenTests
