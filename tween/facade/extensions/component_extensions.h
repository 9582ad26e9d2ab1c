#pragma once
// Tween operations called on the component they animate: ImageExtension::TweenAlpha(image, 0.5f,
// 1.0f) is Swoop::Alpha(image, 0.5f, 1.0f). Each class is a namespace of free functions; each
// operation forwards its arguments unchanged to the facade group it is named after (Tween +
// group, with the few exceptions noted), so it has exactly the facade's overloads for that
// component, adds no check, default or conversion, and returns the facade's tweener.
//
// Where the extension library has a class of the same short name (TransformExtension,
// RigidbodyExtension...), callers qualify: Veko::Mirel:: here, Veko::Extension:: there.
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "tween/engine/swoop_animation.h"
#include "tween/facade/swoop_catalogue.h"

// An operation Op on TargetT forwarding to the facade group Group.
#define VEKO_MIREL_FORWARD(Op, Group, TargetT)                                            \
    template <class... Args>                                                              \
    auto Op(const Engine::Ref<TargetT>& target, Args&&... args)                           \
        -> decltype(::Veko::Mirel::Swoop::Group(target, std::forward<Args>(args)...)) {   \
        return ::Veko::Mirel::Swoop::Group(target, std::forward<Args>(args)...);          \
    }
#define VEKO_MIREL_TWEEN(Group, TargetT) VEKO_MIREL_FORWARD(Tween##Group, Group, TargetT)

namespace Veko::Mirel {

namespace TransformExtension {
VEKO_MIREL_TWEEN(Position, Engine::Transform)
VEKO_MIREL_TWEEN(EulerAngles, Engine::Transform)
VEKO_MIREL_TWEEN(Rotation, Engine::Transform)
VEKO_MIREL_TWEEN(Scale, Engine::Transform)
VEKO_MIREL_TWEEN(Transform, Engine::Transform)
// The shake family keeps the facade's names.
VEKO_MIREL_FORWARD(Shake, Shake, Engine::Transform)
VEKO_MIREL_FORWARD(ShakePosition, ShakePosition, Engine::Transform)
VEKO_MIREL_FORWARD(ShakeRotation, ShakeRotation, Engine::Transform)
VEKO_MIREL_FORWARD(ShakeScale, ShakeScale, Engine::Transform)
// A world rotation towards the target's world position (or the point) as it is now; a target
// that moves later is not followed.
std::shared_ptr<Mirel::TweenRotation> TweenLookAt(const Engine::Ref<Engine::Transform>& transform,
                                                  const Engine::Ref<Engine::Transform>& target, float duration);
std::shared_ptr<Mirel::TweenRotation> TweenLookAt(const Engine::Ref<Engine::Transform>& transform, Engine::Vector3 target,
                                                  float duration);
// No array is ever returned: null for any argument.
std::shared_ptr<std::vector<Engine::Ref<SwoopAnimation>>> GetTweenAnimations(const Engine::Ref<Engine::Transform>& transform);
std::shared_ptr<std::vector<Engine::Ref<SwoopAnimation>>> GetTweenAnimations(
    const std::vector<Engine::Ref<Engine::Transform>>& transforms);
}  // namespace TransformExtension

namespace RigidbodyExtension {
VEKO_MIREL_TWEEN(Position, Engine::Rigidbody)
VEKO_MIREL_TWEEN(EulerAngles, Engine::Rigidbody)
VEKO_MIREL_TWEEN(Rotation, Engine::Rigidbody)
// A rotation towards the target's world position (or the point) from the body's position, as
// they are now.
std::shared_ptr<Mirel::TweenRigidbodyRotation> TweenLookAt(const Engine::Ref<Engine::Rigidbody>& body,
                                                           const Engine::Ref<Engine::Transform>& target, float duration);
std::shared_ptr<Mirel::TweenRigidbodyRotation> TweenLookAt(const Engine::Ref<Engine::Rigidbody>& body, Engine::Vector3 target,
                                                           float duration);
}  // namespace RigidbodyExtension

namespace Rigidbody2DExtension {
VEKO_MIREL_TWEEN(Position, Engine::Rigidbody2D)
VEKO_MIREL_TWEEN(Rotation, Engine::Rigidbody2D)
}  // namespace Rigidbody2DExtension

namespace LightExtension {
VEKO_MIREL_TWEEN(Color, Engine::Light)
VEKO_MIREL_TWEEN(Intensity, Engine::Light)
VEKO_MIREL_TWEEN(Range, Engine::Light)
}  // namespace LightExtension

namespace LineRendererExtension {
VEKO_MIREL_TWEEN(StartColor, Engine::LineRenderer)
VEKO_MIREL_TWEEN(EndColor, Engine::LineRenderer)
VEKO_MIREL_TWEEN(StartWidth, Engine::LineRenderer)
VEKO_MIREL_TWEEN(EndWidth, Engine::LineRenderer)
}  // namespace LineRendererExtension

namespace TrailRendererExtension {
VEKO_MIREL_TWEEN(StartWidth, Engine::TrailRenderer)
VEKO_MIREL_TWEEN(EndWidth, Engine::TrailRenderer)
VEKO_MIREL_TWEEN(Time, Engine::TrailRenderer)
}  // namespace TrailRendererExtension

namespace SpriteRendererExtension {
VEKO_MIREL_TWEEN(Alpha, Engine::SpriteRenderer)
VEKO_MIREL_TWEEN(Color, Engine::SpriteRenderer)
}  // namespace SpriteRendererExtension

// Named Time, not TweenTime.
namespace TweenParticleSystemExtension {
VEKO_MIREL_FORWARD(Time, Time, Engine::ParticleSystem)
}  // namespace TweenParticleSystemExtension

namespace VideoPlayerExtension {
VEKO_MIREL_TWEEN(PlaybackSpeed, Engine::VideoPlayer)
}  // namespace VideoPlayerExtension

namespace SceneObjectTweenExtension {
VEKO_MIREL_TWEEN(Active, Engine::SceneObject)
}  // namespace SceneObjectTweenExtension

namespace AnimationExtension {
VEKO_MIREL_TWEEN(NormalizedTime, Engine::Animation)
VEKO_MIREL_TWEEN(Time, Engine::Animation)
}  // namespace AnimationExtension

// TweenParameter and TweenTrigger go to AnimatorParameter and AnimatorTrigger.
namespace AnimatorExtension {
VEKO_MIREL_FORWARD(TweenParameter, AnimatorParameter, Engine::Animator)
VEKO_MIREL_FORWARD(TweenTrigger, AnimatorTrigger, Engine::Animator)
VEKO_MIREL_TWEEN(LayerWeight, Engine::Animator)
VEKO_MIREL_TWEEN(NormalizedTime, Engine::Animator)
VEKO_MIREL_TWEEN(Time, Engine::Animator)
}  // namespace AnimatorExtension

namespace AudioSourceExtension {
VEKO_MIREL_TWEEN(Pitch, Engine::AudioSource)
VEKO_MIREL_TWEEN(Volume, Engine::AudioSource)
}  // namespace AudioSourceExtension

// Any component with an enabled flag.
namespace BehaviourExtension {
VEKO_MIREL_TWEEN(Enabled, Engine::Behaviour)
}  // namespace BehaviourExtension

// TweenOrthographic is the orthographic size.
namespace CameraExtension {
VEKO_MIREL_TWEEN(Aspect, Engine::Camera)
VEKO_MIREL_TWEEN(Color, Engine::Camera)
VEKO_MIREL_TWEEN(FarClipPlane, Engine::Camera)
VEKO_MIREL_TWEEN(FieldOfView, Engine::Camera)
VEKO_MIREL_TWEEN(NearClipPlane, Engine::Camera)
VEKO_MIREL_TWEEN(Orthographic, Engine::Camera)
VEKO_MIREL_TWEEN(Viewport, Engine::Camera)
}  // namespace CameraExtension

namespace AudioMixerExtension {
VEKO_MIREL_TWEEN(Property, Engine::AudioMixer)
VEKO_MIREL_TWEEN(Volume, Engine::AudioMixer)
}  // namespace AudioMixerExtension

namespace SkinnedMeshRendererExtension {
VEKO_MIREL_TWEEN(BlendShapeWeight, Engine::SkinnedMeshRenderer)
}  // namespace SkinnedMeshRendererExtension

namespace MaterialExtension {
VEKO_MIREL_TWEEN(Properties, Engine::Material)
VEKO_MIREL_TWEEN(Alpha, Engine::Material)
VEKO_MIREL_TWEEN(Float, Engine::Material)
VEKO_MIREL_TWEEN(Color, Engine::Material)
VEKO_MIREL_TWEEN(Offset, Engine::Material)
VEKO_MIREL_TWEEN(Tilling, Engine::Material)
VEKO_MIREL_TWEEN(Vector4, Engine::Material)
}  // namespace MaterialExtension

namespace RendererExtension {
VEKO_MIREL_TWEEN(Properties, Engine::Renderer)
VEKO_MIREL_TWEEN(Alpha, Engine::Renderer)
VEKO_MIREL_TWEEN(Float, Engine::Renderer)
VEKO_MIREL_TWEEN(Color, Engine::Renderer)
VEKO_MIREL_TWEEN(Vector4, Engine::Renderer)
}  // namespace RendererExtension

// A member by name, for each value type the member tweeners have.
namespace ComponentExtension {
VEKO_MIREL_TWEEN(Property, Engine::Component)
}  // namespace ComponentExtension

// UI components.
namespace CanvasGroupExtension {
VEKO_MIREL_TWEEN(Alpha, Engine::CanvasGroup)
}  // namespace CanvasGroupExtension

namespace GraphicExtension {
VEKO_MIREL_TWEEN(Alpha, Engine::Graphic)
VEKO_MIREL_TWEEN(Color, Engine::Graphic)
}  // namespace GraphicExtension

namespace ImageExtension {
VEKO_MIREL_TWEEN(Alpha, Engine::Image)
VEKO_MIREL_TWEEN(Color, Engine::Image)
VEKO_MIREL_TWEEN(FillAmount, Engine::Image)
}  // namespace ImageExtension

namespace TextExtension {
VEKO_MIREL_TWEEN(Alpha, Engine::Text)
VEKO_MIREL_TWEEN(Color, Engine::Text)
VEKO_MIREL_TWEEN(TextContent, Engine::Text)
VEKO_MIREL_TWEEN(FontSize, Engine::Text)
VEKO_MIREL_TWEEN(FormatNumber, Engine::Text)
VEKO_MIREL_TWEEN(LineSpacing, Engine::Text)
VEKO_MIREL_TWEEN(TextTyper, Engine::Text)
}  // namespace TextExtension

namespace InputFieldExtension {
VEKO_MIREL_TWEEN(CaretColor, Engine::InputField)
VEKO_MIREL_TWEEN(SelectionColor, Engine::InputField)
}  // namespace InputFieldExtension

namespace LayoutElementExtension {
VEKO_MIREL_TWEEN(FlexibleSize, Engine::LayoutElement)
VEKO_MIREL_TWEEN(MinSize, Engine::LayoutElement)
VEKO_MIREL_TWEEN(PreferredSize, Engine::LayoutElement)
}  // namespace LayoutElementExtension

// The to form of the cell size is TweenCellSize, its from-to form CellSize.
namespace GridLayoutGroupExtension {
inline std::shared_ptr<TweenGridLayoutGroupCellSize> TweenCellSize(const Engine::Ref<Engine::GridLayoutGroup>& target,
                                                                   const Engine::Vector2& to, float duration) {
    return Swoop::CellSize(target, to, duration);
}
inline std::shared_ptr<TweenGridLayoutGroupCellSize> CellSize(const Engine::Ref<Engine::GridLayoutGroup>& target,
                                                              const Engine::Vector2& from, const Engine::Vector2& to,
                                                              float duration) {
    return Swoop::CellSize(target, from, to, duration);
}
VEKO_MIREL_TWEEN(Spacing, Engine::GridLayoutGroup)
}  // namespace GridLayoutGroupExtension

namespace HorizontalLayoutGroupExtension {
VEKO_MIREL_TWEEN(Spacing, Engine::HorizontalLayoutGroup)
}  // namespace HorizontalLayoutGroupExtension

namespace VerticalLayoutGroupExtension {
VEKO_MIREL_TWEEN(Spacing, Engine::VerticalLayoutGroup)
}  // namespace VerticalLayoutGroupExtension

namespace OutlineExtension {
VEKO_MIREL_TWEEN(Alpha, Engine::Outline)
VEKO_MIREL_TWEEN(Color, Engine::Outline)
VEKO_MIREL_TWEEN(Distance, Engine::Outline)
}  // namespace OutlineExtension

namespace ShadowExtension {
VEKO_MIREL_TWEEN(Alpha, Engine::Shadow)
VEKO_MIREL_TWEEN(Color, Engine::Shadow)
VEKO_MIREL_TWEEN(Distance, Engine::Shadow)
}  // namespace ShadowExtension

namespace RectTransformExtension {
VEKO_MIREL_TWEEN(Location, Engine::RectTransform)
VEKO_MIREL_TWEEN(Anchor, Engine::RectTransform)
VEKO_MIREL_TWEEN(AnchorMax, Engine::RectTransform)
VEKO_MIREL_TWEEN(AnchorMin, Engine::RectTransform)
VEKO_MIREL_TWEEN(AnchoredPosition, Engine::RectTransform)
VEKO_MIREL_TWEEN(AnchoredPosition3D, Engine::RectTransform)
VEKO_MIREL_TWEEN(Offset, Engine::RectTransform)
VEKO_MIREL_TWEEN(OffsetMax, Engine::RectTransform)
VEKO_MIREL_TWEEN(OffsetMin, Engine::RectTransform)
VEKO_MIREL_TWEEN(Pivot, Engine::RectTransform)
VEKO_MIREL_TWEEN(SizeDelta, Engine::RectTransform)
VEKO_MIREL_TWEEN(Width, Engine::RectTransform)
VEKO_MIREL_TWEEN(Height, Engine::RectTransform)
}  // namespace RectTransformExtension

namespace ScrollRectExtension {
VEKO_MIREL_TWEEN(Horizontal, Engine::ScrollRect)
VEKO_MIREL_TWEEN(Vertical, Engine::ScrollRect)
VEKO_MIREL_TWEEN(NormalizedPosition, Engine::ScrollRect)
}  // namespace ScrollRectExtension

namespace ScrollbarExtension {
VEKO_MIREL_TWEEN(Value, Engine::Scrollbar)
}  // namespace ScrollbarExtension

namespace SliderExtension {
VEKO_MIREL_TWEEN(Value, Engine::Slider)
}  // namespace SliderExtension

namespace ToggleExtension {
VEKO_MIREL_TWEEN(Value, Engine::Toggle)
}  // namespace ToggleExtension

namespace SelectableExtension {
VEKO_MIREL_TWEEN(ColorBlock, Engine::Selectable)
}  // namespace SelectableExtension

}  // namespace Veko::Mirel

#undef VEKO_MIREL_TWEEN
#undef VEKO_MIREL_FORWARD
