/*
 * Sends one value through a pair of equal binders for a range of widget types. RoundTrip builds a
 * source and a destination widget under the same key, sets the value on the source, steps the host
 * by one frame and reads the destination. The test supplies the getter and setter for the widget
 * property that each binder handles.
 */
#include "platform/engine/scene_object.h"
#include "platform/render/texture2d.h"
#include "platform/text/mesh_text_ui.h"
#include "platform/ui/sprite.h"
#include "tests/uisupport/binding/binding_fixture.h"

using namespace Veko::DataBinding;
using Engine::Ref;
using Engine::String;

namespace {

using UiTest::BindingTest;

// A source widget binder drives a destination widget binder of the same kind through the key.
template <typename TBinder, typename TWidget, typename TValue, typename Get, typename Set>
void RoundTrip(const char* key, TValue value, Get get, Set set) {
    // Key, direction and target are written while the object is inactive, since enabling the
    // binder already uses them. The target is assigned directly here, so no Reset call is needed.
    auto make = [&](DataDirection direction) {
        auto holder = Engine::SceneObject::Create(key);
        holder->SetActive(false);
        Ref<TWidget> widget = holder->template AddComponent<TWidget>();
        Ref<TBinder> binder = holder->template AddComponent<TBinder>();
        binder->Key = String(key);
        binder->Direction = direction;
        binder->Target = widget;
        holder->SetActive(true);
        return widget;
    };
    // Both ends are enabled before the value is set, so the check covers a change that travels
    // along a live binding and not just the first pull.
    Ref<TWidget> source = make(DataDirection::Source);
    Ref<TWidget> destination = make(DataDirection::Target);
    set(*source, value);
    // One step of a sixtieth of a second gives polling binders their chance to notice the change.
    Engine::Host::Step(1.0f / 60.0f);
    // The comparison yields a bare true or false, so the key is printed to tell which pair failed.
    EXPECT_TRUE(get(*destination) == value) << key;
}

// Each call uses its own key, so widgets left from earlier calls do not feed later ones. The value
// type is deduced from the argument: 0.25f travels as a float and 31 as an int.
TEST_F(BindingTest, WidgetRoundTrips) {
    RoundTrip<ColorBinder, Engine::Image>("colour", Engine::Color(1, 0.5f, 0, 1), [](Engine::Image& w) { return w.Color(); },
                                          [](Engine::Image& w, Engine::Color v) { w.Color(v); });
    RoundTrip<CanvasGroupBinder, Engine::CanvasGroup>("alpha", 0.25f, [](Engine::CanvasGroup& w) { return w.Alpha(); },
                                                     [](Engine::CanvasGroup& w, float v) { w.Alpha(v); });
    // The texture serves twice, as the base of the sprite and as the value for the RawImage pair.
    // Both cases compare references, so the destination must hold the same object.
    auto texture = Engine::Object::Create<Engine::Texture2D>(4, 4);
    Ref<Engine::Sprite> sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4), Engine::Vector2(0.5f, 0.5f));
    RoundTrip<ImageBinder, Engine::Image>("sprite", sprite, [](Engine::Image& w) { return w.Sprite(); },
                                          [](Engine::Image& w, Ref<Engine::Sprite> v) { w.Sprite(v); });
    RoundTrip<ImageFillAmountBinder, Engine::Image>("fill", 0.75f, [](Engine::Image& w) { return w.FillAmount(); },
                                                    [](Engine::Image& w, float v) { w.FillAmount(v); });
    RoundTrip<TextFontSizeBinder, Engine::Text>("size", 31, [](Engine::Text& w) { return w.FontSize(); },
                                                [](Engine::Text& w, int32_t v) { w.FontSize(v); });
    RoundTrip<RawImageBinder, Engine::RawImage>("raw", texture, [](Engine::RawImage& w) { return w.Texture(); },
                                                [](Engine::RawImage& w, Ref<Engine::Texture2D> v) { w.Texture(v); });
    RoundTrip<ScrollbarBinder, Engine::Scrollbar>("scroll", 0.5f, [](Engine::Scrollbar& w) { return w.Value(); },
                                                  [](Engine::Scrollbar& w, float v) { w.Value(v); });
    RoundTrip<InputFieldBinder, Engine::InputField>("input", String("typed"), [](Engine::InputField& w) { return w.GetText(); },
                                                    [](Engine::InputField& w, String v) { w.SetText(v); });
    RoundTrip<TMPTextBinder, Engine::MeshTextUI>("mesh", String("mesh"), [](Engine::MeshTextUI& w) { return w.Text(); },
                                                 [](Engine::MeshTextUI& w, String v) { w.Text(v); });
}

}  // namespace
