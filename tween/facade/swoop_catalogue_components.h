/*
 * Generates the tween factory functions for UI, audio, camera, animator and render-setting targets
 * from one table, then adds hand-written shake factories. A table row names a function, its target
 * type, its tweener and a shape tag, and the tag selects the macro that writes the overloads.
 * Shapes with extra settings hand a lambda to the helpers of swoop_catalogue.h, which builds the
 * tweener and configures it through that lambda. The location shape and the shakes instead play a
 * factor from 0 to 1 and call setters on the tweener that comes back. In the location shape both
 * location types must be set before SetCurrent2From reads the start. Callers get a shared pointer
 * to the configured tweener.
 */
#pragma once
// The factory groups of the UI, animator, audio, camera, render-setting and special tweeners,
// produced like those of swoop_catalogue.h (whose shapes they reuse).
#include <cstdint>
#include <memory>
#include <utility>

#include "tween/facade/swoop_catalogue.h"
#include "tween/tweeners/scene/component_tweeners.h"
#include "tween/tweeners/special/special_tweeners.h"
#include "tween/tweeners/ui/ui_tweeners.h"

namespace Veko::Mirel::Swoop {

// name, target type, tweener, shape
#define VEKO_MIREL_SWOOP_COMPONENT_GROUPS(X)                                             \
    X(Alpha, Engine::Graphic, TweenGraphicAlpha, AB)                                     \
    X(Color, Engine::Graphic, TweenGraphicColor, ABE)                                    \
    X(Alpha, Engine::Image, TweenImageAlpha, AB)                                         \
    X(Color, Engine::Image, TweenImageColor, ABE)                                        \
    X(FillAmount, Engine::Image, TweenImageFillAmount, AB)                               \
    X(Alpha, Engine::Text, TweenTextAlpha, AB)                                           \
    X(Color, Engine::Text, TweenTextColor, ABE)                                          \
    X(FontSize, Engine::Text, TweenTextFontSize, AB)                                     \
    X(LineSpacing, Engine::Text, TweenTextLineSpacing, AB)                               \
    X(Alpha, Engine::CanvasGroup, TweenCanvasGroupAlpha, AB)                             \
    X(CaretColor, Engine::InputField, TweenInputFieldCaretColor, ABE)                    \
    X(SelectionColor, Engine::InputField, TweenInputFieldSelectionColor, ABE)            \
    X(MinSize, Engine::LayoutElement, TweenLayoutElementMinSize, AB)                     \
    X(PreferredSize, Engine::LayoutElement, TweenLayoutElementPreferredSize, AB)         \
    X(FlexibleSize, Engine::LayoutElement, TweenLayoutElementFlexibleSize, AB)           \
    X(CellSize, Engine::GridLayoutGroup, TweenGridLayoutGroupCellSize, AB)               \
    X(Spacing, Engine::GridLayoutGroup, TweenGridLayoutGroupSpacing, AB)                 \
    X(Spacing, Engine::HorizontalLayoutGroup, TweenHorizontalLayoutGroupSpacing, AB)     \
    X(Spacing, Engine::VerticalLayoutGroup, TweenVerticalLayoutGroupSpacing, AB)         \
    X(Horizontal, Engine::ScrollRect, TweenScrollRectHorizontal, AB)                     \
    X(Vertical, Engine::ScrollRect, TweenScrollRectVertical, AB)                         \
    X(NormalizedPosition, Engine::ScrollRect, TweenScrollRectPosition, AB)               \
    X(Value, Engine::Scrollbar, TweenScrollbar, AB)                                      \
    X(Value, Engine::Slider, TweenSlider, AB)                                            \
    X(Value, Engine::Toggle, TweenToggle, AB)                                            \
    X(Alpha, Engine::Outline, TweenOutlineAlpha, AB)                                     \
    X(Color, Engine::Outline, TweenOutlineColor, ABE)                                    \
    X(Distance, Engine::Outline, TweenOutlineDistance, AB)                               \
    X(Alpha, Engine::Shadow, TweenShadowAlpha, AB)                                       \
    X(Color, Engine::Shadow, TweenShadowColor, ABE)                                      \
    X(Distance, Engine::Shadow, TweenShadowDistance, AB)                                 \
    X(Offset, Engine::RectTransform, TweenOffset, AB)                                    \
    X(OffsetMin, Engine::RectTransform, TweenOffsetMin, AB)                              \
    X(OffsetMax, Engine::RectTransform, TweenOffsetMax, AB)                              \
    X(Pivot, Engine::RectTransform, TweenPivot, AB)                                      \
    X(SizeDelta, Engine::RectTransform, TweenSizeDelta, AB)                              \
    X(Width, Engine::RectTransform, TweenWidth, AB)                                      \
    X(Height, Engine::RectTransform, TweenHeight, AB)                                    \
    X(TextContent, Engine::Text, TweenTextContent, RICH)                                 \
    X(TextTyper, Engine::Text, TweenTextTyper, RICH)                                     \
    X(FormatNumber, Engine::Text, TweenTextFormatNumber, FORMAT)                         \
    X(ColorBlock, Engine::Selectable, TweenSelectableColorBlock, COLORBLOCK)             \
    X(Location, Engine::RectTransform, TweenRectTransformLocation, K)                    \
    X(Anchor, Engine::RectTransform, TweenAnchor, AB)                                    \
    X(AnchorMax, Engine::RectTransform, TweenAnchorMax, AB)                              \
    X(AnchorMin, Engine::RectTransform, TweenAnchorMin, AB)                              \
    X(AnchoredPosition, Engine::RectTransform, TweenAnchoredPosition, AB)                \
    X(AnchoredPosition3D, Engine::RectTransform, TweenAnchoredPosition3D, AB)            \
    X(Pitch, Engine::AudioSource, TweenAudioSourcePitch, AB)                             \
    X(Volume, Engine::AudioSource, TweenAudioSourceVolume, AB)                           \
    X(Enabled, Engine::Behaviour, TweenBehaviourEnabled, AB)                             \
    X(Active, Engine::SceneObject, TweenSceneObjectActive, AB)                           \
    X(Aspect, Engine::Camera, TweenCameraAspect, AB)                                     \
    X(Color, Engine::Camera, TweenCameraColor, ABE)                                      \
    X(FarClipPlane, Engine::Camera, TweenCameraFarClipPlane, AB)                         \
    X(FieldOfView, Engine::Camera, TweenCameraFieldOfView, AB)                           \
    X(NearClipPlane, Engine::Camera, TweenCameraNearClipPlane, AB)                       \
    X(Orthographic, Engine::Camera, TweenCameraOrthographicSize, AB)                     \
    X(Viewport, Engine::Camera, TweenCameraViewportRect, AB)                             \
    X(AmbientLightColor, void, TweenAmbientLightColor, FE)                               \
    X(TimeScale, void, TweenTimeScale, F)                                                \
    X(Gravity, void, TweenGravity, F)                                                    \
    X(AnimatorParameter, Engine::Animator, TweenAnimatorParameterBool, PARAMETER)        \
    X(AnimatorParameter, Engine::Animator, TweenAnimatorParameterFloat, PARAMETER)       \
    X(AnimatorParameter, Engine::Animator, TweenAnimatorParameterInteger, PARAMETER)     \
    X(AnimatorTrigger, Engine::Animator, TweenAnimatorParameterTrigger, PARAMETER)       \
    X(NormalizedTime, Engine::Animation, TweenAnimationNormalizedTime, CLIP)             \
    X(Time, Engine::Animation, TweenAnimationTime, CLIP)                                 \
    X(LayerWeight, Engine::Animator, TweenAnimatorLayerWeight, LAYER)                    \
    X(NormalizedTime, Engine::Animator, TweenAnimatorNormalizedTime, STATE)              \
    X(Time, Engine::Animator, TweenAnimatorTime, STATE)                                  \
    X(Property, Engine::AudioMixer, TweenAudioMixerProperty, MIXER)                      \
    X(Volume, Engine::AudioMixer, TweenAudioMixerVolume, VOLUME)                         \
    X(BlendShapeWeight, Engine::SkinnedMeshRenderer, TweenBlendShapeWeight, BLENDSHAPE)

// Shapes C and D with the rich-text flag last (the text groups).
#define VEKO_MIREL_SHAPE_RICH(Name, TargetT, T)                                                                     \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), Detail::ValueArg<T> to, float duration,              \
                                   bool richText = true) {                                                          \
        return Detail::SettingsTo<T>(target, to, duration, [=](auto& t) { t.SetRichText(richText); });              \
    }                                                                                                               \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), Detail::ValueArg<T> from, Detail::ValueArg<T> to,    \
                                   float duration, bool richText = true) {                                          \
        return Detail::SettingsFromTo<T>(target, from, to, duration, [=](auto& t) { t.SetRichText(richText); });    \
    }
// The setting sits between the target and the values, so the two overloads read (target, format,
// to, duration) and (target, format, from, to, duration). The format arrives by reference, but [=]
// copies the string itself into the lambda, so the lambda never depends on the lifetime of the
// caller's string.
#define VEKO_MIREL_SHAPE_FORMAT(Name, TargetT, T)                                \
    VEKO_MIREL_SETTINGS_CD(Name, TargetT, T, (const Engine::String& format), \
                           [=](auto& t) { t.SetFormat(format); })
// The extra parameter list is wrapped in parentheses so that the preprocessor passes it as a
// single macro argument, even when it holds a comma as in the state shape below. The names
// declared there must match those used in the lambda, because both are pasted into the same
// function.
#define VEKO_MIREL_SHAPE_COLORBLOCK(Name, TargetT, T)                                   \
    VEKO_MIREL_SETTINGS_CD(Name, TargetT, T, (ColorBlockPropertyType propertyType), \
                           [=](auto& t) { t.SetColorBlock(propertyType); })
// Shape K: from 0 to 1, then the locations, then the start read back from the stored factor.
#define VEKO_MIREL_SHAPE_K(Name, TargetT, T)                                                                  \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), RectTransformLocationType startLocationType,   \
                                   RectTransformLocationType endLocationType, float duration,                 \
                                   bool autoPosition = true) {                                                \
        auto tweener = Play<T>(target, 0.0f, 1.0f, duration);                                                 \
        tweener->SetStartLocationType(startLocationType).SetEndLocationType(endLocationType).SetAutoPosition( \
            autoPosition);                                                                                    \
        tweener->SetCurrent2From();                                                                           \
        return tweener;                                                                                       \
    }

// Several rows share the name AnimatorParameter, the Animator target and this string parameter, so
// their overloads can differ only in the value type of the tweener. The type of the values at the
// call therefore picks the tweener, and a new row under that name needs a value type not yet
// taken. The trigger row has its own function name and stays out of that overload set.
#define VEKO_MIREL_SHAPE_PARAMETER(Name, TargetT, T)                                       \
    VEKO_MIREL_SETTINGS_CD(Name, TargetT, T, (const Engine::String& parameter), \
                           [=](auto& t) { t.SetParameter(parameter); })
// The clip is named by string and set through the lambda, before the caller receives the tweener.
// The functions made here share the names NormalizedTime and Time with the Animator state groups,
// and the target type keeps the two sets apart.
#define VEKO_MIREL_SHAPE_CLIP(Name, TargetT, T)                                       \
    VEKO_MIREL_SETTINGS_CD(Name, TargetT, T, (const Engine::String& clipName), \
                           [=](auto& t) { t.SetClip(clipName); })
// The layer index comes straight before the values, and the number of arguments decides how they
// are read. LayerWeight(animator, 1, 0.8f, 0.5f) moves layer 1 to 0.8 over a duration of 0.5,
// while LayerWeight(animator, 1, 0.2f, 0.8f, 0.5f) also fixes the start at 0.2. Leaving out the
// index would shift the remaining arguments by one place.
#define VEKO_MIREL_SHAPE_LAYER(Name, TargetT, T)                                \
    VEKO_MIREL_SETTINGS_CD(Name, TargetT, T, (int32_t layerIndex), \
                           [=](auto& t) { t.SetLayerIndex(layerIndex); })
// The animator state groups take no fade time: 0.
#define VEKO_MIREL_SHAPE_STATE(Name, TargetT, T)                                                                 \
    VEKO_MIREL_SETTINGS_CD(Name, TargetT, T, (int32_t layerIndex, const Engine::String& clipName),               \
                           [=](auto& t) { t.SetLayerIndex(layerIndex).SetState(clipName).SetFadeTime(0.0f); }) \
    VEKO_MIREL_SETTINGS_CD(Name, TargetT, T, (const Engine::String& clipName),                                   \
                           [=](auto& t) { t.SetLayerIndex(0).SetState(clipName).SetFadeTime(0.0f); })
// Shape N.
#define VEKO_MIREL_SHAPE_MIXER(Name, TargetT, T)                                          \
    VEKO_MIREL_SETTINGS_CD(Name, TargetT, T, (const Engine::String& propertyName), \
                           [=](auto& t) { t.SetProperty(propertyName); })
// Shape N; without a group the "Master" group.
#define VEKO_MIREL_SHAPE_VOLUME(Name, TargetT, T)                                                              \
    VEKO_MIREL_SETTINGS_CD(Name, TargetT, T, (const Engine::String& group), [=](auto& t) { t.SetGroup(group); }) \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), Detail::ValueArg<T> to, float duration) {       \
        return Name(target, Engine::String("Master"), to, duration);                                           \
    }                                                                                                          \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), Detail::ValueArg<T> from, Detail::ValueArg<T> to, \
                                   float duration) {                                                           \
        return Name(target, Engine::String("Master"), from, to, duration);                                     \
    }
// As with the layer shape, the index precedes the values: BlendShapeWeight(renderer, 2, 0.0f,
// 100.0f, 0.5f) drives index 2 from 0 to 100 over a duration of 0.5. The index is required, with
// no default overload like the one the volume shape has for its group.
#define VEKO_MIREL_SHAPE_BLENDSHAPE(Name, TargetT, T)                                \
    VEKO_MIREL_SETTINGS_CD(Name, TargetT, T, (int32_t blendShapeIndex), \
                           [=](auto& t) { t.SetBlendShapeIndex(blendShapeIndex); })

// Pastes the shape tag of a row onto the common macro prefix, so the tag must spell the end of an
// existing VEKO_MIREL_SHAPE_ macro. The row with FontSize and AB, for example, becomes
// VEKO_MIREL_SHAPE_AB(FontSize, Engine::Text, TweenTextFontSize). Tags not defined above, such as
// AB, ABE, F and FE, come from the included catalogue.
#define VEKO_MIREL_GROUP(Name, TargetT, T, Shape) VEKO_MIREL_SHAPE_##Shape(Name, TargetT, T)
// Expands the table here, so the shape macros have to be defined before this line, though not
// before the table. No semicolon follows because each row yields complete function definitions.
// Where overloads have equal argument counts, the second argument separates them: Volume(mixer,
// group, to, duration) and Volume(mixer, from, to, duration) both take four, and a string or a
// number there decides. The state groups tell a leading layer index from a leading clip name in
// the same way.
VEKO_MIREL_SWOOP_COMPONENT_GROUPS(VEKO_MIREL_GROUP)
#undef VEKO_MIREL_GROUP

// Shape J: a shake from 0 to 1, then its settings.
namespace Detail {
// Common start of the shake factories, which differ only in the settings they apply afterwards.
inline std::shared_ptr<TweenShake> Shaking(const Engine::Ref<Engine::Transform>& target, float duration) {
    // The tweened value is only a factor from 0 to 1. How far the target moves is not given here
    // but by the amounts or shake data set on the returned tweener.
    return Play<TweenShake>(target, 0.0f, 1.0f, duration);
}
// One body serves both the vector and the float overloads of Shake. The three amounts share one
// template parameter, so they must have the same type; mixing a float with a vector fails to
// deduce. Being a template, it can sit in a header without the inline keyword.
template <class Amount>
std::shared_ptr<TweenShake> ShakeParts(const Engine::Ref<Engine::Transform>& target, ShakeMode shakeMode, Amount shakePosition,
                                       Amount shakeRotation, Amount shakeScale, int32_t shakeCount, float duration) {
    // The tweener exists before any setting is applied, and the settings below are complete by the
    // time the caller gets it.
    auto tweener = Shaking(target, duration);
    // The mode is passed through as given, and it applies to position, rotation and scale
    // together, since there is one mode for the whole tweener.
    tweener->SetShakeMode(shakeMode);
    // The type of Amount selects the setter overload when the template is instantiated. Unlike the
    // other shake factories, this path makes no SetAxis call and sets all three amounts, so a
    // caller who wants just one part would normally use the one-part functions below.
    tweener->SetShakePosition(shakePosition).SetShakeRotation(shakeRotation).SetShakeScale(shakeScale);
    // The count is shared by the three parts; there is no separate count for position, rotation or
    // scale.
    tweener->SetShakeCount(shakeCount);
    // Returned as a shared pointer so that the caller can go on configuring the same tweener.
    return tweener;
}
}  // namespace Detail

// The caller's shake data itself, shared; position, rotation and scale all shake.
inline std::shared_ptr<TweenShake> Shake(const Engine::Ref<Engine::Transform>& target, std::shared_ptr<TweenShakeData> shakeData,
                                         float duration) {
    // The duration still comes from the argument, not from the shake data.
    auto tweener = Detail::Shaking(target, duration);
    // The pointer was taken by value, so moving it hands over this function's own reference
    // without another count update. A caller who kept a copy still points to the same data object,
    // so one data object passed to several shakes is shared between them.
    tweener->SetShakeData(std::move(shakeData));
    // The flags stand for position, rotation and scale in that order, as the one-part macro below
    // also passes them.
    tweener->SetAxis(true, true, true);
    // No amount or count is set on this path, since these are left to the shake data.
    return tweener;
}
// Separate strength per axis for each part. The arguments run position, rotation, scale, and since
// all three are vectors the compiler cannot notice a swapped pair.
inline std::shared_ptr<TweenShake> Shake(const Engine::Ref<Engine::Transform>& target, ShakeMode shakeMode,
                                         Engine::Vector3 shakePosition, Engine::Vector3 shakeRotation,
                                         Engine::Vector3 shakeScale, int32_t shakeCount, float duration) {
    // Amount is deduced as Engine::Vector3 here.
    return Detail::ShakeParts(target, shakeMode, shakePosition, shakeRotation, shakeScale, shakeCount, duration);
}
// One strength per part instead of one per axis. The count comes before the duration, and numbers
// convert silently between the two: passing 0.5f and then 10 would give a count of 0 and a
// duration of 10.
inline std::shared_ptr<TweenShake> Shake(const Engine::Ref<Engine::Transform>& target, ShakeMode shakeMode, float shakePosition,
                                         float shakeRotation, float shakeScale, int32_t shakeCount, float duration) {
    // Amount is deduced as float, and the numbers go to the setters as they are, whereas the
    // one-part functions below first turn a float into a vector.
    return Detail::ShakeParts(target, shakeMode, shakePosition, shakeRotation, shakeScale, shakeCount, duration);
}
// One part only: SetAxis with that part on, its amount, the count.
#define VEKO_MIREL_SHAKE_PART(Name, Setter, Position, Rotation, Scale)                                            \
    inline std::shared_ptr<TweenShake> Name(const Engine::Ref<Engine::Transform>& target, Engine::Vector3 amount,   \
                                            int32_t shakeCount, float duration) {                                  \
        auto tweener = Detail::Shaking(target, duration);                                                          \
        tweener->SetAxis(Position, Rotation, Scale).Setter(amount).SetShakeCount(shakeCount);                       \
        return tweener;                                                                                            \
    }                                                                                                              \
    inline std::shared_ptr<TweenShake> Name(const Engine::Ref<Engine::Transform>& target, float amount,             \
                                            int32_t shakeCount, float duration) {                                  \
        return Name(target, Engine::Vector3::One() * amount, shakeCount, duration);                                \
    }
// Each line yields a vector and a float overload, and its flag must match its setter:
// SetShakePosition goes with true in the first place, SetShakeRotation in the second,
// SetShakeScale in the third. The float overload multiplies a vector of ones and calls the vector
// one, so ShakePosition(target, 0.5f, 10, 1.0f) shakes with (0.5, 0.5, 0.5), a count of 10 and a
// duration of 1. The product is a vector, so that inner call reaches the other overload and does
// not recurse.
VEKO_MIREL_SHAKE_PART(ShakePosition, SetShakePosition, true, false, false)
VEKO_MIREL_SHAKE_PART(ShakeRotation, SetShakeRotation, false, true, false)
VEKO_MIREL_SHAKE_PART(ShakeScale, SetShakeScale, false, false, true)
#undef VEKO_MIREL_SHAKE_PART

}  // namespace Veko::Mirel::Swoop
