// Registrations of the sprite, line and trail renderers and of lights (saved fields).
#include "platform/engine/component_registry.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/sprite.h"

// Makes the renderers and lights loadable by name: each property name below is the key a saved
// field is matched to, so renaming one cuts it off from data saved under the old name. Getters and
// setters share one name, so each static_cast picks the overload RTTR should bind. Values written
// through a property pass the setter's own limits; a Light loaded with Intensity -2 ends up at 0.
// Positions is bound straight to the private field, which RTTR_REGISTRATION_FRIEND in LineRenderer
// permits. Width and colour properties are cast with StrokeRenderer as the class because the line
// and trail renderers inherit those accessors from it.
RTTR_REGISTRATION {
    using namespace Engine;
    using rttr::value;
    // By name in scenes and templates ("Directional").
    rttr::registration::enumeration<LightType>("Engine.LightType")(value("Spot", LightType::Spot),
                                                                   value("Directional", LightType::Directional),
                                                                   value("Point", LightType::Point),
                                                                   value("Area", LightType::Area));
    RegisterComponent<SpriteRenderer>("SpriteRenderer")
        .property("Sprite", static_cast<PropertyGetter<SpriteRenderer, Ref<Sprite>>>(&SpriteRenderer::Sprite),
                  static_cast<PropertySetter<SpriteRenderer, Ref<Sprite>>>(&SpriteRenderer::Sprite))
        .property("Color", static_cast<PropertyGetter<SpriteRenderer, Color>>(&SpriteRenderer::Color),
                  static_cast<PropertySetter<SpriteRenderer, Color>>(&SpriteRenderer::Color))
        .property("FlipX", static_cast<PropertyGetter<SpriteRenderer, bool>>(&SpriteRenderer::FlipX),
                  static_cast<PropertySetter<SpriteRenderer, bool>>(&SpriteRenderer::FlipX))
        .property("FlipY", static_cast<PropertyGetter<SpriteRenderer, bool>>(&SpriteRenderer::FlipY),
                  static_cast<PropertySetter<SpriteRenderer, bool>>(&SpriteRenderer::FlipY))
        .property("DrawMode", static_cast<PropertyGetter<SpriteRenderer, SpriteDrawMode>>(&SpriteRenderer::DrawMode),
                  static_cast<PropertySetter<SpriteRenderer, SpriteDrawMode>>(&SpriteRenderer::DrawMode))
        .property("Size", static_cast<PropertyGetter<SpriteRenderer, Vector2>>(&SpriteRenderer::Size),
                  static_cast<PropertySetter<SpriteRenderer, Vector2>>(&SpriteRenderer::Size));
    RegisterComponent<LineRenderer>("LineRenderer")
        .property("Positions", &LineRenderer::positions_)
        .property("UseWorldSpace", static_cast<PropertyGetter<LineRenderer, bool>>(&LineRenderer::UseWorldSpace),
                  static_cast<PropertySetter<LineRenderer, bool>>(&LineRenderer::UseWorldSpace))
        .property("Loop", static_cast<PropertyGetter<LineRenderer, bool>>(&LineRenderer::Loop),
                  static_cast<PropertySetter<LineRenderer, bool>>(&LineRenderer::Loop))
        .property("WidthMultiplier", static_cast<PropertyGetter<StrokeRenderer, float>>(&StrokeRenderer::WidthMultiplier),
                  static_cast<PropertySetter<StrokeRenderer, float>>(&StrokeRenderer::WidthMultiplier))
        .property("WidthCurve", static_cast<PropertyGetter<StrokeRenderer, AnimationCurve>>(&StrokeRenderer::WidthCurve),
                  static_cast<PropertySetter<StrokeRenderer, AnimationCurve>>(&StrokeRenderer::WidthCurve))
        .property("ColorGradient", static_cast<PropertyGetter<StrokeRenderer, Gradient>>(&StrokeRenderer::ColorGradient),
                  static_cast<PropertySetter<StrokeRenderer, Gradient>>(&StrokeRenderer::ColorGradient));
    RegisterComponent<TrailRenderer>("TrailRenderer")
        .property("Time", static_cast<PropertyGetter<TrailRenderer, float>>(&TrailRenderer::Time),
                  static_cast<PropertySetter<TrailRenderer, float>>(&TrailRenderer::Time))
        .property("MinVertexDistance", static_cast<PropertyGetter<TrailRenderer, float>>(&TrailRenderer::MinVertexDistance),
                  static_cast<PropertySetter<TrailRenderer, float>>(&TrailRenderer::MinVertexDistance))
        .property("Emitting", static_cast<PropertyGetter<TrailRenderer, bool>>(&TrailRenderer::Emitting),
                  static_cast<PropertySetter<TrailRenderer, bool>>(&TrailRenderer::Emitting))
        .property("WidthMultiplier", static_cast<PropertyGetter<StrokeRenderer, float>>(&StrokeRenderer::WidthMultiplier),
                  static_cast<PropertySetter<StrokeRenderer, float>>(&StrokeRenderer::WidthMultiplier))
        .property("ColorGradient", static_cast<PropertyGetter<StrokeRenderer, Gradient>>(&StrokeRenderer::ColorGradient),
                  static_cast<PropertySetter<StrokeRenderer, Gradient>>(&StrokeRenderer::ColorGradient));
    RegisterComponent<Light>("Light")
        .property("Type", static_cast<PropertyGetter<Light, LightType>>(&Light::Type), static_cast<PropertySetter<Light, LightType>>(&Light::Type))
        .property("Color", static_cast<PropertyGetter<Light, Color>>(&Light::Color), static_cast<PropertySetter<Light, Color>>(&Light::Color))
        .property("Intensity", static_cast<PropertyGetter<Light, float>>(&Light::Intensity),
                  static_cast<PropertySetter<Light, float>>(&Light::Intensity))
        .property("Range", static_cast<PropertyGetter<Light, float>>(&Light::Range), static_cast<PropertySetter<Light, float>>(&Light::Range))
        .property("SpotAngle", static_cast<PropertyGetter<Light, float>>(&Light::SpotAngle),
                  static_cast<PropertySetter<Light, float>>(&Light::SpotAngle))
        .property("Shadows", static_cast<PropertyGetter<Light, LightShadows>>(&Light::Shadows),
                  static_cast<PropertySetter<Light, LightShadows>>(&Light::Shadows))
        .property("ShadowStrength", static_cast<PropertyGetter<Light, float>>(&Light::ShadowStrength),
                  static_cast<PropertySetter<Light, float>>(&Light::ShadowStrength));
}
