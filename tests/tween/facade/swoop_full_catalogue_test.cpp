// Every factory group of the catalogue: the class it builds, its target, its start and end values
// for its shape, and its class setters.
#include <gtest/gtest.h>

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/anim/animation.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene_object.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shader.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/facade/swoop_catalogue.h"

namespace {

using namespace Veko::Mirel;
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

// Two distinct values of each kind: k = 1 for starts, 2 for ends.
template <class V>
V Val(int k) {
    // Gives 0.25 for k = 1 and 0.5 for k = 2. The branches below turn that into values that differ
    // between the two, for example the colours (0.25, 0.5, 0.75) and (0.5, 0.5, 0.5), so a swapped
    // start and end would be noticed.
    const float f = 0.25f * static_cast<float>(k);
    // The chain ends in an assertion that depends on V, so it fires just for a type without a
    // branch here. A new value type in the catalogue needs its own branch before a row can use it.
    if constexpr (std::is_same_v<V, bool>) return k == 2;
    else if constexpr (std::is_same_v<V, int32_t>) return 3 * k;
    else if constexpr (std::is_same_v<V, float>) return f;
    else if constexpr (std::is_same_v<V, Vector2>) return Vector2(f, -f);
    else if constexpr (std::is_same_v<V, Vector3>) return Vector3(f, -f, 2 * f);
    else if constexpr (std::is_same_v<V, Vector4>) return Vector4(f, -f, 2 * f, 0.1f);
    else if constexpr (std::is_same_v<V, Color>) return Color(f, 0.5f, 1 - f, 1);
    else if constexpr (std::is_same_v<V, Engine::Quaternion>) return Engine::Quaternion::Euler(0, 10.0f * k, 0);
    else if constexpr (std::is_same_v<V, Engine::Rect>) return Engine::Rect(0, 0, f, f);
    else static_assert(sizeof(V) == 0, "no sample value");
}
template <class V>
bool Same(const V& a, const V& b) {
    // Chosen per type while compiling: a type that has an Equals member is compared through it,
    // and the others, such as float and bool, through ==.
    if constexpr (requires { a.Equals(b); })
        return a.Equals(b);
    else
        return a == b;
}

class FullCatalogueTest : public TweenTests::TweenEngineFixture {
protected:
    // Builds a fresh scene object on each call, so a tween from one row can't change the start
    // value that another row reads.
    template <class C>
    static Engine::Ref<C> Make() {
        auto o = Engine::SceneObject::Create("Target");
        // A scene object already has its transform, so this case hands that one out instead of
        // adding a component.
        if constexpr (std::is_same_v<C, Engine::Transform>) {
            return Engine::Ref<Engine::Transform>(&o->TransformRef());
        } else {
            // Added ahead of C for plain components as well as UI ones, so that one path serves
            // them all and the rect is in place when a UI component is created.
            auto rect = o->AddComponent<Engine::RectTransform>();
            if constexpr (std::is_same_v<C, Engine::RectTransform>)
                return rect;
            else
                return o->AddComponent<C>();
        }
    }

    // The class, target, duration and a playing data of its own, for every form.
    template <class T, class R, class Target>
    static void Built(const char* row, const std::shared_ptr<R>& tweener, const Target& target) {
        // The static type is checked while compiling and the dynamic one below at run time;
        // together they show that the factory neither returns a base pointer nor builds a derived
        // class.
        static_assert(std::is_same_v<R, T>, "the group returns its tweener class");
        // A failed assertion leaves just this helper. The caller carries on, so code that uses the
        // tweener after this call still dereferences it.
        ASSERT_TRUE(tweener) << row;
        EXPECT_EQ(typeid(*tweener), typeid(T)) << row;
        // Groups without a target pass nullptr, and their tweeners may have no Target member to
        // compare, so the check is compiled out for them.
        if constexpr (!std::is_same_v<Target, std::nullptr_t>) EXPECT_TRUE(tweener->Target == target) << row;
        // The expected duration is fixed, so each call checked through this helper has to pass
        // 0.5.
        EXPECT_EQ(tweener->Duration, 0.5f) << row;
        const auto data = tweener->Data();
        ASSERT_TRUE(data) << row;
        EXPECT_TRUE(data->IsPlaying()) << row;
        // A single entry shows that the tween got a data to itself and did not join one from an
        // earlier call.
        EXPECT_EQ(data->TweenerList.size(), 1u) << row;
        EXPECT_EQ(data->ControlMode, TweenControlMode::TweenManager) << row;
    }
    // Shape A (start read from the target) and B; with gradient also E.
    template <class T, bool Gradient = false, class Group, class Target>
    static void AB(const char* row, Group group, const Target& target) {
        using V = typename T::ValueType;
        // Both values come from the tweener's own ValueType, so a row names the class and never
        // its value type.
        const V from = Val<V>(1), to = Val<V>(2);
        auto a = group(target, to);
        Built<T>(row, a, target);
        EXPECT_TRUE(Same(a->To, to)) << row;
        // The expected start is read back through the tweener instead of being written in the row,
        // so this works for whatever default the target has. It holds because no frame has run
        // since the call.
        EXPECT_TRUE(Same(a->From, a->Value())) << row;
        // The second tween runs on the same target while the first is still playing; with an
        // explicit start it does not depend on what the target holds.
        auto b = group(target, from, to);
        Built<T>(row, b, target);
        EXPECT_TRUE(Same(b->From, from) && Same(b->To, to)) << row;
        // Compiled for colour classes alone, since the call with a gradient would not build for a
        // group that has no such overload.
        if constexpr (Gradient) {
            auto gradient = std::make_shared<Engine::Gradient>();
            auto e = group(target, gradient);
            Built<T>(row, e, target);
            EXPECT_EQ(e->ColorMode, ColorMode::Gradient) << row;
            // Compares pointers: the tweener has to hold the caller's gradient, not a copy of it.
            EXPECT_EQ(e->Gradient, gradient) << row;
        }
    }
};

// The shapes as calls with the duration 0.5.
#define VEKO_AB(Group) [](const auto& t, const auto&... v) { return Swoop::Group(t, v..., 0.5f); }

// An overloaded name can't be passed as a function argument, so VEKO_AB wraps it in a generic
// lambda. The pack takes one value, two values or a gradient, and the overload is chosen anew at
// each call inside AB.
TEST_F(FullCatalogueTest, PlainGroups) {
// The label is joined from the two names, so the row for Pitch reports itself as "Pitch
// Engine::AudioSource" on failure.
#define ROW(Group, C, T) AB<T>(#Group " " #C, VEKO_AB(Group), Make<C>());
// Same as ROW, with the gradient form checked as well; meant for classes that have a ColorMode and
// a Gradient.
#define ROWE(Group, C, T) AB<T, true>(#Group " " #C, VEKO_AB(Group), Make<C>());
    // Each row gives the group, the target class and the tweener expected for that pair. One group
    // name can lead to several classes: Color gives TweenCameraColor for a camera and
    // TweenLightColor for a light.
    ROW(Pitch, Engine::AudioSource, TweenAudioSourcePitch)
    ROW(Volume, Engine::AudioSource, TweenAudioSourceVolume)
    ROW(Aspect, Engine::Camera, TweenCameraAspect)
    ROWE(Color, Engine::Camera, TweenCameraColor)
    ROW(FarClipPlane, Engine::Camera, TweenCameraFarClipPlane)
    ROW(FieldOfView, Engine::Camera, TweenCameraFieldOfView)
    ROW(NearClipPlane, Engine::Camera, TweenCameraNearClipPlane)
    ROW(Orthographic, Engine::Camera, TweenCameraOrthographicSize)
    ROW(Viewport, Engine::Camera, TweenCameraViewportRect)
    AB<TweenBehaviourEnabled>("Enabled", VEKO_AB(Enabled), Engine::Ref<Engine::Behaviour>(Make<Engine::Camera>()));
    // The target is the scene object itself, not one of its components, so Make can't supply it.
    AB<TweenSceneObjectActive>("Active", VEKO_AB(Active), Engine::SceneObject::Create("Object"));
    // The 2D and 3D bodies share the group names Position and Rotation, and the type of the target
    // alone decides between their tweeners.
    ROW(Position, Engine::Rigidbody2D, TweenRigidbody2DPosition)
    ROW(Rotation, Engine::Rigidbody2D, TweenRigidbody2DRotation)
    ROW(EulerAngles, Engine::Rigidbody, TweenRigidbodyEulerAngles)
    ROW(Position, Engine::Rigidbody, TweenRigidbodyPosition)
    ROW(Rotation, Engine::Rigidbody, TweenRigidbodyRotation)
    ROW(Anchor, Engine::RectTransform, TweenAnchor)
    ROW(AnchorMax, Engine::RectTransform, TweenAnchorMax)
    ROW(AnchorMin, Engine::RectTransform, TweenAnchorMin)
    ROW(AnchoredPosition, Engine::RectTransform, TweenAnchoredPosition)
    ROW(AnchoredPosition3D, Engine::RectTransform, TweenAnchoredPosition3D)
    ROW(Height, Engine::RectTransform, TweenHeight)
    ROW(Offset, Engine::RectTransform, TweenOffset)
    ROW(OffsetMax, Engine::RectTransform, TweenOffsetMax)
    ROW(OffsetMin, Engine::RectTransform, TweenOffsetMin)
    ROW(Pivot, Engine::RectTransform, TweenPivot)
    ROW(SizeDelta, Engine::RectTransform, TweenSizeDelta)
    ROW(Width, Engine::RectTransform, TweenWidth)
    ROWE(Color, Engine::Light, TweenLightColor)
    ROW(Intensity, Engine::Light, TweenLightIntensity)
    ROW(Range, Engine::Light, TweenLightRange)
    ROWE(EndColor, Engine::LineRenderer, TweenLineRendererEndColor)
    ROW(EndWidth, Engine::LineRenderer, TweenLineRendererEndWidth)
    ROWE(StartColor, Engine::LineRenderer, TweenLineRendererStartColor)
    ROW(StartWidth, Engine::LineRenderer, TweenLineRendererStartWidth)
    ROW(Time, Engine::ParticleSystem, TweenParticleSystem)
    ROW(Alpha, Engine::SpriteRenderer, TweenSpriteAlpha)
    ROWE(Color, Engine::SpriteRenderer, TweenSpriteColor)
    ROW(EndWidth, Engine::TrailRenderer, TweenTrailRendererEndWidth)
    ROW(StartWidth, Engine::TrailRenderer, TweenTrailRendererStartWidth)
    ROW(Time, Engine::TrailRenderer, TweenTrailRendererTime)
    ROW(PlaybackSpeed, Engine::VideoPlayer, TweenVideoPlaybackSpeed)
    ROW(Scale, Engine::Transform, TweenScale)
    ROW(Alpha, Engine::Outline, TweenOutlineAlpha)
    ROWE(Color, Engine::Outline, TweenOutlineColor)
    ROW(Distance, Engine::Outline, TweenOutlineDistance)
    ROW(Alpha, Engine::Shadow, TweenShadowAlpha)
    ROWE(Color, Engine::Shadow, TweenShadowColor)
    ROW(Distance, Engine::Shadow, TweenShadowDistance)
    ROW(CellSize, Engine::GridLayoutGroup, TweenGridLayoutGroupCellSize)
    ROW(Spacing, Engine::GridLayoutGroup, TweenGridLayoutGroupSpacing)
    ROW(Spacing, Engine::HorizontalLayoutGroup, TweenHorizontalLayoutGroupSpacing)
    ROW(FlexibleSize, Engine::LayoutElement, TweenLayoutElementFlexibleSize)
    ROW(MinSize, Engine::LayoutElement, TweenLayoutElementMinSize)
    ROW(PreferredSize, Engine::LayoutElement, TweenLayoutElementPreferredSize)
    ROW(Spacing, Engine::VerticalLayoutGroup, TweenVerticalLayoutGroupSpacing)
    ROW(Horizontal, Engine::ScrollRect, TweenScrollRectHorizontal)
    ROW(NormalizedPosition, Engine::ScrollRect, TweenScrollRectPosition)
    ROW(Vertical, Engine::ScrollRect, TweenScrollRectVertical)
    ROW(Value, Engine::Scrollbar, TweenScrollbar)
    ROW(Alpha, Engine::Text, TweenTextAlpha)
    ROWE(Color, Engine::Text, TweenTextColor)
    ROW(FontSize, Engine::Text, TweenTextFontSize)
    ROW(LineSpacing, Engine::Text, TweenTextLineSpacing)
    ROW(Alpha, Engine::CanvasGroup, TweenCanvasGroupAlpha)
    AB<TweenGraphicAlpha>("Alpha Graphic", VEKO_AB(Alpha), Engine::Ref<Engine::Graphic>(Make<Engine::RawImage>()));
    // The reference is converted to the Graphic base first, because AB deduces the target type
    // from its argument and the tweener is expected to be the one for graphics in general.
    AB<TweenGraphicColor, true>("Color Graphic", VEKO_AB(Color), Engine::Ref<Engine::Graphic>(Make<Engine::RawImage>()));
    // Unlike the RawImage above, an Image has tweeners of its own and is passed without
    // conversion.
    ROW(Alpha, Engine::Image, TweenImageAlpha)
    ROWE(Color, Engine::Image, TweenImageColor)
    ROW(FillAmount, Engine::Image, TweenImageFillAmount)
    ROWE(CaretColor, Engine::InputField, TweenInputFieldCaretColor)
    ROWE(SelectionColor, Engine::InputField, TweenInputFieldSelectionColor)
    ROW(Value, Engine::Slider, TweenSlider)
    ROW(Value, Engine::Toggle, TweenToggle)
#undef ROW
#undef ROWE
}

TEST_F(FullCatalogueTest, TargetLessGroups) {
    // The first 0.5 is the end and the second the duration. No start is given, so the current time
    // scale of 1 is read, as the check on From confirms.
    auto timeScale = Swoop::TimeScale(0.5f, 0.5f);
    Built<TweenTimeScale>("TimeScale", timeScale, nullptr);
    EXPECT_EQ(timeScale->From, 1.0f);
    // Both ends are given, so the start must be (0, 1, 0) and not the gravity in force.
    auto gravity = Swoop::Gravity(Vector3(0, 1, 0), Vector3(0, 2, 0), 0.5f);
    Built<TweenGravity>("Gravity", gravity, nullptr);
    EXPECT_EQ(gravity->From, Vector3(0, 1, 0));
    // Set to a known grey before the tween is built, so that the start found below can only have
    // come from the render settings.
    Engine::RenderSettings::AmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
    auto ambient = Swoop::AmbientLightColor(Color(1, 0, 0, 1), 0.5f);
    Built<TweenAmbientLightColor>("AmbientLightColor", ambient, nullptr);
    EXPECT_TRUE(ambient->From.Equals(Color(0.2f, 0.2f, 0.2f, 1)));
    auto gradient = std::make_shared<Engine::Gradient>();
    auto ambientGradient = Swoop::AmbientLightColor(gradient, 0.5f);
    // The gradient form is checked by its own fields; its start and end colours are not looked at.
    EXPECT_EQ(ambientGradient->Gradient, gradient);
    EXPECT_EQ(ambientGradient->ColorMode, ColorMode::Gradient);
    auto fog = Swoop::FogColor(Color(0, 0, 0, 1), Color(1, 1, 1, 1), 0.5f);
    Built<TweenFogColor>("FogColor", fog, nullptr);
    // The callback is empty because no frame runs in this test; building the tween is the point.
    auto boolean = Swoop::Value(false, true, 0.5f, [](bool) {});
    Built<TweenBoolean>("Value bool", boolean, nullptr);
}

TEST_F(FullCatalogueTest, TransformGroups) {
    auto transform = Make<Engine::Transform>();
    transform->Position({1, 2, 3});
    Built<TweenPosition>("Position", Swoop::Position(transform, Vector3(), 0.5f, SpaceMode::Local), transform);
    // The two vectors are start and end, whereas the Position call above passes an end only.
    Built<TweenEulerAngles>("EulerAngles", Swoop::EulerAngles(transform, Vector3(), Vector3(), 0.5f), transform);
    Built<TweenRotation>("Rotation", Swoop::Rotation(transform, Engine::Quaternion::Identity(), 0.5f), transform);
    // With four arguments the floats are start, end and duration; the single start 0.5 is spread
    // over the three axes.
    auto scale = Swoop::Scale(transform, 0.5f, 1.0f, 0.5f);
    Built<TweenScale>("Scale uniform", scale, transform);
    EXPECT_EQ(scale->From, Vector3(0.5f, 0.5f, 0.5f));
    auto other = Make<Engine::Transform>();
    // The transform is passed twice, as the target and as the first of the two transforms that
    // follow it.
    Built<TweenTransform>("Transform", Swoop::Transform(transform, transform, other, 0.5f), transform);

    auto data = std::make_shared<TweenShakeData>();
    auto shake = Swoop::Shake(transform, data, 0.5f);
    Built<TweenShake>("Shake", shake, transform);
    // The tweener must share the caller's object, so changes made to the shake data afterwards
    // reach the tween.
    EXPECT_EQ(shake->ShakeData, data);
    auto parts = Swoop::Shake(transform, ShakeMode::Definite, 1.0f, 2.0f, 3.0f, 4, 0.5f);
    Built<TweenShake>("Shake parts", parts, transform);
    // The loose parts are gathered into a new shake data: the scalar 2 becomes the rotation (2, 2,
    // 2) and the 4 becomes the count.
    EXPECT_EQ(parts->ShakeData->Rotation, Vector3(2, 2, 2));
    EXPECT_EQ(parts->ShakeData->Count, 4);
    // A shake runs over a progress from 0 to 1, not over values of the target, so these ends are
    // the same whatever the strengths are.
    EXPECT_EQ(parts->From, 0.0f);
    EXPECT_EQ(parts->To, 1.0f);
    Built<TweenShake>("ShakePosition", Swoop::ShakePosition(transform, Vector3(1, 0, 0), 2, 0.5f), transform);
    auto scaleShake = Swoop::ShakeScale(transform, 0.5f, 2, 0.5f);
    Built<TweenShake>("ShakeScale", scaleShake, transform);
    // Besides turning scale on, the scale form has to leave position and rotation off, or the
    // shake would disturb them too.
    EXPECT_TRUE(!scaleShake->EnablePosition() && !scaleShake->EnableRotation() && scaleShake->EnableScale());
    Built<TweenShake>("ShakeRotation", Swoop::ShakeRotation(transform, 5.0f, 2, 0.5f), transform);
}

TEST_F(FullCatalogueTest, GroupsWithSettings) {
    // Animators: the settings are in place before the start is read.
    auto controller = Engine::Object::Create<Engine::AnimatorController>("Controller");
    // One parameter of each type, so that each animator factory below finds one it can drive.
    controller->Parameters = {{"On", Engine::AnimatorControllerParameterType::Bool},
                              {"Speed", Engine::AnimatorControllerParameterType::Float},
                              {"Count", Engine::AnimatorControllerParameterType::Int},
                              {"Go", Engine::AnimatorControllerParameterType::Trigger}};
    auto clip = Engine::Object::Create<Engine::AnimationClip>("Run", 2.0f);
    // The second layer has a weight of 0.25, unlike the first with 1, so the start read for layer
    // 1 shows which layer was asked.
    controller->Layers = {{"Base", 1.0f, {{"Run", clip}}, Engine::String(), {}},
                          {"Upper", 0.25f, {{"Wave", clip}}, Engine::String(), {}}};
    auto animator = Make<Engine::Animator>();
    animator->RuntimeAnimatorController(controller);
    // The controller has to be assigned first, since it declares the parameters. The values 4 and
    // 7 differ from zero, which makes a start that was never read stand out.
    animator->SetFloat("Speed", 4.0f);
    animator->SetInteger("Count", 7);
    auto speed = Swoop::AnimatorParameter(animator, "Speed", 1.0f, 0.5f);
    Built<TweenAnimatorParameterFloat>("AnimatorParameter float", speed, animator);
    // A start of 4 can be read only if the parameter name was set on the tweener beforehand.
    EXPECT_EQ(speed->From, 4.0f);
    EXPECT_EQ(speed->Parameter, Engine::String("Speed"));
    // The integer literal 1 selects the integer tweener, where 1.0f above selected the float one;
    // changing the literal's type changes the class.
    auto count = Swoop::AnimatorParameter(animator, "Count", 1, 0.5f);
    Built<TweenAnimatorParameterInteger>("AnimatorParameter int", count, animator);
    EXPECT_EQ(count->From, 7);
    Built<TweenAnimatorParameterBool>("AnimatorParameter bool", Swoop::AnimatorParameter(animator, "On", false, true, 0.5f), animator);
    Built<TweenAnimatorParameterTrigger>("AnimatorTrigger", Swoop::AnimatorTrigger(animator, "Go", true, 0.5f), animator);
    auto weight = Swoop::LayerWeight(animator, 1, 1.0f, 0.5f);
    Built<TweenAnimatorLayerWeight>("LayerWeight", weight, animator);
    // Matches the weight declared for layer 1; had the layer been set after the read, the 1 of
    // layer 0 would be found.
    EXPECT_EQ(weight->From, 0.25f);
    EXPECT_EQ(weight->Layer, 1);
    auto normalized = Swoop::NormalizedTime(animator, "Run", 1.0f, 0.5f);
    Built<TweenAnimatorNormalizedTime>("NormalizedTime animator", normalized, animator);
    // Neither a layer nor a fade is passed, so this and the check on Fade pin down the defaults of
    // the short form.
    EXPECT_EQ(normalized->Layer, 0);
    EXPECT_EQ(normalized->State, Engine::String("Run"));
    EXPECT_EQ(normalized->Fade, 0.0f);
    // The long form names the layer before the state; "Wave" exists on layer 1 only.
    auto time = Swoop::Time(animator, 1, "Wave", 0.0f, 1.0f, 0.5f);
    Built<TweenAnimatorTime>("Time animator", time, animator);
    EXPECT_EQ(time->Layer, 1);
    EXPECT_EQ(time->From, 0.0f);
    auto legacy = Make<Engine::Animation>();
    // Registered under the name that the two tweens below use to look the clip up.
    legacy->AddClip(clip, "Run");
    auto clipTime = Swoop::Time(legacy, "Run", 1.0f, 0.5f);
    Built<TweenAnimationTime>("Time animation", clipTime, legacy);
    EXPECT_EQ(clipTime->Clip, Engine::String("Run"));
    Built<TweenAnimationNormalizedTime>("NormalizedTime animation", Swoop::NormalizedTime(legacy, "Run", 0.0f, 1.0f, 0.5f),
                                        legacy);

    // Audio mixer and blend shapes.
    auto mixer = Engine::Object::Create<Engine::AudioMixer>("Mixer");
    mixer->ExposeParameter("MasterVolume", -40.0f);
    mixer->ExposeParameter("Echo", 2.0f);
    auto echo = Swoop::Property(mixer, "Echo", 3.0f, 0.5f);
    Built<TweenAudioMixerProperty>("Property mixer", echo, mixer);
    // A property is read as it stands, 2 for an exposed 2, while the volume below is converted.
    EXPECT_EQ(echo->From, 2.0f);
    auto master = Swoop::Volume(mixer, 1.0f, 0.5f);
    Built<TweenAudioMixerVolume>("Volume mixer", master, mixer);
    // The exposed MasterVolume of -40 comes out as a volume of 0.5, so the start is on the
    // volume's own scale and not the raw parameter.
    EXPECT_EQ(master->From, 0.5f);
    // No group was passed, so "Master" is the default, in line with the parameter exposed above.
    EXPECT_EQ(master->Group, Engine::String("Master"));
    auto mesh = Engine::Object::Create<Engine::Mesh>();
    // One vertex is enough, and the blend shape frame below carries exactly one delta to match it.
    mesh->Vertices({{0, 0, 0}});
    mesh->AddBlendShapeFrame("Smile", 100.0f, {{0, 1, 0}});
    auto skinned = Make<Engine::SkinnedMeshRenderer>();
    // The mesh must be assigned before the tween is built, because shape index 0 refers to a shape
    // of this mesh.
    skinned->SharedMesh(mesh);
    auto blend = Swoop::BlendShapeWeight(skinned, 0, 0.0f, 100.0f, 0.5f);
    Built<TweenBlendShapeWeight>("BlendShapeWeight", blend, skinned);
    EXPECT_EQ(blend->BlendShapeIndex, 0);

    // UI text, colour block, location.
    auto text = Make<Engine::Text>();
    text->SetText("abc");
    auto content = Swoop::TextContent(text, Engine::String("xyz"), 0.5f, false);
    Built<TweenTextContent>("TextContent", content, text);
    // The start is the text shown at the time of the call, so SetText has to come first.
    EXPECT_EQ(content->From, Engine::String("abc"));
    // Follows the last argument of the call; the typer below passes none and gets true.
    EXPECT_FALSE(content->RichText);
    auto typer = Swoop::TextTyper(text, 0.0f, 1.0f, 0.5f);
    Built<TweenTextTyper>("TextTyper", typer, text);
    EXPECT_TRUE(typer->RichText);
    auto number = Swoop::FormatNumber(text, Engine::String("{0:F1}"), 5.0f, 0.5f);
    Built<TweenTextFormatNumber>("FormatNumber", number, text);
    // The format is kept as given; the number is put into it when the tween samples.
    EXPECT_EQ(number->Format, Engine::String("{0:F1}"));
    auto button = Make<Engine::Button>();
    // Converted to the base because the tweener's target is any selectable, and the helper
    // compares against a reference of that kind.
    const Engine::Ref<Engine::Selectable> selectable(button);
    auto pressed = Swoop::ColorBlock(selectable, ColorBlockPropertyType::Pressed, Color(1, 0, 0, 1), 0.5f);
    Built<TweenSelectableColorBlock>("ColorBlock", pressed, selectable);
    // The start comes from the button's pressed colour, so the property type must have been set
    // before the block was read.
    EXPECT_TRUE(pressed->From.Equals(button->Colors().PressedColor));
    auto rect = Make<Engine::RectTransform>();
    auto location = Swoop::Location(rect, RectTransformLocationType::InnerLeftTop, RectTransformLocationType::OuterRightUnder, 0.5f);
    Built<TweenRectTransformLocation>("Location", location, rect);
    // The two ends are named places, kept in Start and End, and not positions worked out by the
    // test.
    EXPECT_EQ(location->Start, RectTransformLocationType::InnerLeftTop);
    EXPECT_EQ(location->End, RectTransformLocationType::OuterRightUnder);
    EXPECT_TRUE(location->AutoPosition);
}

TEST_F(FullCatalogueTest, MaterialGroups) {
    std::vector<Engine::Ref<Engine::Material>> materials;
    for (int i = 0; i < 2; ++i) {
        materials.push_back(Engine::Object::Create<Engine::Material>(Engine::Shader::Find("Standard")));
        // The alphas are 0.4 for the first material and 0.4 + 0.1 = 0.5 for the second, which lets
        // the starts below tell the two indices apart.
        materials.back()->SetColor("_Color", Color(0.1f, 0.2f, 0.3f, 0.4f + 0.1f * static_cast<float>(i)));
        materials.back()->SetFloat("_Glossiness", 0.6f);
    }
    auto renderer = Make<Engine::MeshRenderer>();
    // The groups for materials on a renderer work with the base class, so the mesh renderer is
    // converted once for the whole test.
    const Engine::Ref<Engine::Renderer> target(renderer);
    // Has to precede the tweens, which read their starts from these materials by index.
    renderer->SharedMaterials(materials);

    // A to form with setters reads its start after them.
    auto alpha = Swoop::Alpha(target, 1, "_Color", 1.0f, 0.5f);
    Built<TweenMaterialPropertyAlpha>("Alpha renderer", alpha, target);
    // 0.5 belongs to the material at index 1; a read before the index was set would have given
    // 0.4. The comparison allows for rounding, since the alpha was computed.
    EXPECT_FLOAT_EQ(alpha->From, 0.5f);
    EXPECT_EQ(alpha->MaterialData->Index, 1);
    auto gloss = Swoop::Float(target, "_Glossiness", 0.0f, 1.0f, 0.5f);
    Built<TweenMaterialPropertyFloat>("Float renderer", gloss, target);
    // Without an index argument the first material is used.
    EXPECT_EQ(gloss->MaterialData->Index, 0);
    Built<TweenMaterialPropertyVector4>("Vector4 renderer", Swoop::Vector4(target, "_Color", Vector4(), 0.5f), target);
    auto gradient = std::make_shared<Engine::Gradient>();
    auto colour = Swoop::Color(target, 1, "_Color", gradient, 0.5f);
    Built<TweenMaterialPropertyColor>("Color renderer gradient", colour, target);
    EXPECT_EQ(colour->ColorMode, ColorMode::Gradient);
    auto blend = Swoop::Properties(target, materials[0], materials[1], 0.5f);
    Built<TweenMaterialProperties>("Properties renderer", blend, target);
    // The whole-material blend keeps its index on the tweener, not in a MaterialData, and defaults
    // to 0 as well.
    EXPECT_EQ(blend->MaterialIndex, 0);
    // The blend between the two materials is a progress from 0 to 1, so no start is read from the
    // renderer.
    EXPECT_EQ(blend->From, 0.0f);
    EXPECT_EQ(blend->To, 1.0f);

    // A reference into the vector, so nothing may be added to materials while it is in use.
    const auto& material = materials[0];
    auto materialAlpha = Swoop::Alpha(material, "_Color", 1.0f, 0.5f);
    Built<TweenMaterialAlpha>("Alpha material", materialAlpha, material);
    // Here the material is the target itself, and its own alpha of 0.4 is the start; no index is
    // involved.
    EXPECT_FLOAT_EQ(materialAlpha->From, 0.4f);
    auto materialColour = Swoop::Color(material, "_Color", gradient, 0.5f);
    Built<TweenMaterialColor>("Color material gradient", materialColour, material);
    EXPECT_EQ(materialColour->ColorMode, ColorMode::Gradient);
    Built<TweenMaterialFloat>("Float material", Swoop::Float(material, "_Glossiness", 1.0f, 0.5f), material);
    Built<TweenMaterialOffset>("Offset material", Swoop::Offset(material, "_MainTex", Vector2(), 0.5f), material);
    Built<TweenMaterialTilling>("Tilling material", Swoop::Tilling(material, "_MainTex", Vector2(), 0.5f), material);
    Built<TweenMaterialVector4>("Vector4 material", Swoop::Vector4(material, "_Color", Vector4(), 0.5f), material);
    // The material being tweened is also the first of the two materials passed to the blend.
    Built<TweenMaterial>("Properties material", Swoop::Properties(material, 0.5f, materials[0], materials[1], 0.5f), material);
}

}  // namespace
