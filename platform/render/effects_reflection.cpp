// Registrations of the sprite, line and trail renderers and of lights (saved fields).
#include "platform/engine/component_registry.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/sprite.h"

namespace {
template <typename C, typename V>
using Get = V (C::*)() const;
template <typename C, typename V>
using Set = void (C::*)(V);
}  // namespace

RTTR_REGISTRATION {
    using namespace Engine;
    RegisterComponent<SpriteRenderer>("SpriteRenderer")
        .property("Sprite", static_cast<Get<SpriteRenderer, Ref<Sprite>>>(&SpriteRenderer::Sprite),
                  static_cast<Set<SpriteRenderer, Ref<Sprite>>>(&SpriteRenderer::Sprite))
        .property("Color", static_cast<Get<SpriteRenderer, Color>>(&SpriteRenderer::Color),
                  static_cast<Set<SpriteRenderer, Color>>(&SpriteRenderer::Color))
        .property("FlipX", static_cast<Get<SpriteRenderer, bool>>(&SpriteRenderer::FlipX),
                  static_cast<Set<SpriteRenderer, bool>>(&SpriteRenderer::FlipX))
        .property("FlipY", static_cast<Get<SpriteRenderer, bool>>(&SpriteRenderer::FlipY),
                  static_cast<Set<SpriteRenderer, bool>>(&SpriteRenderer::FlipY))
        .property("DrawMode", static_cast<Get<SpriteRenderer, SpriteDrawMode>>(&SpriteRenderer::DrawMode),
                  static_cast<Set<SpriteRenderer, SpriteDrawMode>>(&SpriteRenderer::DrawMode))
        .property("Size", static_cast<Get<SpriteRenderer, Vector2>>(&SpriteRenderer::Size),
                  static_cast<Set<SpriteRenderer, Vector2>>(&SpriteRenderer::Size));
    RegisterComponent<LineRenderer>("LineRenderer")
        .property("Positions", &LineRenderer::positions_)
        .property("UseWorldSpace", static_cast<Get<LineRenderer, bool>>(&LineRenderer::UseWorldSpace),
                  static_cast<Set<LineRenderer, bool>>(&LineRenderer::UseWorldSpace))
        .property("Loop", static_cast<Get<LineRenderer, bool>>(&LineRenderer::Loop),
                  static_cast<Set<LineRenderer, bool>>(&LineRenderer::Loop))
        .property("WidthMultiplier", static_cast<Get<StrokeRenderer, float>>(&StrokeRenderer::WidthMultiplier),
                  static_cast<Set<StrokeRenderer, float>>(&StrokeRenderer::WidthMultiplier))
        .property("WidthCurve", static_cast<Get<StrokeRenderer, AnimationCurve>>(&StrokeRenderer::WidthCurve),
                  static_cast<Set<StrokeRenderer, AnimationCurve>>(&StrokeRenderer::WidthCurve))
        .property("ColorGradient", static_cast<Get<StrokeRenderer, Gradient>>(&StrokeRenderer::ColorGradient),
                  static_cast<Set<StrokeRenderer, Gradient>>(&StrokeRenderer::ColorGradient));
    RegisterComponent<TrailRenderer>("TrailRenderer")
        .property("Time", static_cast<Get<TrailRenderer, float>>(&TrailRenderer::Time),
                  static_cast<Set<TrailRenderer, float>>(&TrailRenderer::Time))
        .property("MinVertexDistance", static_cast<Get<TrailRenderer, float>>(&TrailRenderer::MinVertexDistance),
                  static_cast<Set<TrailRenderer, float>>(&TrailRenderer::MinVertexDistance))
        .property("Emitting", static_cast<Get<TrailRenderer, bool>>(&TrailRenderer::Emitting),
                  static_cast<Set<TrailRenderer, bool>>(&TrailRenderer::Emitting))
        .property("WidthMultiplier", static_cast<Get<StrokeRenderer, float>>(&StrokeRenderer::WidthMultiplier),
                  static_cast<Set<StrokeRenderer, float>>(&StrokeRenderer::WidthMultiplier))
        .property("ColorGradient", static_cast<Get<StrokeRenderer, Gradient>>(&StrokeRenderer::ColorGradient),
                  static_cast<Set<StrokeRenderer, Gradient>>(&StrokeRenderer::ColorGradient));
    RegisterComponent<Light>("Light")
        .property("Type", static_cast<Get<Light, LightType>>(&Light::Type), static_cast<Set<Light, LightType>>(&Light::Type))
        .property("Color", static_cast<Get<Light, Color>>(&Light::Color), static_cast<Set<Light, Color>>(&Light::Color))
        .property("Intensity", static_cast<Get<Light, float>>(&Light::Intensity),
                  static_cast<Set<Light, float>>(&Light::Intensity))
        .property("Range", static_cast<Get<Light, float>>(&Light::Range), static_cast<Set<Light, float>>(&Light::Range))
        .property("SpotAngle", static_cast<Get<Light, float>>(&Light::SpotAngle),
                  static_cast<Set<Light, float>>(&Light::SpotAngle))
        .property("Shadows", static_cast<Get<Light, LightShadows>>(&Light::Shadows),
                  static_cast<Set<Light, LightShadows>>(&Light::Shadows))
        .property("ShadowStrength", static_cast<Get<Light, float>>(&Light::ShadowStrength),
                  static_cast<Set<Light, float>>(&Light::ShadowStrength));
}
